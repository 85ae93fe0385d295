#!/usr/bin/env python3
"""Load and save time and memory against stored levels, from the JSON of persistence_bench
and load_memory_bench: usage: plot_save.py persistence.json load_memory.json out.png"""
import json
import sys

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402


def runs(path):
    """The medians where the run was repeated, else the single runs."""
    with open(path) as f:
        benchmarks = json.load(f)["benchmarks"]
    medians = [b for b in benchmarks if b.get("aggregate_name") == "median"]
    return medians or [b for b in benchmarks if b.get("run_type", "iteration") == "iteration"]


def series(benchmarks, name, field="real_time"):
    points = {}
    for b in benchmarks:
        base, _, arg = b["name"].split("/real_time")[0].partition("/")
        if base == name and arg:
            points.setdefault(int(arg), []).append(b[field])
    return sorted((k, sorted(v)[len(v) // 2]) for k, v in points.items())


def main():
    timing, memory, out = sys.argv[1:4]
    t, m = runs(timing), runs(memory)
    fig, (left, right) = plt.subplots(1, 2, figsize=(11, 4.2))
    for name, label in [("BM_LoadAtStart", "load at start"), ("BM_LoadFloor", "floor: read + Base64 + AES, one thread"),
                        ("BM_Decipher", "file to JSON text, in pieces"),
                        ("BM_FirstSaveAfterLoad", "first save frame after the load"),
                        ("BM_PeriodicSaveFrame", "later save frames")]:
        pts = series(t, name)
        if pts:
            left.plot([p[0] for p in pts], [p[1] for p in pts], marker="o", label=label)
    left.set_xlabel("stored levels")
    left.set_ylabel("ms (median)")
    left.set_title("load and save time")
    left.legend(fontsize=8)
    for field, label in [("resident_MB", "resident after the load"), ("peak_MB", "peak during the load")]:
        pts = series(m, "BM_LoadMemory", field)
        if pts:
            right.plot([p[0] for p in pts], [p[1] for p in pts], marker="o", label=label)
    right.axhline(150, color="grey", linestyle=":", label="peak goal (1,200 levels)")
    right.axhline(48, color="grey", linestyle="--", label="resident goal (300 levels)")
    right.set_xlabel("stored levels")
    right.set_ylabel("MB")
    right.set_title("memory of the game scene (headless)")
    right.legend(fontsize=8)
    fig.tight_layout()
    fig.savefig(out, dpi=100)


if __name__ == "__main__":
    main()

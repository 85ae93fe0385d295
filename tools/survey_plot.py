#!/usr/bin/env python3
"""Draws the difficulty survey's win rate by level number, one line per player model.

Usage: python3 tools/survey_plot.py SURVEY.csv OUT.png
The CSV is the one `tilestack --headless --survey N --data-dir DIR` writes to DIR/survey.csv.
Levels are grouped by their face count within each block (8 levels a group), so every
point is the win rate of one block and K. Needs python3-matplotlib (scripts/bench.sh
installs it).
"""
import csv
import sys
from collections import defaultdict

MODELS = [("careful", "careful, no props", "tab:blue"), ("careful+props", "careful with props", "tab:green"),
          ("casual", "casual", "tab:red")]


def rates(rows):
    """{model: [(first level of the group, win rate %), ...]} in level order."""
    groups = defaultdict(lambda: [0, 0])
    for row in rows:
        level = int(row["level"])
        start = (level - 1) // 60 * 60 + ((level - 1) % 60) // 8 * 8 + 1
        g = groups[(row["model"], start)]
        g[0] += int(row["won"])
        g[1] += 1
    out = defaultdict(list)
    for (model, start), (won, played) in sorted(groups.items(), key=lambda kv: kv[0][1]):
        out[model].append((start, 100.0 * won / played))
    return out


def main():
    if len(sys.argv) != 3:
        print(__doc__)
        return 2
    try:
        import matplotlib
        matplotlib.use("Agg")
        import matplotlib.pyplot as plt
    except ImportError:
        print("survey_plot: needs matplotlib (apt-get install python3-matplotlib)", file=sys.stderr)
        return 1
    with open(sys.argv[1], newline="") as f:
        by_model = rates(list(csv.DictReader(f)))
    fig, ax = plt.subplots(figsize=(10, 4.5), dpi=100)
    for model, label, colour in MODELS:
        points = by_model.get(model)
        if points:
            ax.plot([p[0] for p in points], [p[1] for p in points], marker="o", markersize=3, label=label, color=colour)
    last = max((p[0] for pts in by_model.values() for p in pts), default=360)
    for edge in range(61, last + 1, 60):
        ax.axvline(edge - 0.5, color="grey", linewidth=0.5)
    ax.set_xlabel("level (each point: 8 levels of one face count; grey lines: blocks of 60)")
    ax.set_ylabel("win rate %")
    ax.set_ylim(0, 102)
    ax.grid(axis="y", linewidth=0.3)
    ax.legend(loc="lower left")
    ax.set_title("tilestack difficulty survey: win rate by level, 1.2 s per tap")
    fig.tight_layout()
    fig.savefig(sys.argv[2])
    print("wrote " + sys.argv[2])
    return 0


if __name__ == "__main__":
    sys.exit(main())

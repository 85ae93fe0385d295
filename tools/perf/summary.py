#!/usr/bin/env python3
"""The table of performance goals from one run of scripts/bench.sh: every figure beside its
floor or anchor from the same run, the ratio, the goal and whether it is met.

Reads the benchmark programs' JSON (build/perf/bench-<program>.json) and the whole-program
figures that tools/perf/game_figures.sh writes (build/perf/figures.txt, "key value" lines);
prints a Markdown table. A figure whose benchmark did not run reads "not measured".

usage: summary.py <perf folder>
"""
import json
import os
import sys

folder = sys.argv[1] if len(sys.argv) > 1 else "build/perf"
runs = {}
for name in os.listdir(folder):
    if not (name.startswith("bench-") and name.endswith(".json")):
        continue
    try:
        with open(os.path.join(folder, name)) as f:
            data = json.load(f)
    except (OSError, ValueError):
        continue
    for b in data.get("benchmarks", []):
        runs[b["name"]] = b

figures = {}
try:
    with open(os.path.join(folder, "figures.txt")) as f:
        for line in f:
            parts = line.split()
            if len(parts) == 2:
                figures[parts[0]] = float(parts[1])
except OSError:
    pass

TO_MS = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}


def find(name, *suffixes):
    """The run called `name`, or `name` with one of the suffixes (an aggregate)."""
    for candidate in [name] + [name + s for s in suffixes]:
        if candidate in runs:
            return runs[candidate]
    for key, run in runs.items():  # names with /iterations:N or /repeats:N in them
        if key.startswith(name + "/") and any(key.endswith(s) for s in suffixes or ("",)):
            return run
    return None


def ms(name, field="real_time", *suffixes):
    run = find(name, *suffixes)
    if run is None or field not in run:
        return None
    return run[field] * TO_MS.get(run.get("time_unit", "ns"), 1e-6)


def counter(name, key, *suffixes):
    run = find(name, *suffixes)
    return None if run is None else run.get(key)


def fmt(value, unit, digits=2):
    if value is None:
        return "not measured"
    return f"{value:.{digits}f} {unit}".strip()


def ratio(a, b):
    return "—" if a is None or b is None or b == 0 else f"{a / b:.2f}×"


def met(value, limit):
    return "—" if value is None else ("yes" if value < limit else "**no**")


rows = []


def row(measure, figure, anchor, rat, goal, ok):
    rows.append((measure, figure, anchor, rat, goal, ok))


for n, goal in ((300, 4.0), (1200, 16.0)):
    first = ms(f"BM_FirstSaveAfterLoad/{n}", "real_time", "/real_time", "/iterations:20/real_time")
    later = ms(f"BM_PeriodicSaveFrame/{n}", "real_time", "/real_time")
    cpu = ms(f"BM_FirstSaveAfterLoad/{n}", "cpu_time", "/real_time", "/iterations:20/real_time")
    row(f"First periodic save after the load, {n} levels (wall / CPU)",
        f"{fmt(first, 'ms')} / {fmt(cpu, 'ms')}", f"later save frames {fmt(later, 'ms')}", ratio(first, later),
        f"< {goal:g} ms", met(first, goal))
for n in (50, 300, 1200):
    load = ms(f"BM_LoadAtStart/{n}/real_time")
    floor = ms(f"BM_LoadFloor/{n}/real_time")
    row(f"Load at start, {n} levels", fmt(load, "ms"), f"one-thread read + Base64 + AES {fmt(floor, 'ms')}",
        ratio(load, floor), "≤ 1.0× the floor", "—" if load is None or floor is None else
        ("yes" if load <= floor else "**no**"))
resident = counter("BM_LoadMemory/300/iterations:1/real_time", "resident_MB")
empty = counter("BM_LoadMemory/0/iterations:1/real_time", "resident_MB")
row("Resident memory after the load, 300 levels", fmt(resident, "MB", 1), f"no save file {fmt(empty, 'MB', 1)}",
    ratio(resident, empty), "< 48 MB", met(resident, 48))
peak = counter("BM_LoadMemory/1200/iterations:1/real_time", "peak_MB")
empty_peak = counter("BM_LoadMemory/0/iterations:1/real_time", "peak_MB")
row("Peak memory, load of 1,200 levels", fmt(peak, "MB", 1), f"no save file {fmt(empty_peak, 'MB', 1)}",
    ratio(peak, empty_peak), "< 150 MB", met(peak, 150))
idle = figures.get("idle_percent")
row("Idle CPU, home page, real window (Xvfb, software GL), 5 s", fmt(idle, "% of a core", 1),
    "—", "—", "< 5 %", met(idle, 5))
auto = {n: figures.get(f"autoplay_{n}_s") for n in (50, 300, 1200)}
stopped = {n: figures.get(f"autoplay_{n}_stopped_s") for n in auto}
per_level = {n: (auto[n] * 1000 / n if auto[n] else None) for n in auto}


def played(n):
    return f"stopped after {stopped[n]:.0f} s" if stopped[n] else fmt(auto[n], "s", 1)


row("`--headless --autoplay` 50 / 300 / 1,200 levels",
    " / ".join(played(n) for n in auto),
    "ms a level: " + " / ".join(fmt(per_level[n], "", 1) for n in auto),
    "1,200 vs 50 a level: " + ratio(per_level[1200], per_level[50]), "1,200 in < 30 s", "**no**" if stopped[1200] else met(auto[1200], 30))
background = ms("BM_DrawBackgroundOnly/300")
every = ms("BM_DrawLevelEveryQuad/1000")
tiles = counter("BM_DrawLevelEveryQuad/1000", "tiles")
quads = counter("BM_DrawLevelEveryQuad/1000", "quads")
row(f"Software frame, largest level-1000 board ({fmt(tiles, 'tiles', 0)}, {fmt(quads, 'quads', 0)}), "
    "every quad drawn", fmt(every, "ms"), f"background alone {fmt(background, 'ms')}", ratio(every, background),
    "< 4 ms", met(every, 4))
layered = ms("BM_DrawLevelWithHud/1000")
row("the same picture redrawn from the kept layer of the board", fmt(layered, "ms"),
    f"background alone {fmt(background, 'ms')}", ratio(layered, background), "< 4 ms", met(layered, 4))
play = ms("BM_PlayFrames/1000")
slowest = counter("BM_PlayFrames/1000", "slowest_ms")
over = counter("BM_PlayFrames/1000", "over_4ms")
row("frames of play on that board (a tap every third of a second): mean, slowest, share over 4 ms",
    f"{fmt(play, 'ms')}, {fmt(slowest, 'ms')}, {fmt(None if over is None else over * 100, '%', 1)}",
    f"background alone {fmt(background, 'ms')}", ratio(play, background), "< 4 ms", met(slowest, 4))
deal300 = counter("BM_CreateNewGame/300", "slowest_ms", "/repeats:5_max")
deal1000 = ms("BM_CreateNewGame/1000", "cpu_time", "/repeats:5_mean")
mean300 = ms("BM_CreateNewGame/300", "cpu_time", "/repeats:5_mean")
row("`CreateNewGame` slowest single level-300 deal (warm, CPU)", fmt(deal300, "ms", 3),
    f"mean level-300 deal {fmt(mean300, 'ms', 3)}", ratio(deal300, mean300), "< 1 ms", met(deal300, 1))
tiles1000 = counter("BM_CreateNewGame/1000", "tiles", "/repeats:5_mean")
row(f"`CreateNewGame` level-1000 average (warm, CPU, {fmt(tiles1000, 'tiles', 0)})", fmt(deal1000, "ms", 3),
    "—", "—", "< 1 ms", met(deal1000, 1))
cold = ms("BM_CreateNewGameCold/300", "real_time", "/iterations:20/repeats:3_mean")
first_run = ms("BM_FirstLevelOfARun/300", "real_time", "/iterations:10/repeats:3_mean")
row("`CreateNewGame`, the first level of a run, level 300 (cold: fresh engine, first deal)", fmt(cold, "ms", 3),
    f"warm {fmt(mean300, 'ms', 3)}", ratio(cold, mean300), "< 4 ms", met(cold, 4))
row("the same with the scene's start before it (every face picture drawn there)", fmt(first_run, "ms", 1),
    f"the cold deal {fmt(cold, 'ms', 3)}", ratio(first_run, cold), "—", "—")

print("| Measure | Figure | Floor / anchor, same run | Ratio | Goal | Met? |")
print("|---|---|---|---|---|---|")
for r in rows:
    print("| " + " | ".join(r) + " |")

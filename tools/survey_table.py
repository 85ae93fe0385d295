#!/usr/bin/env python3
"""Tables of one or more difficulty survey CSVs, joined, with 95 % intervals.

Usage: python3 tools/survey_table.py [--records] SURVEY.csv [MORE.csv ...]
The CSVs are the ones `tilestack --headless --survey N --data-dir DIR` writes; runs with
different seeds or level ranges add up, so the cells the goals look at (K = 10 is only
4 levels of 60) can be played far more often than the rest. Prints the goal columns per
block with Wilson intervals, then every model, block and K as the survey prints them;
with --records, the careful player's K = 10 win rate per layout record and block, to
see which boards it loses.
"""
import csv
import math
import sys
from collections import defaultdict

MODELS = ["careful", "careful+props", "casual"]
GOAL_COLUMNS = [("careful", "K ≤ 4", lambda k: k <= 4), ("careful", "K = 10", lambda k: k == 10),
                ("careful", "K = 9-10", lambda k: k >= 9), ("careful+props", "K = 10", lambda k: k == 10),
                ("casual", "K = 10", lambda k: k == 10)]


def wilson(won, played, z=1.96):
    """The 95 % score interval of a win rate, in percent: sound near 0 and 100 % too."""
    if played == 0:
        return 0.0, 0.0
    p = won / played
    centre = p + z * z / (2 * played)
    half = z * math.sqrt(p * (1 - p) / played + z * z / (4 * played * played))
    scale = 1 + z * z / played
    return 100 * (centre - half) / scale, 100 * (centre + half) / scale


def read(paths):
    rows = []
    for path in paths:
        with open(path, newline="") as f:
            rows += list(csv.DictReader(f))
    return rows


def tally(rows, keep):
    """{(model, block): [won, played]} over the rows whose face count passes `keep`."""
    out = defaultdict(lambda: [0, 0])
    for r in rows:
        if keep(int(r["faces"])):
            cell = out[(r["model"], int(r["block"]))]
            cell[0] += int(r["won"])
            cell[1] += 1
    return out


def cell_text(won, played):
    if not played:
        return "-"
    low, high = wilson(won, played)
    return "%.1f %% [%.1f-%.1f] (%d)" % (100 * won / played, low, high, played)


def goal_table(rows):
    blocks = sorted({int(r["block"]) for r in rows})
    lines = ["| block | " + " | ".join("%s %s" % (m, name) for m, name, _ in GOAL_COLUMNS) + " |",
             "|---|" + "---|" * len(GOAL_COLUMNS)]
    tallies = [(m, tally(rows, keep)) for m, _, keep in GOAL_COLUMNS]
    for b in blocks:
        cells = [cell_text(*t[(m, b)]) for m, t in tallies]
        lines.append("| %d (%d) | %s |" % (b, b + 1, " | ".join(cells)))
    return "\n".join(lines)


def full_table(rows):
    cells = defaultdict(lambda: {"played": 0, "won": 0, "stars": [0, 0, 0, 0], "tiles": 0, "uncovered": 0})
    for r in rows:
        c = cells[(MODELS.index(r["model"]), int(r["block"]), int(r["faces"]))]
        c["played"] += 1
        c["tiles"] += int(r["tiles"])
        c["uncovered"] += int(r["uncovered"])
        if int(r["won"]):
            c["won"] += 1
            c["stars"][min(max(int(r["stars"]), 0), 3)] += 1
    lines = ["| model | block | K | levels | win % | 3★ % | 2★ % | 1★ % | tiles | uncovered |",
             "|---|---|---|---|---|---|---|---|---|---|"]
    for (m, b, k), c in sorted(cells.items()):
        n, w = c["played"], c["won"]
        share = [100.0 * c["stars"][s] / w if w else 0.0 for s in (3, 2, 1)]
        lines.append("| %s | %d | %d | %d | %.1f | %.1f | %.1f | %.1f | %.1f | %.1f |"
                     % (MODELS[m], b, k, n, 100.0 * w / n, share[0], share[1], share[2], c["tiles"] / n,
                        c["uncovered"] / n))
    return "\n".join(lines)


def record_table(rows):
    cells = defaultdict(lambda: [0, 0])
    for r in rows:
        if r["model"] == "careful" and int(r["faces"]) == 10:
            cell = cells[(int(r["record"]), int(r["block"]))]
            cell[0] += int(r["won"])
            cell[1] += 1
    blocks = sorted({b for _, b in cells})
    lines = ["| record | " + " | ".join("block %d" % b for b in blocks) + " |", "|---|" + "---|" * len(blocks)]
    for rec in sorted({r for r, _ in cells}):
        parts = []
        for b in blocks:
            won, played = cells[(rec, b)]
            parts.append("%.0f %% (%d)" % (100.0 * won / played, played) if played else "-")
        lines.append("| %d | %s |" % (rec, " | ".join(parts)))
    return "\n".join(lines)


def main(argv):
    records = "--records" in argv
    paths = [a for a in argv if a != "--records"]
    if not paths:
        print(__doc__.strip().splitlines()[2], file=sys.stderr)
        return 2
    rows = read(paths)
    print(goal_table(rows))
    print()
    print(full_table(rows))
    if records:
        print()
        print(record_table(rows))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

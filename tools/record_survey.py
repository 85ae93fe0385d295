#!/usr/bin/env python3
"""The careful player's win rate on each layout record alone, block by block.

Usage: python3 tools/record_survey.py [--levels 49-60] [--per-block 96] [--jobs 4]
                                      [--binary build/tilestack] [NAME ...]
For every record of layout_shapes.py (or only the named ones) it makes a copy of the assets
whose layout file holds that record alone, runs the survey on it (`TILESTACK_ASSETS` points
the game there) and prints one line per record: the careful player's win rate (without
props) in blocks 1 to 6, then its tile counts and uncovered tiles at start for 2 to 7
floors. The survey of the whole set draws a record at random each level, so a cell of one
record holds a handful of levels; played alone, each record gets all of them, which is how
a record is told from its neighbours. The copies live in a temporary folder, removed at
the end. At most 4 runs at once: the machine is shared.
"""
import argparse
import csv
import json
import os
import shutil
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, ".."))
sys.path.insert(0, HERE)
import layouts  # noqa: E402
from layout_sim import generate, uncovered_count  # noqa: E402

ASSETS = os.path.join(ROOT, "assets")
LAYOUTS_FILE = "FirstFloorTilePosConfig.json"


def assets_with(record, folder):
    """A copy of the assets (links, but for the layout file) whose only layout is `record`."""
    os.makedirs(os.path.join(folder, "data"))
    for name in os.listdir(ASSETS):
        if name != "data":
            os.symlink(os.path.join(ASSETS, name), os.path.join(folder, name))
    for name in os.listdir(os.path.join(ASSETS, "data")):
        if name != LAYOUTS_FILE:
            os.symlink(os.path.join(ASSETS, "data", name), os.path.join(folder, "data", name))
    with open(os.path.join(folder, "data", LAYOUTS_FILE), "w") as f:
        json.dump(layouts.to_json([record]), f, separators=(",", ":"))


def careful_rates(csv_path):
    """{block: (won, played)} of the careful player without props."""
    cells = {}
    with open(csv_path, newline="") as f:
        for row in csv.DictReader(f):
            if row["model"] != "careful":
                continue
            won, played = cells.get(int(row["block"]), (0, 0))
            cells[int(row["block"])] = (won + int(row["won"]), played + 1)
    return cells


def survey(record, scratch, args):
    folder = os.path.join(scratch, record["name"])
    assets_with(record, folder)
    out = os.path.join(folder, "out")
    os.makedirs(out)
    run = subprocess.run([args.binary, "--headless", "--survey", str(args.per_block), "--seed", str(args.seed),
                          "--survey-levels", args.levels, "--data-dir", out],
                         env=dict(os.environ, TILESTACK_ASSETS=folder),
                         stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    csv_path = os.path.join(out, "survey.csv")
    if run.returncode != 0 or not os.path.exists(csv_path):
        raise RuntimeError("%s: the survey failed (%d): %s" % (record["name"], run.returncode, run.stderr[-500:]))
    return careful_rates(csv_path)


def line(record, cells):
    rates = " ".join("%5.1f" % (100.0 * cells[b][0] / cells[b][1]) if b in cells else "    -" for b in range(1, 7))
    boards = [generate(record, f) for f in layouts.FLOORS]
    tiles = " ".join("%3d" % len(b) for b in boards)
    free = " ".join("%2d" % uncovered_count(b) for b in boards)
    return "%-13s %s | tiles %s | uncovered %s" % (record["name"], rates, tiles, free)


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("names", nargs="*", help="records to play (default: all)")
    parser.add_argument("--levels", default="49-60", help="levels of each block, as --survey-levels takes them")
    parser.add_argument("--per-block", type=int, default=96, help="levels played in each block")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--jobs", type=int, default=4, choices=range(1, 5))
    parser.add_argument("--binary", default=os.path.join(ROOT, "build", "tilestack"))
    args = parser.parse_args(argv)
    records = layouts.build_records()
    if args.names:
        unknown = set(args.names) - {r["name"] for r in records}
        if unknown:
            parser.error("no such record: %s" % ", ".join(sorted(unknown)))
        records = [r for r in records if r["name"] in args.names]
    print("%-13s %s | 2-7 floors" % ("record", " ".join("  b%d " % b for b in range(1, 7))))
    scratch = tempfile.mkdtemp(prefix="tilestack-records-")
    try:
        with ThreadPoolExecutor(args.jobs) as pool:
            runs = [(r, pool.submit(survey, r, scratch, args)) for r in records]
            for record, run in runs:
                print(line(record, run.result()), flush=True)
    finally:
        shutil.rmtree(scratch, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

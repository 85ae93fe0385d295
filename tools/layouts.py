#!/usr/bin/env python3
"""Makes assets/data/FirstFloorTilePosConfig.json from the shapes in layout_shapes.py.

Run from anywhere: python3 tools/layouts.py [--check]. For every record it builds the boards
of 2 to 7 floors exactly as the game will, checks that they fit the board area between the
HUD and the tile box, that special floors really rest on the floor below and that tile counts
stay playable, prints one line per record and writes the JSON (unless --check).
Exit status 1 when any record breaks a rule; nothing is written then.
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from layout_shapes import SHAPES, SPECIALS  # noqa: E402
from layout_sim import (MESH_COLUMNS, MESH_ROWS, RULE_NAMES, covered_by, generate,  # noqa: E402
                        hidden_under, uncovered_count)

OUTPUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "data",
                      "FirstFloorTilePosConfig.json")
# Cells whose tile body lies inside the board area: x in [-3.55, 3.55], y in [-3.95, 4.3].
FIT_ROWS = range(3, 18)
FIT_COLUMNS = range(2, 17)
FLOORS = range(2, 8)              # level 1 has 2 floors, level 360 has 7
# Enough to be a puzzle (and, at ten faces, at least one triple of every face), few enough
# for a first minute.
LEVEL_ONE_TILES = range(30, 61)
FEWEST_UNCOVERED = 6              # a pyramid whose only free tile is its top leaves no choice
MOST_TILES = 200                  # a tall board still has to be cleared before the timer ends
SPECIAL_FLOORS = 4


def art_cells(art, row0=0, col0=0):
    """Cells (row, column) of tile art; a leading '>' shifts the line one cell right."""
    cells = []
    for r, line in enumerate(art):
        shift = 1 if line.startswith(">") else 0
        for c, ch in enumerate(line.lstrip(">")):
            if ch == "#":
                cells.append((row0 + 2 * r, col0 + 2 * c + shift))
    return cells


def centred(floors):
    """Moves every floor together so the union of their cells is centred on cell (10, 9)."""
    union = [cell for floor in floors for cell in floor]
    rows = [r for r, _ in union]
    cols = [c for _, c in union]
    dr = 10 - (min(rows) + max(rows)) // 2
    dc = 9 - (min(cols) + max(cols)) // 2
    return [[(r + dr, c + dc) for r, c in floor] for floor in floors]


def build_records():
    records = []
    for name, rule, art in SHAPES:
        first, = centred([art_cells(art)])
        records.append({"name": name, "special": False, "type": rule, "first": first, "upper": [[], [], []]})
    for name, rule, art in SPECIALS:
        first, = centred([art_cells(art)])
        # grown by the rule; the balancing tiles on floor 5 are left out, the game adds its own
        grown = generate({"special": False, "type": rule, "first": first}, SPECIAL_FLOORS)
        floors = [[(i, j) for (f, i, j) in grown if f == floor] for floor in range(1, SPECIAL_FLOORS + 1)]
        records.append({"name": name, "special": True, "type": 0, "first": floors[0], "upper": floors[1:]})
    return records


def special_problems(record):
    """Each upper tile of a special layout must rest on a tile of the floor below."""
    problems = []
    tiles = generate(record, SPECIAL_FLOORS)
    for f in range(2, SPECIAL_FLOORS + 1):
        floor = [t for t in tiles if t[0] == f]
        if not floor:
            problems.append("floor %d is empty" % f)
        for (tf, ti, tj) in floor:
            below = [t for t in tiles if t[0] == f - 1 and abs(t[1] - ti) <= 1 and abs(t[2] - tj) <= 1]
            if not below:
                problems.append("floor %d tile (%d,%d) rests on nothing" % (tf, ti, tj))
    return problems


def record_problems(record, boards):
    problems = []
    if not record["first"]:
        problems.append("empty first floor")
    for floor in [record["first"]] + record["upper"]:
        if len(set(floor)) != len(floor):
            problems.append("a cell is listed twice on one floor")
        for (i, j) in floor:
            if not (0 <= i < MESH_ROWS and 0 <= j < MESH_COLUMNS):
                problems.append("cell (%d,%d) outside the mesh" % (i, j))
    for floors, tiles in boards.items():
        outside = [(i, j) for (_, i, j) in tiles if i not in FIT_ROWS or j not in FIT_COLUMNS]
        if outside:
            problems.append("%d floors: %d tiles outside the board area, e.g. %s" % (floors, len(outside), outside[0]))
        if any(not covered_by(tiles, k) for k in range(len(tiles))) and floors == 2 and len(tiles) == len(record["first"]):
            problems.append("2 floors: nothing stacks on floor 1")
        free = uncovered_count(tiles)
        if free < FEWEST_UNCOVERED:
            problems.append("%d floors: %d uncovered tiles at start, want %d" % (floors, free, FEWEST_UNCOVERED))
        hidden = hidden_under(tiles)
        if hidden:
            low, high = tiles[hidden[0][0]], tiles[hidden[0][1]]
            problems.append("%d floors: %d tiles lie half under a tile two floors up, e.g. floor %d (%d,%d) under floor %d (%d,%d)"
                            % ((floors, len(hidden)) + low + high))
    if len(boards[2]) not in LEVEL_ONE_TILES:
        problems.append("2 floors: %d tiles, want %d..%d" % (len(boards[2]), LEVEL_ONE_TILES.start, LEVEL_ONE_TILES.stop - 1))
    if len(boards[7]) > MOST_TILES:
        problems.append("7 floors: %d tiles, want at most %d" % (len(boards[7]), MOST_TILES))
    if not any(t[0] == 2 for t in boards[2]):
        problems.append("2 floors: floor 2 stays empty")
    if record["special"]:
        problems += special_problems(record)
    return problems


def extents(boards):
    cells = [(i, j) for tiles in boards.values() for (_, i, j) in tiles]
    return "rows %2d-%2d cols %2d-%2d" % (min(i for i, _ in cells), max(i for i, _ in cells),
                                          min(j for _, j in cells), max(j for _, j in cells))


def to_json(records):
    def cells(floor):
        return [{"i": i, "j": j} for i, j in floor]
    out = []
    for n, r in enumerate(records, 1):
        top = max(t[0] for t in generate(r, 7)[:-2] or [(1, 0, 0)])
        out.append({"Id": n, "isSpecial": r["special"], "floor": SPECIAL_FLOORS if r["special"] else top,
                    "createTileType": r["type"], "firstFloorTileList": cells(r["first"]),
                    "secondFloorTileList": cells(r["upper"][0]), "thirdFloorTileList": cells(r["upper"][1]),
                    "fourthFloorTileList": cells(r["upper"][2])})
    return {"allFirstFloorTilePosList": out}


def main():
    records = build_records()
    failures = 0
    print("%-3s %-13s %-18s %s  %-24s %s" % ("Id", "shape", "rule", " ".join("f=%d" % f for f in FLOORS),
                                             "extents (all floors)", "status"))
    for n, record in enumerate(records, 1):
        boards = {f: generate(record, f) for f in FLOORS}
        problems = record_problems(record, boards)
        failures += bool(problems)
        rule = "special" if record["special"] else RULE_NAMES[record["type"]]
        counts = " ".join("%3d" % len(boards[f]) for f in FLOORS)
        print("%-3d %-13s %-18s %s  %-24s %s" % (n, record["name"], rule, counts, extents(boards),
                                                 "; ".join(problems) or "ok"))
    types = {r["type"] for r in records if not r["special"]}
    specials = sum(r["special"] for r in records)
    if len(records) < 40 or types != set(range(6)) or specials < 6:
        print("the set needs 40 records, all six rules and 6 specials: %d records, rules %s, %d specials"
              % (len(records), sorted(types), specials))
        failures += 1
    if failures:
        print("%d problem(s); nothing written" % failures)
        return 1
    if "--check" not in sys.argv:
        os.makedirs(os.path.dirname(OUTPUT), exist_ok=True)
        with open(OUTPUT, "w") as f:
            json.dump(to_json(records), f, separators=(",", ":"))
            f.write("\n")
        print("wrote %s (%d records)" % (os.path.normpath(OUTPUT), len(records)))
    return 0


if __name__ == "__main__":
    sys.exit(main())

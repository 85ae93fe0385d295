"""Upper-floor generation exactly as the game does it, for checking authored layouts.

The game builds floor 1 from the record, then floors 2..N either from the record's own lists
(special layouts, at most floor 4) or by scanning rows 1..19 and columns 1..17 with the
record's rule, and finally adds one or two tiles on a new top floor so the count is a
multiple of three. This module repeats those steps cell for cell so the designer sees the
very boards players will get.
"""

MESH_ROWS = 21
MESH_COLUMNS = 19

CORNER, ANY = "corner", "any"
# createTileType -> (rule, threshold)
RULES = {0: (CORNER, 4), 1: (ANY, 4), 2: (CORNER, 3), 3: (ANY, 3), 4: (CORNER, 2), 5: (ANY, 2)}
RULE_NAMES = {0: "fourPointInCorner", 1: "fourPointForAny", 2: "ThreePointInCorner",
              3: "ThreePointForAny", 4: "TwoPointInCorner", 5: "TwoPointForAny"}


def corner_count(tiles, f, i, j):
    return sum(1 for (tf, ti, tj) in tiles
               if tf == f - 1 and tj in (j - 1, j + 1) and ti in (i - 1, i + 1))


def any_rule_allows(tiles, f, i, j, n):
    count, can_create = 0, True
    for (tf, ti, tj) in tiles:
        if i - 1 <= ti <= i + 1 and j - 1 <= tj <= j + 1:
            if tf == f - 1:
                count += 1
            elif tf == f:
                can_create = False
    return count >= n and can_create


def generate(record, floors):
    """Returns the tiles (floor, row, column) in creation order for a level with `floors` floors."""
    tiles = [(1, c[0], c[1]) for c in record["first"]]
    if record["special"]:
        for f in range(2, min(floors, 4) + 1):
            tiles += [(f, c[0], c[1]) for c in record["upper"][f - 2]]
    else:
        rule, n = RULES[record["type"]]
        for f in range(2, floors + 1):
            for i in range(1, MESH_ROWS - 1):
                for j in range(1, MESH_COLUMNS - 1):
                    if rule == CORNER:
                        if corner_count(tiles, f, i, j) >= n:
                            tiles.append((f, i, j))
                    elif any_rule_allows(tiles, f, i, j, n):
                        tiles.append((f, i, j))
    top = tiles[-1][0]
    if len(tiles) % 3 == 2:
        tiles.append((top + 1, 10, 9))
    elif len(tiles) % 3 == 1:
        tiles += [(top + 1, 10, 8), (top + 1, 10, 10)]
    return tiles


def covered_by(tiles, index):
    """Indices of the tiles that cover tile `index` (one floor up, within one row and column)."""
    f, i, j = tiles[index]
    return [k for k, (tf, ti, tj) in enumerate(tiles) if tf == f + 1 and abs(ti - i) <= 1 and abs(tj - j) <= 1]


def covers(tiles, index):
    """Indices of the tiles that tile `index` covers (one floor down, within one row and column)."""
    f, i, j = tiles[index]
    return [k for k, (tf, ti, tj) in enumerate(tiles) if tf == f - 1 and abs(ti - i) <= 1 and abs(tj - j) <= 1]


def uncovered_count(tiles):
    """Tiles a player can take at the start of the level."""
    return sum(1 for k in range(len(tiles)) if not covered_by(tiles, k))


def hidden_under(tiles):
    """Pairs (low, high): tile `low` lies within one cell of tile `high`, two or more floors up,
    and is not under it in the cover order. The cover relation looks only one floor up, so
    such a tile can show its face and be taken from under the visible half of `high`."""
    down = [covers(tiles, k) for k in range(len(tiles))]
    pairs = []
    for high, (hf, hi, hj) in enumerate(tiles):
        below = None
        for low, (lf, li, lj) in enumerate(tiles):
            if hf >= lf + 2 and abs(li - hi) <= 1 and abs(lj - hj) <= 1:
                if below is None:
                    below, todo = set(), [high]
                    while todo:
                        for k in down[todo.pop()]:
                            if k not in below:
                                below.add(k)
                                todo.append(k)
                if low not in below:
                    pairs.append((low, high))
    return pairs

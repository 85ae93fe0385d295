"""The authored board shapes.

Tile art: every character is one tile position two cells from the next, so "#.#" on one
line means two tiles with one empty tile place between them; a line starting with ">" is
shifted half a tile (one cell) to the right, which makes the overlapping brick rows.
Cell art ("cells=True"): every character is one mesh cell, for shapes that need half offsets
in both directions. Shapes are centred on the middle cell (10, 9).
Special layouts are written as figures too: the layout tool grows them by their rule to
four floors and writes those floors out, so they stop growing there.
"""

SHAPES = [
    # name, createTileType, art
    # Figures that stop growing after a floor or two; each rule keeps one, the hardest of
    # its kind measured.
    ("comb", 0, ["#.##.#", "######", "######", "######"]),
    ("turtle", 1, ["...##...", ".######.", "########", ".######.", "########", ".#....#."]),
    ("anvil", 2, ["######", ".####.", "######", "######", "..##..", "##..##"]),
    ("mosaic", 3, [".####.", "##..##", "#.##.#", "######", "#.##.#", "..##..", ".#..#."]),
    # Growing figures. Under the two-point rules every floor is rebuilt a little wider, so
    # these start at 30-60 tiles on two floors and grow by 20-30 tiles a floor. The ones
    # here were kept from a survey of random symmetric outlines for losing the most ten-face
    # levels from four floors up while three and four faces stay a breather: small, open
    # outlines (gaps of a tile or two, thin arms) whose floors stay narrow, so few tiles
    # are free at a time while the count grows.
    ("flower", 4, ["..#..", ".###.", "#####", ".###.", "..#..", "..#..", ".##.."]),
    ("fir", 4, ["...#...", "..###..", ".#####.", "..###..", ".#####.", "...#..."]),
    ("goldfish", 4, ["..#...", ".###.#", "######", ".###.#", "..#..."]),
    ("ladder", 4, [".##.", "####", ".##.", "####", ".##."]),
    ("pine", 4, ["..#..", ".###.", "#####", ".#.#.", "#.#.#"]),
    ("table", 4, [".####.", "..##..", "######", ".#..#."]),
    ("dumbbell", 4, [".##.", "####", "#..#", "....", "....", "####", ".##."]),
    ("face", 4, ["##..##", "......", ".#..#.", ".#..#.", "..##..", "#.##.#"]),
    ("cup", 4, ["#....#", "##..##", ".#..#.", ".####."]),
    ("dancer", 4, [".####.", "#.##.#", "..##..", ".#..#.", "#....#"]),
    ("stool", 4, [".####.", "######", ".#..#.", "#....#"]),
    ("robot", 4, ["####", "####", "#..#", ".##.", "#..#"]),
    ("bottle", 4, [".##.", ".##.", "####", "####", "....", ".##."]),
    ("pawn", 4, [".##.", "####", "#..#", "####", "....", ".##."]),
    ("keep", 4, [".##.", "####", ".##.", "####", "####"]),
    ("bat", 5, ["#.....#", "##.#.##", ".#####.", "..#.#.."]),
    ("comet", 5, [".###.", "##.##", ".#.#.", "#.#.#", ".#.#.", "..#.."]),
    ("balloon", 5, [".##.", "....", "....", "#..#", "####", "#..#", ".##."]),
    ("stripes", 5, ["##.##", ".....", ".....", "#####", ".....", ".###."]),
    ("paws", 5, ["..##..", "......", ".#..#.", "##..##", ".#..#.", "##..##"]),
    ("rungs", 5, [".##.", "####", ".##.", "####", ".##."]),
    ("gate", 5, [".####.", "......", "#....#", "#.##.#", "#....#"]),
    ("layers", 5, [".###.", ".....", "..#..", "#####", ".....", ".###."]),
    ("crown", 5, ["##.##", "#####", ".###.", ".#.#."]),
    ("moth", 5, [".#...#.", "##.#.##", "##.#.##", "...#..."]),
    ("scatter", 5, ["#..#..#", "#.....#", "..###..", ".......", "###.###"]),
    ("hut", 5, [".##.", "####", "####", "#..#", "#..#"]),
    ("tent", 5, ["..##..", ".####.", "#.##.#", "#.##.#"]),
    ("jar", 5, [".###.", "#.#.#", "#####", "#...#"]),
    ("lamp", 5, [".###.", "#####", "##.##", "..#..", ".###.", ".#.#."]),
]

# Special layouts: name, createTileType, art. Each is the figure grown by its rule to four
# floors and then authored floor by floor, so it stops there: in every deeper block it is
# the same four-floor board, one of the hardest that many floors give. Figures laid out by
# hand on every floor (full pyramids, stacked outlines) were measured easier: they leave
# 20-30 tiles free at a time.
# No separate towers (stacks on one cell) either: the player sees the top of every stack,
# and faces dealt along a random play-out put nearly every triple among those tops, so a
# careful player cleared them almost always, even at ten faces.
SPECIALS = [
    ("window", 4, [".##.", "####", "#..#", "#..#", "####", "....", "#..#"]),
    ("beehive", 5, [".##.", "####", "####", "####", "#..#", ".##."]),
    ("torch", 4, [".###.", "..#..", "#####", "#####", "..#..", ".#.#."]),
    ("kite", 4, ["..#..", ".###.", "#####", ".###.", "..#..", "..#..", "...#."]),
    ("bee", 4, [".#.#.", "..#..", ".###.", "#####", ".###.", "..#.."]),
    ("beetle_back", 5, [".###.", ".#.#.", "#####", ".###."]),
]

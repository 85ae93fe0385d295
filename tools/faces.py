#!/usr/bin/env python3
"""Writes the face-picture groups (assets/data/TileSpriteConfig.json) and their emoji recipes
(assets/pictures/faces.json) from the table below, after checking that every code point is in
Noto Color Emoji (read with fc-query) and that no name is used twice.

Group g serves levels 60g+1 .. 60g+60 and a level uses up to 10 of its faces at once, so the
faces of one group must differ in colour and in outline at a glance, even at tile size.
"""
import json
import os
import subprocess
import sys

FONT = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"
HERE = os.path.dirname(os.path.abspath(__file__))
FACE_PX = 64
GROUPS = [  # fruit & veg, animals, sea, sweets, sport & toys, nature & space
  [("apple","🍎"),("banana","🍌"),("grapes","🍇"),("carrot","🥕"),("broccoli","🥦"),("blueberries","🫐"),
   ("coconut","🥥"),("garlic","🧄"),("peach","🍑"),("watermelon","🍉"),("corn","🌽"),("avocado","🥑"),("cherries","🍒"),("pineapple","🍍")],
  [("frog","🐸"),("pig","🐷"),("panda","🐼"),("fox","🦊"),("chick","🐤"),("koala","🐨"),("monkey","🐵"),("unicorn","🦄"),
   ("ladybug","🐞"),("parrot","🦜"),("butterfly","🦋"),("snail","🐌"),("penguin","🐧"),("owl","🦉")],
  [("angelfish","🐠"),("blowfish","🐡"),("octopus","🐙"),("crab","🦀"),("whale","🐳"),("shark","🦈"),("turtle","🐢"),
   ("shrimp","🦐"),("shell","🐚"),("anchor","⚓"),("sailboat","⛵"),("island","🏝️"),("coral","🪸"),("seal","🦭")],
  [("donut","🍩"),("lollipop","🍭"),("candy","🍬"),("icecream","🍦"),("cookie","🍪"),("cupcake","🧁"),("pudding","🍮"),
   ("honey","🍯"),("popcorn","🍿"),("dango","🍡"),("softdrink","🥤"),("chocolate","🍫"),("cake","🍰"),("croissant","🥐")],
  [("soccer","⚽"),("trophy","🏆"),("kite","🪁"),("balloon","🎈"),("teddy","🧸"),("dice","🎲"),("puzzle","🧩"),
   ("guitar","🎸"),("drum","🥁"),("skateboard","🛹"),("target","🎯"),("gift","🎁"),("yoyo","🪀"),("gamepad","🎮")],
  [("sun","☀️"),("rocket","🚀"),("rainbow","🌈"),("snowman","⛄"),("cactus","🌵"),("tulip","🌷"),("maple","🍁"),
   ("earth","🌍"),("fire","🔥"),("snowflake","❄️"),("mushroom","🍄"),("ufo","🛸"),("volcano","🌋"),("planet","🪐")],
]


def font_ranges():
    try:
        text = subprocess.run(["fc-query", "--format=%{charset}", FONT], capture_output=True, text=True, check=True).stdout
    except (OSError, subprocess.CalledProcessError) as error:
        print("cannot read the emoji font's character set (%s); install fonts-noto-color-emoji and fontconfig" % error)
        sys.exit(1)
    ranges = []
    for token in text.split():
        low, _, high = token.partition("-")
        ranges.append((int(low, 16), int(high or low, 16)))
    return ranges


def main():
    ranges = font_ranges()
    seen, problems = set(), []
    for group in GROUPS:
        if len(group) < 12:
            problems.append("a group has only %d faces" % len(group))
        for name, text in group:
            if name in seen or not name.isalpha() or name != name.lower():
                problems.append("bad or repeated name %r" % name)
            seen.add(name)
            for ch in text:
                if ord(ch) != 0xFE0F and not any(a <= ord(ch) <= b for a, b in ranges):
                    problems.append("%s: U+%04X is not in the emoji font" % (name, ord(ch)))
    if problems:
        print("\n".join(problems))
        return 1
    config = {"tileSpriteGroups": [{"tileSprite": [name for name, _ in group]} for group in GROUPS]}
    pictures = {"pictures": [{"name": name, "kind": "emoji", "text": text, "size": FACE_PX}
                             for group in GROUPS for name, text in group]}
    with open(os.path.join(HERE, "..", "assets", "data", "TileSpriteConfig.json"), "w") as f:
        json.dump(config, f, indent=1)
        f.write("\n")
    os.makedirs(os.path.join(HERE, "..", "assets", "pictures"), exist_ok=True)
    with open(os.path.join(HERE, "..", "assets", "pictures", "faces.json"), "w", encoding="utf-8") as f:
        f.write('{"pictures":[\n' + ",\n".join(json.dumps(p, ensure_ascii=False) for p in pictures["pictures"]) + "\n]}\n")
    print("%d groups, %d faces, all in the emoji font" % (len(GROUPS), len(seen)))
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/python3
"""Cuts the colour emoji font down to the emoji the game shows, for the browser build.

The full font is 11 MB; the page ships only the glyphs that a face, a label or a text of
the game uses. Every character outside plain text (what DejaVu Sans lacks) is collected
from the authored data (assets/: faces, labels, window texts; the code's own strings are
log lines, which go to the console); the build stops
when one of them is in neither font, or did not make it into the subset, naming where it
is used.

usage: web_fonts.py ROOT OUT_DIR
"""
import pathlib
import re
import shutil
import subprocess
import sys

from fontTools.ttLib import TTFont

DEJAVU = pathlib.Path("/usr/share/fonts/truetype/dejavu")
EMOJI = pathlib.Path("/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf")
# Joiners and selectors shape emoji sequences; they have no picture of their own.
SHAPING = {0x200D, 0xFE0E, 0xFE0F, 0x20E3}


def used_characters(root):
    """Each character above ASCII, with the first file that uses it."""
    used = {}
    files = sorted((root / "assets").rglob("*.json"))
    for path in files:
        text = path.read_text(encoding="utf-8")
        if path.suffix == ".json":
            # \uXXXX escapes in authored data count too.
            text += "".join(chr(int(h, 16)) for h in re.findall(r"\\u([0-9a-fA-F]{4})", text))
        for ch in text:
            if ord(ch) > 0x7F:
                used.setdefault(ord(ch), path.relative_to(root))
    return used


def cmap(path):
    return set(TTFont(path, lazy=True).getBestCmap())


def main():
    root, out = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    out.mkdir(parents=True, exist_ok=True)
    used = used_characters(root)
    text_font = cmap(DEJAVU / "DejaVuSans.ttf")
    emoji_font = cmap(EMOJI)
    wanted = sorted(c for c in used if c not in text_font and c not in SHAPING)
    missing = [c for c in wanted if c not in emoji_font]
    if missing:
        for c in missing:
            print(f"web_fonts: U+{c:04X} {chr(c)} (used in {used[c]}) is in no font the page ships", file=sys.stderr)
        return 1
    subset = out / "NotoColorEmoji.ttf"
    codes = ",".join(f"U+{c:04X}" for c in wanted + sorted(SHAPING & emoji_font)) or "U+0020"
    subprocess.run(["pyftsubset", str(EMOJI), f"--unicodes={codes}", f"--output-file={subset}",
                    "--layout-features=*", "--no-hinting"], check=True)
    kept = cmap(subset)
    lost = [c for c in wanted if c not in kept]
    if lost:
        for c in lost:
            print(f"web_fonts: U+{c:04X} {chr(c)} (used in {used[c]}) did not make it into the subset", file=sys.stderr)
        return 1
    for name in ("DejaVuSans.ttf", "DejaVuSans-Bold.ttf"):
        shutil.copyfile(DEJAVU / name, out / name)
    print(f"web_fonts: {len(wanted)} emoji, subset {subset.stat().st_size // 1024} KB")
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/python3
"""Draws the page's home-screen icon: three stacked tiles on the game's blue, at the sizes
a web app manifest asks for (192 and 512 pixels). Pure Python, no picture files.

usage: web_icon.py SITE_DIR
"""
import pathlib
import struct
import sys
import zlib


def rounded(x, y, left, top, right, bottom, radius):
    """Whether (x, y) lies in the rounded rectangle."""
    if x < left or x > right or y < top or y > bottom:
        return False
    cx = min(max(x, left + radius), right - radius)
    cy = min(max(y, top + radius), bottom - radius)
    return (x - cx) ** 2 + (y - cy) ** 2 <= radius ** 2


def draw(size):
    s = size / 512.0
    tiles = [  # left, top, right, bottom (in 512ths), body colour, face colour
        (96, 120, 296, 352, (236, 226, 200), (230, 90, 80)),
        (216, 96, 416, 328, (246, 238, 216), (80, 170, 90)),
        (156, 196, 356, 428, (255, 250, 236), (250, 190, 40)),
    ]
    rows = []
    for py in range(size):
        row = bytearray([0])
        y = (py + 0.5) / s
        for px in range(size):
            x = (px + 0.5) / s
            t = y / 512.0
            colour = (int(40 + 30 * t), int(110 + 40 * t), int(200 - 20 * t))
            for left, top, right, bottom, body, face in tiles:
                if rounded(x, y, left - 4, top - 4, right + 4, bottom + 12, 30):
                    colour = (60, 50, 40)
                if rounded(x, y, left, top, right, bottom, 26):
                    colour = body
                    cx, cy = (left + right) / 2, (top + bottom) / 2
                    if (x - cx) ** 2 + (y - cy) ** 2 <= 52 ** 2:
                        colour = face
            row += bytes(colour)
        rows.append(bytes(row))
    raw = zlib.compress(b"".join(rows), 9)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0)) +
            chunk(b"IDAT", raw) + chunk(b"IEND", b""))


def main():
    site = pathlib.Path(sys.argv[1])
    for size in (192, 512):
        (site / f"icon-{size}.png").write_bytes(draw(size))
    return 0


if __name__ == "__main__":
    sys.exit(main())

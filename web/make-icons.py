#!/usr/bin/env python3
"""Draws the app's icons (a locomotive on rails under a sky) as PNG files, with no image
library: the build makes them, so no picture is kept in the repository.
    make-icons.py OUT_DIR"""
import struct
import sys
import zlib
from pathlib import Path


def png(path, size, pixel):
    rows = bytearray()
    for y in range(size):
        rows.append(0)
        for x in range(size):
            rows.extend(pixel(x / size, y / size))
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b"")
    Path(path).write_bytes(data)


def scene(inset):
    """The picture in unit coordinates; `inset` shrinks the drawing into the maskable safe zone."""
    def pixel(u, v):
        x = (u - 0.5) / inset + 0.5
        y = (v - 0.5) / inset + 0.5
        sky = (int(120 + 60 * v), int(170 + 40 * v), 235)
        if y > 0.70:
            colour = (88, 150, 72)                          # grass
            if 0.74 < y < 0.77 or 0.82 < y < 0.85:
                colour = (110, 110, 118)                    # rails
        else:
            colour = sky
        if 0.22 < x < 0.80 and 0.36 < y < 0.68:
            colour = (196, 30, 36)                          # body
            if 0.28 < x < 0.44 and 0.42 < y < 0.54:
                colour = (170, 210, 240)                    # cab window
            if 0.58 < y < 0.62:
                colour = (230, 190, 40)                     # stripe
        if 0.30 < x < 0.72 and 0.30 < y < 0.36:
            colour = (70, 74, 84)                           # roof
        for cx in (0.32, 0.50, 0.70):
            if (x - cx) ** 2 + (y - 0.70) ** 2 < 0.055 ** 2:
                colour = (40, 40, 46)                       # wheels
        return colour
    return pixel


def main():
    out = Path(sys.argv[1])
    out.mkdir(parents=True, exist_ok=True)
    png(out / "icon-192.png", 192, scene(1.0))
    png(out / "icon-512.png", 512, scene(1.0))
    png(out / "icon-maskable-512.png", 512, scene(0.72))


if __name__ == "__main__":
    main()

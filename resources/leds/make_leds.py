#!/usr/bin/env python3
"""Writes the twelve LED pictures as 4-bit, 16-colour uncompressed BMP files.

Run from anywhere: python3 make_leds.py [output-dir]  (default: this folder).
The .bmp files are committed; this script only documents how they were drawn.

Colour roles (the LED recolours by them): lime is the lamp, silver around it is
the background of the unframed pictures, black draws the rims, grey and silver
the bevel, white the highlights.
"""

import os
import struct
import sys

# The usual 16-colour palette, in its usual order (RGB).
PALETTE = [
    (0x00, 0x00, 0x00), (0x80, 0x00, 0x00), (0x00, 0x80, 0x00), (0x80, 0x80, 0x00),
    (0x00, 0x00, 0x80), (0x80, 0x00, 0x80), (0x00, 0x80, 0x80), (0xC0, 0xC0, 0xC0),
    (0x80, 0x80, 0x80), (0xFF, 0x00, 0x00), (0x00, 0xFF, 0x00), (0xFF, 0xFF, 0x00),
    (0x00, 0x00, 0xFF), (0xFF, 0x00, 0xFF), (0x00, 0xFF, 0xFF), (0xFF, 0xFF, 0xFF),
]
INDEX = {'K': 0, 'S': 7, 'G': 8, 'L': 10, 'W': 15}

NSM = [
    "SSSSSSSSSSSSSSSS",
    "SSSSSKKKKKKSSSSS",
    "SSSSKWWWWWSKSSSS",
    "SSSKWWKKKKSSKSSS",
    "SSKWWKLLLLKSSKSS",
    "SKWWKWLWLLLKSGKS",
    "SKWKLLWLLLLLKGKS",
    "SKWKLWLLLLLLKGKS",
    "SKWKLLLLLLLLKGKS",
    "SKWKLLLLLLLLKGKS",
    "SKSSKLLLLLLKGGKS",
    "SSKSSKLLLLKGGKSS",
    "SSSKSSKKKKGGKSSS",
    "SSSSKGGGGGGKSSSS",
    "SSSSSKKKKKKSSSSS",
    "SSSSSSSSSSSSSSSS",
]

NLG = [
    "SSSSSSSSSSSSSSSSSSSSSS",
    "SSSSSSSSKKKKKKSSSSSSSS",
    "SSSSSSKKWWWWWWKKSSSSSS",
    "SSSSKKWWKKKKKKSSKKSSSS",
    "SSSKWWKKLLLLLLKKSSKSSS",
    "SSSKWKLLLLLLLLLLKSKSSS",
    "SSKWKLLLWWLLLLLLLKSKSS",
    "SSKWKLLWWLLLLLLLLKSKSS",
    "SKWKLLWWLLLLLLLLLLKGKS",
    "SKWKLLWLLLLLLLLLLLKGKS",
    "SKWKLLLLLLLLLLLLLLKGKS",
    "SKWKLWWLLLLLLLLLLLKGKS",
    "SKWKLWWLLLLLLLLLLLKGKS",
    "SKWKLLLLLLLLLLLLLLKGKS",
    "SSKSKLLLLLLLLLLLLKGKSS",
    "SSKSKLLLLLLLLLLLLKGKSS",
    "SSSKSKLLLLLLLLLLKGKSSS",
    "SSSKSSKKLLLLLLKKGGKSSS",
    "SSSSKKSSKKKKKKGGKKSSSS",
    "SSSSSSKKGGGGGGKKSSSSSS",
    "SSSSSSSSKKKKKKSSSSSSSS",
    "SSSSSSSSSSSSSSSSSSSSSS",
]


def rectangular(width, height, margin, highlights):
    """Nested rectangles: black rim, bevel (silver top/left, grey bottom/right),
    black rim, lime lamp with white highlight pixels."""
    rows = []
    for y in range(height):
        row = []
        for x in range(width):
            inset = min(x, y, width - 1 - x, height - 1 - y)
            if inset < margin:
                c = 'S'
            elif inset == margin or inset == margin + 2:
                c = 'K'
            elif inset == margin + 1:
                # Bottom row and right column are shadow; the top-right corner
                # belongs to the lit side, the bottom-left to the shadow.
                bottom = y == height - 1 - inset
                right = x == width - 1 - inset
                top = y == inset
                c = 'G' if bottom or (right and not top) else 'S'
            elif (x, y) in highlights:
                c = 'W'
            else:
                c = 'L'
            row.append(c)
        rows.append(''.join(row))
    return rows


def framed(rows):
    """The unframed twin with its outer ring replaced by a raised frame."""
    height, width = len(rows), len(rows[0])
    out = [list(r) for r in rows]
    for y in range(height):
        for x in range(width):
            if x in (0, width - 1) or y in (0, height - 1):
                lit = y == 0 or (x == 0 and y != height - 1)
                out[y][x] = 'W' if lit else 'G'
    return [''.join(r) for r in out]


def bmp_bytes(rows):
    height, width = len(rows), len(rows[0])
    stride = ((width * 4 + 31) // 32) * 4
    pixels = bytearray()
    for row in reversed(rows):  # bottom-up
        line = bytearray(stride)
        for x, c in enumerate(row):
            nibble = INDEX[c]
            if x % 2 == 0:
                line[x // 2] |= nibble << 4
            else:
                line[x // 2] |= nibble
        pixels += line
    palette = b''.join(struct.pack('<BBBB', b, g, r, 0) for (r, g, b) in PALETTE)
    offset = 14 + 40 + len(palette)
    info = struct.pack('<IiiHHIIiiII', 40, width, height, 1, 4, 0, len(pixels),
                       2835, 2835, 16, 0)
    header = struct.pack('<2sIHHI', b'BM', offset + len(pixels), 0, 0, offset)
    return header + info + palette + bytes(pixels)


def pictures():
    unframed = {
        'NSM': NSM,
        'NLG': NLG,
        'NSQSM': rectangular(16, 16, 1, {(6, 5), (7, 5), (8, 5), (5, 6), (6, 6), (5, 7)}),
        'NSQLG': rectangular(22, 22, 2, {(8, 6), (9, 6), (7, 7), (8, 7), (6, 8), (7, 8), (6, 9)}),
        'NVT': rectangular(16, 22, 2, {(7, 6), (8, 6), (6, 7), (7, 7), (6, 8), (6, 9)}),
        'NHZ': rectangular(22, 16, 2, {(7, 6), (8, 6), (9, 6), (6, 7), (7, 7), (6, 8)}),
    }
    result = {}
    for name, rows in unframed.items():
        assert all(len(r) == len(rows[0]) for r in rows), name
        result[name] = rows
        result['B' + name[1:]] = framed(rows)
    return result


def main():
    out_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    for name, rows in sorted(pictures().items()):
        with open(os.path.join(out_dir, name + '.bmp'), 'wb') as f:
            f.write(bmp_bytes(rows))


if __name__ == '__main__':
    main()

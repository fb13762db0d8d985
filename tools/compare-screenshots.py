#!/usr/bin/env python3
"""Compares two folders of tour screenshots (8-bit RGBA or RGB PNG files of the same names).

    tools/compare-screenshots.py BEFORE_DIR AFTER_DIR

Prints, for each file that differs, how many pixels differ and the largest difference in any
channel; the last line sums it up. Exits 1 when any file differs or is missing. Needs only
Python's standard library.
"""
import os
import struct
import sys
import zlib


def decode(path):
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(path + ": not a PNG file")
    pos, idat, width, height, channels = 8, b"", 0, 0, 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            if depth != 8 or colour not in (2, 6):
                raise ValueError(path + ": only 8-bit RGB and RGBA are read")
            channels = 4 if colour == 6 else 3
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * channels
    out = bytearray(height * stride)
    prev = bytearray(stride)
    for y in range(height):
        f = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b = prev[i]
            c = prev[i - channels] if i >= channels else 0
            if f == 1:
                line[i] = (line[i] + a) & 255
            elif f == 2:
                line[i] = (line[i] + b) & 255
            elif f == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        out[y * stride:(y + 1) * stride] = line
        prev = line
    return width, height, channels, bytes(out)


def main():
    if len(sys.argv) != 3:
        print(__doc__.strip())
        return 2
    before, after = sys.argv[1], sys.argv[2]
    names = sorted(n for n in os.listdir(before) if n.endswith(".png"))
    differ = 0
    worst = 0
    for name in names:
        other = os.path.join(after, name)
        if not os.path.exists(other):
            print(f"{name}: missing in {after}")
            differ += 1
            continue
        a, b = open(os.path.join(before, name), "rb").read(), open(other, "rb").read()
        if a == b:
            continue
        wa, ha, ca, pa = decode(os.path.join(before, name))
        wb, hb, cb, pb = decode(other)
        if (wa, ha, ca) != (wb, hb, cb):
            print(f"{name}: sizes differ ({wa}x{ha} and {wb}x{hb})")
            differ += 1
            continue
        pixels, largest = 0, 0
        for i in range(0, len(pa), ca):
            d = max(abs(pa[i + k] - pb[i + k]) for k in range(ca))
            if d:
                pixels += 1
                largest = max(largest, d)
        if pixels:
            differ += 1
            worst = max(worst, largest)
            print(f"{name}: {pixels} pixels differ ({100.0 * pixels / (wa * ha):.3f} %), by at most {largest}")
    print(f"{len(names)} screenshots, {differ} differ, largest difference in a channel {worst}")
    return 1 if differ else 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
# Draws resources/icons/zuvenika.png (256 x 256) and zuvenika-128.png (the workspace logo, 128 x 128)
# from the same shapes as resources/icons/zuvenika.svg:
# a rounded blue tile, a white "Z" stroke and a green dot. Plain Python, no imaging library.
# The PNG is committed; run this only after changing the drawing.
import math, os, struct, zlib

SIZE, SS = 256, 4
here = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

def hexrgb(h):
    return tuple(int(h[i:i + 2], 16) for i in (1, 3, 5))

TOP, BOTTOM = hexrgb("#1D4ED8"), hexrgb("#0EA5E9")
WHITE, GREEN = (255, 255, 255), hexrgb("#10B981")
Z = [(72, 76), (184, 76), (80, 180), (184, 180)]

def in_round_rect(x, y, x0=8, y0=8, x1=248, y1=248, r=56):
    cx = min(max(x, x0 + r), x1 - r)
    cy = min(max(y, y0 + r), y1 - r)
    return (x - cx) ** 2 + (y - cy) ** 2 <= r * r

def seg_dist(px, py, a, b):
    ax, ay = a; bx, by = b
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - ax - t * dx, py - ay - t * dy)

def sample(x, y):
    if not in_round_rect(x, y):
        return None
    d = math.hypot(x - 196, y - 60)
    if d <= 15:
        return GREEN
    if d <= 21:
        return WHITE
    if min(seg_dist(x, y, Z[i], Z[i + 1]) for i in range(3)) <= 13:
        return WHITE
    t = (x + y - 16) / 480.0
    return tuple(round(TOP[i] + (BOTTOM[i] - TOP[i]) * t) for i in range(3))

def draw(size):
    scale = SIZE / size
    rows = []
    for y in range(size):
        row = bytearray([0])
        for x in range(size):
            acc = [0, 0, 0]; hits = 0
            for sy in range(SS):
                for sx in range(SS):
                    c = sample((x + (sx + 0.5) / SS) * scale, (y + (sy + 0.5) / SS) * scale)
                    if c:
                        hits += 1
                        for i in range(3):
                            acc[i] += c[i]
            if hits:
                row += bytes([acc[0] // hits, acc[1] // hits, acc[2] // hits, 255 * hits // (SS * SS)])
            else:
                row += bytes(4)
        rows.append(bytes(row))
    return rows

def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

for size, name in ((SIZE, "zuvenika.png"), (128, "zuvenika-128.png")):
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)) \
        + chunk(b"IDAT", zlib.compress(b"".join(draw(size)), 9)) + chunk(b"IEND", b"")
    with open(os.path.join(here, "resources", "icons", name), "wb") as f:
        f.write(png)

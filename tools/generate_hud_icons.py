#!/usr/bin/env python3
"""The HUD's icon sprites (content/sprites/ui/Icon*.png): white shapes on a
clear ground, tinted by the image that shows them. A close cross, a help
question mark in a ring, a settings cog, the inventory bar's up and down
chevrons, the evidence counter's envelope, the free hint's light bulb and the room objects' highlight ring, drawn at 128 x 128 with 4 x 4
samples a pixel for smooth edges.

    python3 tools/generate_hud_icons.py [content]
"""
import math
import pathlib
import struct
import sys
import zlib

SIZE = 128
SAMPLES = 4


def segment_distance(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - ax - t * dx, py - ay - t * dy)


def close(x, y):
    """A cross of two thick strokes."""
    return min(segment_distance(x, y, 0.25, 0.25, 0.75, 0.75), segment_distance(x, y, 0.75, 0.25, 0.25, 0.75)) < 0.07


def ring(x, y, radius, width):
    return abs(math.hypot(x - 0.5, y - 0.5) - radius) < width


def help_mark(x, y):
    """A question mark inside a ring: an arc, a stem and a dot."""
    if ring(x, y, 0.44, 0.04):
        return True
    # The hook: the upper half-circle and its right side down to the stem.
    r = math.hypot(x - 0.5, y - 0.38)
    angle = math.atan2(y - 0.38, x - 0.5)  # y grows downwards
    if abs(r - 0.12) < 0.045 and (angle < 0.0 or angle < math.pi / 2 and x > 0.5):
        return True
    if segment_distance(x, y, 0.5, 0.5, 0.5, 0.6) < 0.045:
        return True
    return math.hypot(x - 0.5, y - 0.72) < 0.055


def cog(x, y):
    """A cog: a ring of eight teeth around a hub with a hole."""
    r = math.hypot(x - 0.5, y - 0.5)
    angle = math.atan2(y - 0.5, x - 0.5)
    tooth = math.cos(8 * angle) > 0.3
    outer = 0.42 if tooth else 0.32
    return 0.13 < r < outer


def chevron(x, y, up):
    """A thick chevron pointing up or down."""
    tip, arms = (0.34, 0.62) if up else (0.66, 0.38)
    return min(segment_distance(x, y, 0.22, arms, 0.5, tip), segment_distance(x, y, 0.5, tip, 0.78, arms)) < 0.08


def envelope(x, y):
    """An envelope: a rectangle's outline and its flap's two strokes meeting in the middle."""
    left, right, top, bottom = 0.16, 0.84, 0.26, 0.74
    width = 0.045
    inside = left - width < x < right + width and top - width < y < bottom + width
    outline = inside and (min(abs(x - left), abs(x - right)) < width or min(abs(y - top), abs(y - bottom)) < width)
    flap = min(segment_distance(x, y, left, top, 0.5, 0.54), segment_distance(x, y, 0.5, 0.54, right, top)) < width
    return outline or flap


def png(shape):
    rows = []
    for py in range(SIZE):
        row = bytearray([0])
        for px in range(SIZE):
            hits = sum(shape((px + (sx + 0.5) / SAMPLES) / SIZE, (py + (sy + 0.5) / SAMPLES) / SIZE)
                       for sx in range(SAMPLES) for sy in range(SAMPLES))
            row += bytes([255, 255, 255, round(255 * hits / (SAMPLES * SAMPLES))])
        rows.append(bytes(row))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(b"".join(rows), 9)) +
            chunk(b"IEND", b""))


def bulb(x, y):
    """A light bulb: a round glass, a neck and a screw base of two bands."""
    if math.hypot(x - 0.5, y - 0.4) < 0.26:
        return True
    if 0.38 < x < 0.62 and 0.55 < y < 0.7:
        return True
    return 0.4 < x < 0.6 and (0.72 < y < 0.77 or 0.8 < y < 0.85)


def highlight(x, y):
    """A thin ring with four short rays: drawn over a room object, it leaves the label inside readable."""
    if ring(x, y, 0.36, 0.025):
        return True
    r = math.hypot(x - 0.5, y - 0.5)
    angle = math.atan2(y - 0.5, x - 0.5)
    return 0.41 < r < 0.49 and abs(math.sin(2 * angle)) < 0.06 * 0.45 / r


ICONS = {"IconClose.png": close, "IconHelp.png": help_mark, "IconSettings.png": cog,
         "IconArrowUp.png": lambda x, y: chevron(x, y, True), "IconArrowDown.png": lambda x, y: chevron(x, y, False),
         "IconEvidence.png": envelope, "IconHint.png": bulb, "IconHighlight.png": highlight}


def main():
    content = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "content")
    for name, shape in ICONS.items():
        (content / "sprites" / "ui" / name).write_bytes(png(shape))


if __name__ == "__main__":
    main()

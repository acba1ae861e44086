#!/usr/bin/env python3
# Usage: scripts/make-icon.py data/icons
# Draws Kestrow's desktop icon, the board corner of the window icon with a black and a white
# stone, as kestrow.svg and as kestrow-N.png for the hicolor sizes. One list of shapes is written
# both ways; the PNGs are rendered here (4 x 4 samples a pixel), so nothing beyond Python is needed.
import math, os, struct, sys, zlib

UNIT = 24.0  # the drawing is laid out on a 24 x 24 grid
SIZES = [16, 22, 24, 32, 48, 64, 128, 256]
WOOD_LIGHT = (0xE9, 0xC2, 0x7E)
WOOD_DARK = (0xD4, 0xA4, 0x5A)
WOOD_EDGE = (0x8A, 0x62, 0x2A)
LINE = (0x46, 0x32, 0x14)
BOARD = (1.0, 1.0, 22.0, 22.0, 1.5)  # left, top, width, height, corner radius
LINES = 4
STONES = [((9.25, 9.25), 3.6, True), ((14.75, 14.75), 3.6, False)]


def mix(a, b, t):
    t = min(max(t, 0.0), 1.0)
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


def grid_lines():
    left, top, width, height, _ = BOARD
    step = width / LINES
    for i in range(LINES):
        at = left + step / 2 + i * step
        yield (at, top + step / 2, at, top + height - step / 2)
        yield (left + step / 2, at, left + width - step / 2, at)


def stone_colours(black):
    # (highlight, body, outline) of a stone lit from the top left
    if black:
        return (110, 110, 110), (10, 10, 10), (0, 0, 0)
    return (255, 255, 255), (200, 200, 196), (90, 90, 90)


def inside_rounded(x, y, left, top, width, height, radius):
    cx = min(max(x, left + radius), left + width - radius)
    cy = min(max(y, top + radius), top + height - radius)
    return (x - cx) ** 2 + (y - cy) ** 2 <= radius * radius


def sample(x, y):
    """Colour (r, g, b) of the icon at (x, y) in grid units, or None where it is transparent."""
    for (cx, cy), radius, black in STONES:
        d = math.hypot(x - cx, y - cy)
        if d <= radius + 0.4:
            light, body, outline = stone_colours(black)
            if d > radius - 0.4:
                return outline
            hx, hy = cx - radius / 3, cy - radius / 3
            return mix(light, body, math.hypot(x - hx, y - hy) / (radius * 1.4))
    left, top, width, height, radius = BOARD
    if not inside_rounded(x, y, left, top, width, height, radius):
        return None
    if not inside_rounded(x, y, left + 0.5, top + 0.5, width - 1, height - 1, radius - 0.5):
        return WOOD_EDGE
    for x1, y1, x2, y2 in grid_lines():
        if (x1 == x2 and abs(x - x1) <= 0.4 and y1 - 0.4 <= y <= y2 + 0.4) or (
                y1 == y2 and abs(y - y1) <= 0.4 and x1 - 0.4 <= x <= x2 + 0.4):
            return LINE
    return mix(WOOD_LIGHT, WOOD_DARK, ((x - left) + (y - top)) / (width + height))


def render_png(size, samples=4):
    rows = []
    scale = UNIT / size
    for py in range(size):
        row = bytearray([0])  # PNG filter type: none
        for px in range(size):
            r = g = b = a = 0.0
            for sy in range(samples):
                for sx in range(samples):
                    colour = sample((px + (sx + 0.5) / samples) * scale,
                                    (py + (sy + 0.5) / samples) * scale)
                    if colour is not None:
                        r += colour[0]; g += colour[1]; b += colour[2]; a += 1
            if a:
                row += bytes([round(r / a), round(g / a), round(b / a),
                              round(255 * a / samples ** 2)])
            else:
                row += bytes(4)
        rows.append(bytes(row))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)  # 8-bit RGBA
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(b"".join(rows), 9)) + chunk(b"IEND", b""))


def hex_colour(c):
    return "#%02x%02x%02x" % tuple(round(v) for v in c)


def render_svg():
    left, top, width, height, radius = BOARD
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           '<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 24 24">',
           '<title>Kestrow</title>',
           '<defs>',
           '<linearGradient id="wood" x1="0" y1="0" x2="1" y2="1">'
           f'<stop offset="0" stop-color="{hex_colour(WOOD_LIGHT)}"/>'
           f'<stop offset="1" stop-color="{hex_colour(WOOD_DARK)}"/></linearGradient>']
    for index, ((cx, cy), r, black) in enumerate(STONES):
        light, body, _ = stone_colours(black)
        out.append(f'<radialGradient id="stone{index}" gradientUnits="userSpaceOnUse" '
                   f'cx="{cx - r / 3:g}" cy="{cy - r / 3:g}" r="{r * 1.4:g}">'
                   f'<stop offset="0" stop-color="{hex_colour(light)}"/>'
                   f'<stop offset="1" stop-color="{hex_colour(body)}"/></radialGradient>')
    out.append('</defs>')
    out.append(f'<rect x="{left + 0.5:g}" y="{top + 0.5:g}" width="{width - 1:g}" '
               f'height="{height - 1:g}" rx="{radius:g}" fill="url(#wood)" '
               f'stroke="{hex_colour(WOOD_EDGE)}" stroke-width="1"/>')
    for x1, y1, x2, y2 in grid_lines():
        out.append(f'<line x1="{x1:g}" y1="{y1:g}" x2="{x2:g}" y2="{y2:g}" '
                   f'stroke="{hex_colour(LINE)}" stroke-width="0.8" stroke-linecap="square"/>')
    for index, ((cx, cy), r, black) in enumerate(STONES):
        outline = stone_colours(black)[2]
        out.append(f'<circle cx="{cx:g}" cy="{cy:g}" r="{r:g}" fill="url(#stone{index})" '
                   f'stroke="{hex_colour(outline)}" stroke-width="0.8"/>')
    out.append('</svg>')
    return "\n".join(out) + "\n"


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: make-icon.py FOLDER")
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "kestrow.svg"), "w", encoding="utf-8") as f:
        f.write(render_svg())
    for size in SIZES:
        with open(os.path.join(folder, f"kestrow-{size}.png"), "wb") as f:
            f.write(render_png(size))


if __name__ == "__main__":
    main()

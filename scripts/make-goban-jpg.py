#!/usr/bin/env python3
# Usage: scripts/make-goban-jpg.py > wood.ppm && /usr/bin/convert wood.ppm -quality 88 data/Goban.jpg
# Generates a straight-grained kaya-like wood texture as a PPM.
import math, random, sys
random.seed(1154)
W = H = 640
def smooth_noise(gw, gh):
    grid = [[random.random() for _ in range(gw + 2)] for _ in range(gh + 2)]
    def f(u, v):
        i, j = int(u), int(v)
        fu, fv = u - i, v - j
        i %= gw; j %= gh
        fu = fu * fu * (3 - 2 * fu); fv = fv * fv * (3 - 2 * fv)
        a = grid[j][i] + (grid[j][i + 1] - grid[j][i]) * fu
        b = grid[j + 1][i] + (grid[j + 1][i + 1] - grid[j + 1][i]) * fu
        return a + (b - a) * fv
    return f
warp = smooth_noise(8, 8)
warp2 = smooth_noise(20, 6)
fib = smooth_noise(200, 12)
# grain profile along x: bands of varying width
profile = []
x = 0.0
while len(profile) < W * 2 + 200:
    width = random.uniform(3, 22)
    dark = random.uniform(0.15, 1.0) ** 1.5
    n = max(2, int(width))
    for k in range(n):
        t = k / n
        # sharp late-wood edge, soft early wood
        profile.append(dark * (t ** 3.5))
def prof(xx):
    i = int(xx) % len(profile)
    j = (i + 1) % len(profile)
    fr = xx - int(xx)
    return profile[i] * (1 - fr) + profile[j] * fr
light = (234, 192, 120)
darkc = (186, 128, 60)
out = bytearray()
for y in range(H):
    for x in range(W):
        u = x / W; v = y / H
        wx = x + 22 * (warp(u * 3, v * 1.6) - 0.5) + 3 * (warp2(u * 19, v * 4) - 0.5) + 200
        s = prof(wx)
        f = fib(wx / W * 199, v * 11)
        tone = warp2((wx / W) * 17 % 19, 2.5)
        t = 0.42 * s + 0.22 * (f - 0.5) + 0.35 * (tone - 0.5) + 0.05 * (warp(v * 5, u * 5) - 0.5) + 0.05
        t = min(max(t, 0.0), 1.0)
        px = [int(light[c] + (darkc[c] - light[c]) * t) for c in range(3)]
        out += bytes(px)
sys.stdout.buffer.write(b"P6 %d %d 255\n" % (W, H) + bytes(out))

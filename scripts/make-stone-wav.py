#!/usr/bin/env python3
# Usage: scripts/make-stone-wav.py (writes data/Stone1.Wav; run from the source folder)
# Synthesises the click of a stone put on a wooden board: a short noise burst and a few
# quickly damped resonances.
import math, random, struct, wave
random.seed(7)
rate = 22050
n = int(rate * 0.12)
samples = []
lp = 0.0
for i in range(n):
    t = i / rate
    noise = random.uniform(-1, 1)
    lp += 0.45 * (noise - lp)
    burst = lp * math.exp(-t / 0.0025)
    ring = (0.55 * math.sin(2 * math.pi * 2350 * t) * math.exp(-t / 0.009)
            + 0.35 * math.sin(2 * math.pi * 3720 * t + 0.7) * math.exp(-t / 0.006)
            + 0.30 * math.sin(2 * math.pi * 1180 * t + 1.3) * math.exp(-t / 0.014)
            + 0.25 * math.sin(2 * math.pi * 420 * t) * math.exp(-t / 0.02))
    attack = min(1.0, t / 0.0004)
    samples.append(attack * (0.9 * burst + ring))
peak = max(abs(s) for s in samples)
with wave.open('data/Stone1.Wav', 'wb') as w:
    w.setnchannels(1)
    w.setsampwidth(2)
    w.setframerate(rate)
    w.writeframes(b''.join(struct.pack('<h', int(s / peak * 0.8 * 32767)) for s in samples))

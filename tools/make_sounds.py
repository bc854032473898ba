#!/usr/bin/env python3
"""Writes the small generated sound clips under assets/sounds/.

The clips stand in until real sounds exist, so that the window has something
to hear: a UI click, a hit, a coin and a short music loop. The output is the
same on every run (fixed seed), so regenerating does not churn the repository.

    python3 tools/make_sounds.py            # writes into assets/sounds/
    python3 tools/make_sounds.py --out DIR  # somewhere else
"""

import argparse
import math
import os
import random
import struct
import wave

RATE = 22050


def envelope(i, n, attack, release):
    """A linear attack and release envelope over n samples."""
    a = max(1, int(attack * RATE))
    r = max(1, int(release * RATE))
    if i < a:
        return i / a
    if i > n - r:
        return max(0.0, (n - i) / r)
    return 1.0


def click():
    n = int(0.04 * RATE)
    out = []
    for i in range(n):
        t = i / RATE
        decay = math.exp(-t * 120)
        out.append(0.6 * decay * math.sin(2 * math.pi * 1800 * t))
    return out


def hit():
    rng = random.Random(7)
    n = int(0.14 * RATE)
    out = []
    low = 0.0
    for i in range(n):
        t = i / RATE
        noise = rng.uniform(-1, 1)
        low += (noise - low) * 0.25  # a one-pole low-pass takes the hiss off
        thump = math.sin(2 * math.pi * (140 - 300 * t) * t)
        out.append((0.5 * low + 0.5 * thump) * math.exp(-t * 28))
    return out


def coin():
    notes = [(988.0, 0.07), (1319.0, 0.18)]
    out = []
    for freq, length in notes:
        n = int(length * RATE)
        for i in range(n):
            t = i / RATE
            tone = math.sin(2 * math.pi * freq * t) + 0.3 * math.sin(2 * math.pi * 2 * freq * t)
            out.append(0.35 * tone * envelope(i, n, 0.003, 0.04) * math.exp(-t * 6))
    return out


def music_loop():
    """Four bars of a calm arpeggio over a bass line; ends where it starts."""
    beat = 0.25
    chords = [
        (220.00, [440.00, 523.25, 659.25]),  # A minor
        (174.61, [349.23, 440.00, 523.25]),  # F major
        (261.63, [523.25, 659.25, 783.99]),  # C major
        (196.00, [392.00, 493.88, 587.33]),  # G major
    ]
    out = []
    for bar, (bass, arp) in enumerate(chords):
        pattern = arp + [arp[1]]
        bar_start = len(out)
        for step in range(4):
            freq = pattern[step]
            # Beats start on rounded sample boundaries, so the loop is exactly 4 s long.
            k = bar * 4 + step
            n = int((k + 1) * beat * RATE + 0.5) - int(k * beat * RATE + 0.5)
            for i in range(n):
                t = i / RATE
                bar_t = (len(out) - bar_start) / RATE
                lead = math.sin(2 * math.pi * freq * t) * math.exp(-t * 5)
                low = math.sin(2 * math.pi * bass * bar_t) * 0.5
                out.append(0.22 * (lead + low) * envelope(i, n, 0.004, 0.01))
    return out


CLIPS = {
    "click": click,
    "hit": hit,
    "coin": coin,
    "music_loop": music_loop,
}


def write(path, samples):
    frames = b"".join(struct.pack("<h", int(max(-1.0, min(1.0, s)) * 32767)) for s in samples)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--out", default=os.path.join(here, "..", "assets", "sounds"))
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    for name, make in CLIPS.items():
        samples = make()
        path = os.path.join(args.out, name + ".wav")
        write(path, samples)
        print(f"{path}: {len(samples) / RATE:.3f} s")


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes stage4_wukong.script: a scripted run of stage 4 with Wukong alone in
the lineup, for `lanewarden --headless --battle 4 --level normal --seed 3
--script stage4_wukong.script --frames 6000` after `store set-string
HeroesUsed '[8]'` and `store set-int HeroLevelwukong 15` (and his three
intrinsics unlocked).

Wukong flies in from the hero start to his post; an archer tower and a
barracks hold the road, and every 10 s the coming wave is called early. He is dragged a long way (a flight) and back a short
one (a walk), then his skill is tapped: he turns into the Gorilla, fights the
first waves and turns back after his skill time once he stands still.

    tools/scripts/make_stage4_wukong.py > tools/scripts/stage4_wukong.script
"""
from scriptgen import ARCHER, PORTRAIT, SKILL, TROOPER, builds, call_wave, drag, write

FIRST = [(1, TROOPER), (2, ARCHER)]
FAR = [4.0, -1.5]
NEAR = [2.5, -1.5]


def main():
    print("# Stage 4 with Wukong alone (written by make_stage4_wukong.py): a barracks and an")
    print("# archer; the waves called every 10 s; Wukong flies to %s, walks to %s, and taps" % (FAR, NEAR))
    print("# his skill at frame 900.")
    events = [(120, builds(FIRST)),
              (300, [drag(PORTRAIT, FAR)]),
              (600, [drag(PORTRAIT, NEAR)]),
              (900, [{"tap": SKILL}])]
    for frame in range(200, 6001, 600):
        events.append((frame, call_wave()))
    write(events)


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes stage7_lesson.script: stage 7 of normal mode with its opening
scene followed as a player would, for

    lanewarden --headless --battle 7 --level normal --seed 3 --script stage7_lesson.script --events

The dragon's bubble shows at the battle's start, with a free turret on
"TowerPoint (1)" and no wave until it is read: the first tap shows its
whole text, the second closes it. Then the stage's normal run
(stage7_normal.script) plays on; its taps on the point that holds the free
turret find an upgrade ring instead of a build ring and are refused.

    tools/scripts/make_stage7_lesson.py > tools/scripts/stage7_lesson.script
"""
import os

HERE = os.path.dirname(os.path.abspath(__file__))
BUBBLE = "GamePlay/HUD/Tutorial/BubbleDragon"
# The bubble shows in the battle's first frames, before the run's first step (frame 120).
BUBBLE_FRAME = 30


def main():
    print("# Stage 7 with its dragon's scene (written by make_stage7_lesson.py): the bubble")
    print("# tapped twice once it shows, then the steps of stage7_normal.script.")
    print('{"frame": %d, "tap": "%s"}' % (BUBBLE_FRAME, BUBBLE))
    print('{"tap": "%s"}' % BUBBLE)
    for line in open(os.path.join(HERE, "stage7_normal.script")):
        line = line.strip()
        if line and not line.startswith("#"):
            print(line)


if __name__ == "__main__":
    main()

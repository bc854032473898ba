#!/usr/bin/env python3
"""Writes stage1_mixed_screenshot.script: stage 1 with the lineup set to the
turret, the wizard and the electric tower, for a picture of their shots in
one fight: shells in flight and their bursts, wizard balls and a lightning
chain between enemies:

    lanewarden --data-dir DIR store set-string TowersUsed "[3,2,5]"
    lanewarden --headless --battle 1 --script stage1_mixed_screenshot.script \\
        --frames N --screenshot F.png --data-dir DIR

Turrets on points 4 and 6 at the start; then every 10 s a wizard on 7 and
an electric tower on 5 while the gold lasts, and the four raised in turn,
each round closed by a tap on open ground (which closes the ring).

    tools/scripts/make_stage1_mixed_screenshot.py > tools/scripts/stage1_mixed_screenshot.script
"""
from scriptgen import builds, upgrades, write

# The lineup [3,2,5] puts the three kinds on the build ring in that order.
TURRET = "GamePlay/Towers/Rings/BuildRing/Ring/Button1"
WIZARD = "GamePlay/Towers/Rings/BuildRing/Ring/Button2"
ELECTRIC = "GamePlay/Towers/Rings/BuildRing/Ring/Button3"
FIRST = [(4, TURRET), (6, TURRET)]
LATER = [(7, WIZARD), (5, ELECTRIC)]
ROUNDS = range(1200, 18001, 600)
OPEN_GROUND = {"tapWorld": [2, 6]}


def main():
    print("# Stage 1 for a picture of turrets, a wizard and an electric tower in one fight")
    print("# (written by make_stage1_mixed_screenshot.py, lineup [3,2,5]): turrets on 4 and 6,")
    print("# then every 10 s a wizard on 7 and an electric tower on 5, all four raised while")
    print("# the gold lasts, each round closed by a tap on open ground.")
    events = [(120, builds(FIRST) + [OPEN_GROUND])]
    for frame in ROUNDS:
        events.append((frame, builds(LATER) + upgrades([p for p, _ in FIRST + LATER]) + [OPEN_GROUND]))
    write(events)


if __name__ == "__main__":
    main()

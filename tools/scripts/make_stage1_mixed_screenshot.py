#!/usr/bin/env python3
"""Writes stage1_mixed_screenshot.script: stage 1 with the lineup set to the
turret, the wizard and the electric tower, for a picture of their shots in
one fight: shells in flight and their bursts, wizard balls and a lightning
chain between enemies:

    lanewarden --data-dir DIR store set-string TowersUsed "[3,2,5]"
    lanewarden --headless --battle 1 --script stage1_mixed_screenshot.script \\
        --seed 3 --frames 16116 --screenshot F.png --data-dir DIR

A wizard on point 4 and an electric tower on 2, beside the bend the enemies
walk round, at the start; then every 10 s turrets on 5 and 3 while the gold
lasts, and the four raised in turn, each round closed by a tap on open
ground (which closes the ring). Frame 16116 catches the fourth wave at the
bend: a shell in flight, burning enemies, a wizard ball and the electric
tower's lightning.

    tools/scripts/make_stage1_mixed_screenshot.py > tools/scripts/stage1_mixed_screenshot.script
"""
from scriptgen import builds, upgrades, write

# The lineup [3,2,5] puts the three kinds on the build ring in that order.
TURRET = "GamePlay/Towers/Rings/BuildRing/Ring/Button1"
WIZARD = "GamePlay/Towers/Rings/BuildRing/Ring/Button2"
ELECTRIC = "GamePlay/Towers/Rings/BuildRing/Ring/Button3"
FIRST = [(4, WIZARD), (2, ELECTRIC)]
LATER = [(5, TURRET), (3, TURRET)]
ROUNDS = range(1200, 18001, 600)
OPEN_GROUND = {"tapWorld": [2, 6]}


def main():
    print("# Stage 1 for a picture of turrets, a wizard and an electric tower in one fight")
    print("# (written by make_stage1_mixed_screenshot.py, lineup [3,2,5]): a wizard on 4 and an")
    print("# electric tower on 2, then every 10 s turrets on 5 and 3, all four raised while the")
    print("# gold lasts, each round closed by a tap on open ground.")
    events = [(120, builds(FIRST) + [OPEN_GROUND])]
    for frame in ROUNDS:
        events.append((frame, builds(LATER) + upgrades([p for p, _ in FIRST + LATER]) + [OPEN_GROUND]))
    write(events)


if __name__ == "__main__":
    main()

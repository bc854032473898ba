#!/usr/bin/env python3
"""Writes stage1_turrets.script: a scripted run of stage 1 that builds and
upgrades turrets only, for `lanewarden --headless --battle 1 --script` with
the lineup set to the turret alone (`lanewarden store set-string TowersUsed
'[3]'`, so that the turret is the build ring's first button).

Two turrets go up at the start (a turret costs 140 of the 300 gold); then
every 10 s a round taps each free point of the build list and each point of
the upgrade list (the first upgrade button, twice). A tap the gold does not
cover is refused and costs nothing, so the rounds spend the gold as it
comes in; upgrades stop at level 3, where the ring offers the branches.

    tools/scripts/make_stage1_turrets.py > tools/scripts/stage1_turrets.script
"""
from scriptgen import builds, upgrades, write

# The lineup holds the turret alone.
TURRET = "GamePlay/Towers/Rings/BuildRing/Ring/Button1"
FIRST = [4, 6]
LATER = [7, 5, 3, 2]
UPGRADES = [4, 6, 7, 5, 3, 2]
START_FRAME = 120
ROUNDS = range(3000, 24001, 600)


def main():
    print("# Stage 1 with turrets only (written by make_stage1_turrets.py, lineup [3]):")
    print("# turrets on points %s at the start, then every 10 s a round that builds on" % FIRST)
    print("# %s and upgrades %s while the gold lasts; a refused tap costs nothing." % (LATER, UPGRADES))
    events = [(START_FRAME, builds([(point, TURRET) for point in FIRST]))]
    for frame in ROUNDS:
        events.append((frame, builds([(point, TURRET) for point in LATER]) + upgrades(UPGRADES)))
    write(events)


if __name__ == "__main__":
    main()

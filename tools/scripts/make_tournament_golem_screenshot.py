#!/usr/bin/env python3
"""Writes tournament_golem_screenshot.script: the tournament battle with the
lineup golem tower, archer tower, the golem tower's four skills and Clara's
item, for a picture of a walking golem with its orc golem and Clara just
landed from the item bar:

    lanewarden --data-dir DIR store set-string TowersUsed "[4, 1]"
    lanewarden --data-dir DIR store set-int TowerSkillLevelgolem 4
    lanewarden --data-dir DIR store set-string ItemsUsed "[5]"
    lanewarden --data-dir DIR store set-int QuantityItemomen_clara 3
    lanewarden --headless --mode tournament --battle 1 --seed 3 --frames 1600 \\
        --script tournament_golem_screenshot.script --screenshot F.png --data-dir DIR

Golem towers go up at the start; point 5 is raised to level 3 and takes
branch 2 at 20 s, so its ice golem and orc golem walk to the rally flag;
Andor is sent aside and at 25 s Clara is dragged onto the road beside them. Frame 1600 shows the
two golems at the flag and Clara fighting, with rocks from the other golem
towers in flight.

    tools/scripts/make_tournament_golem_screenshot.py > tools/scripts/tournament_golem_screenshot.script
"""
from scriptgen import BRANCH2, FIRST_KIND, ITEM, PORTRAIT, branch_taps, builds, drag, upgrades, write

ICE = 5
FIRST = [ICE, 6, 8, 9, 4, 3]
DROP_AT = [-4.0, -1.0]
# Andor steps aside, so that the golems stand clear in the picture.
ANDOR_TO = [3.0, -4.5]


def main():
    print("# Tournament stage 1 picture (written by make_tournament_golem_screenshot.py, lineup")
    print("# [4, 1], items [5]): golem towers on %s; point %d releases its ice golem at 20 s," % (FIRST, ICE))
    print("# Clara dropped at %s at 25 s; frame 1600 shows them." % DROP_AT)
    events = [(120, builds([(point, FIRST_KIND) for point in FIRST]))]
    for frame in (900, 1200):
        events.append((frame, upgrades([ICE]) + branch_taps(ICE, BRANCH2) + [{"tapWorld": [2, 6]}]))
    events.append((1300, [drag(PORTRAIT, ANDOR_TO)]))
    events.append((1500, [drag(ITEM, DROP_AT)]))
    write(events)


if __name__ == "__main__":
    main()

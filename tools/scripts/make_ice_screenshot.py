#!/usr/bin/env python3
"""Writes ice_screenshot.script: the tournament battle (3000 gold) with ice
towers alone and every ice skill bought, three of them raised at once beside
the road the first enemies take, one into each branch, so that a screenshot
shows frozen enemies, a snowman beside them and the skills' tornadoes
(frame 560 with seed 3: frozen enemies at the entry, a tornado on the road, a
snowman beside Andor and a snowball unit):

    lanewarden --data-dir DIR store set-string TowersUsed "[6]"
    lanewarden --data-dir DIR store set-int TowerSkillLevelice 4
    lanewarden --headless --mode tournament --battle 1 --script ice_screenshot.script \\
        --frames 560 --screenshot F.png --data-dir DIR

    tools/scripts/make_ice_screenshot.py > tools/scripts/ice_screenshot.script
"""
from scriptgen import BRANCH1, BRANCH2, FIRST_KIND, branch_taps, builds, upgrades, write

POINTS = [5, 3, 1]


def main():
    print("# Ice towers raised at once on points %s of the tournament map, the first into" % POINTS)
    print("# branch 2 and the second into branch 1 (written by make_ice_screenshot.py), for a")
    print("# screenshot of frozen enemies, a snowman and tornadoes.")
    events = [(60, builds([(point, FIRST_KIND) for point in POINTS]))]
    # A build or an upgrade takes a second here: one step per point a second apart.
    events.append((140, upgrades(POINTS)))
    events.append((220, upgrades(POINTS)))
    events.append((300, branch_taps(POINTS[0], BRANCH2) + branch_taps(POINTS[1], BRANCH1)))
    # A tap on open ground closes the ring.
    events.append((380, [{"tapWorld": [6, -6]}]))
    write(events)


if __name__ == "__main__":
    main()

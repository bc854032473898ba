#!/usr/bin/env python3
"""Writes electric_screenshot.script: the tournament battle (3000 gold) with
electric towers alone, three of them raised to level 3 at once beside the
road the first enemies take, so that a screenshot shows their chains
jumping between enemies:

    lanewarden --data-dir DIR store set-string TowersUsed "[5]"
    lanewarden --headless --mode tournament --battle 1 --script electric_screenshot.script \\
        --frames 420 --screenshot F.png --data-dir DIR

    tools/scripts/make_electric_screenshot.py > tools/scripts/electric_screenshot.script
"""
from scriptgen import FIRST_KIND, builds, upgrades, write

POINTS = [1, 5, 3]


def main():
    print("# Electric towers raised to level 3 at once on points %s of the tournament map" % POINTS)
    print("# (written by make_electric_screenshot.py), for a screenshot of their chains.")
    events = [(60, builds([(point, FIRST_KIND) for point in POINTS]))]
    # A build or an upgrade takes a second here: one step per point a second apart.
    events.append((140, upgrades(POINTS)))
    events.append((220, upgrades(POINTS)))
    # A tap on open ground closes the ring.
    events.append((290, [{"tapWorld": [6, -6]}]))
    write(events)


if __name__ == "__main__":
    main()

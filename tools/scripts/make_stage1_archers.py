#!/usr/bin/env python3
"""Writes stage1_archers.script: a scripted run of stage 1 that builds and
upgrades archer towers only, for `lanewarden --headless --battle 1 --script`.

Three archers go up at the start; then every 10 s a round taps each free
point of the build list (build ring: the archer's button, tapped twice to
select and build) and each point of the upgrade list (upgrade ring: the
first upgrade button, twice). A tap the gold does not cover is refused and
costs nothing, so the rounds spend the gold as it comes in.

    tools/scripts/make_stage1_archers.py > tools/scripts/stage1_archers.script
"""
from scriptgen import ARCHER, builds, upgrades, write

FIRST = [4, 6, 7]
LATER = [5, 3, 2]
UPGRADES = [6, 4, 7, 5, 3, 2]
START_FRAME = 120
ROUNDS = range(3000, 30001, 600)


def main():
    print("# Stage 1 with archers only (written by make_stage1_archers.py): archers on")
    print("# points %s at the start, then every 10 s a round that builds on %s and" % (FIRST, LATER))
    print("# upgrades %s while the gold lasts; a refused tap costs nothing." % UPGRADES)
    events = [(START_FRAME, builds([(point, ARCHER) for point in FIRST]))]
    for frame in ROUNDS:
        events.append((frame, builds([(point, ARCHER) for point in LATER]) + upgrades(UPGRADES)))
    write(events)


if __name__ == "__main__":
    main()

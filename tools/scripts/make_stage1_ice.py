#!/usr/bin/env python3
"""Writes stage1_ice.script: a scripted run of stage 1 that builds and
upgrades ice towers only, for

    lanewarden --data-dir DIR store set-string TowersUsed "[6]"
    lanewarden --headless --battle 1 --script stage1_ice.script --data-dir DIR

With the lineup of the ice tower alone its button is the build ring's
first. Two towers go up at the start; then every 10 s a round taps each
free point of the build list and each point of the upgrade list. A tap the
gold does not cover is refused and costs nothing, so the rounds spend the
gold as it comes in.

    tools/scripts/make_stage1_ice.py > tools/scripts/stage1_ice.script
"""
from scriptgen import one_kind_rounds, write

FIRST = [4, 6]
LATER = [7, 5, 3, 2]
UPGRADES = [6, 4, 7, 5, 3, 2]
START_FRAME = 120
ROUNDS = range(1800, 30001, 600)


def main():
    print("# Stage 1 with ice towers only (written by make_stage1_ice.py): ice")
    print("# towers on points %s at the start, then every 10 s a round that builds on %s" % (FIRST, LATER))
    print("# and upgrades %s while the gold lasts; a refused tap costs nothing." % UPGRADES)
    write(one_kind_rounds(FIRST, LATER, UPGRADES, START_FRAME, ROUNDS))


if __name__ == "__main__":
    main()

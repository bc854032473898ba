#!/usr/bin/env python3
"""Writes stage1_wizards.script: a scripted run of stage 1 that builds and
upgrades wizard towers only, for

    lanewarden --data-dir DIR store set-string TowersUsed "[2]"
    lanewarden --headless --battle 1 --script stage1_wizards.script --data-dir DIR

With the lineup holding the wizard alone, it is the build ring's first
button. Two wizards go up at the start; then every 10 s a round taps each
free point of the build list and each point of the upgrade list (the first
upgrade button, twice). A tap the gold does not cover is refused and costs
nothing, so the rounds spend the gold as it comes in.

    tools/scripts/make_stage1_wizards.py > tools/scripts/stage1_wizards.script
"""
from scriptgen import one_kind_rounds, write

FIRST = [4, 6]
LATER = [7, 5, 3, 2]
UPGRADES = [6, 4, 7, 5, 3, 2]
START_FRAME = 120
ROUNDS = range(1200, 30001, 600)


def main():
    print("# Stage 1 with wizards only (written by make_stage1_wizards.py): wizards on")
    print("# points %s at the start, then every 10 s a round that builds on %s and" % (FIRST, LATER))
    print("# upgrades %s while the gold lasts; a refused tap costs nothing." % UPGRADES)
    write(one_kind_rounds(FIRST, LATER, UPGRADES, START_FRAME, ROUNDS))


if __name__ == "__main__":
    main()

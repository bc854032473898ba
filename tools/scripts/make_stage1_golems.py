#!/usr/bin/env python3
"""Writes stage1_golems.script: a scripted run of stage 1 that builds and
upgrades golem towers only, for

    lanewarden --data-dir DIR store set-string TowersUsed "[4]"
    lanewarden --headless --battle 1 --script stage1_golems.script --data-dir DIR

With the lineup of the golem tower alone its button is the build ring's
first. One tower goes up at the start (160 of the 300 gold); then every
10 s a round taps each free point of the build list and each point of the
upgrade list. A tap the gold does not cover is refused and costs nothing;
upgrades stop at level 3, where the ring offers the branches, so every
golem stays a stone thrower.

    tools/scripts/make_stage1_golems.py > tools/scripts/stage1_golems.script
"""
from scriptgen import one_kind_rounds, write

FIRST = [4, 6]
LATER = [7, 5, 3, 2]
UPGRADES = [4, 6, 7, 5, 3, 2]
START_FRAME = 120
ROUNDS = range(1800, 30001, 600)


def main():
    print("# Stage 1 with golem towers only (written by make_stage1_golems.py): golem")
    print("# towers on points %s at the start, then every 10 s a round that builds on %s" % (FIRST, LATER))
    print("# and upgrades %s while the gold lasts; a refused tap costs nothing." % UPGRADES)
    write(one_kind_rounds(FIRST, LATER, UPGRADES, START_FRAME, ROUNDS))


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes stage1_aliens.script: a scripted run of stage 1 that builds alien
towers only, for

    lanewarden --data-dir DIR store set-string TowersUsed "[7]"
    lanewarden --headless --battle 1 --script stage1_aliens.script --data-dir DIR

With the lineup of the alien tower alone its button is the build ring's
first. Two towers go up at the start; then every 10 s a round taps each
free point of the build list. A tap the gold does not cover is refused and
costs nothing, so the rounds spend the gold as it comes in. The run builds
and never upgrades: on a soldier tower's point the upgrade ring's rally-flag
button lies over the first upgrade button, so a scripted upgrade tap would
press the flag button instead.

    tools/scripts/make_stage1_aliens.py > tools/scripts/stage1_aliens.script
"""
from scriptgen import one_kind_rounds, write

FIRST = [4, 6]
LATER = [7, 5, 3, 2]
START_FRAME = 120
ROUNDS = range(1800, 30001, 600)


def main():
    print("# Stage 1 with alien towers only (written by make_stage1_aliens.py): alien")
    print("# towers on points %s at the start, then every 10 s a round that builds on %s" % (FIRST, LATER))
    print("# while the gold lasts; a refused tap costs nothing.")
    write(one_kind_rounds(FIRST, LATER, [], START_FRAME, ROUNDS))


if __name__ == "__main__":
    main()

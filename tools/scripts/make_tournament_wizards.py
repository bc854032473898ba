#!/usr/bin/env python3
"""Writes tournament_wizards.script: a scripted run of the tournament battle
(3000 gold at the start) with wizard towers only, that takes one wizard to
the last node of branch 2 (the healing ring, hurting enemies at the last
node), one to the last node of branch 1 (ghosts, then chickens) and stacks
a second wizard on a third point (the speed buff), for

    lanewarden --data-dir DIR store set-string TowersUsed "[2]"
    lanewarden --headless --mode tournament --battle 1 --seed 2 --script tournament_wizards.script --data-dir DIR

With the lineup holding the wizard alone, it is the build ring's first
button. Every 10 s a round sends Andor into the branch-2 tower's healing
ring, then, on the branch-2 tower first and the branch-1 tower next, taps
the first upgrade button twice (select, then buy) and then selects it again
and taps the branch button twice (select, then buy); a tap the gold does not
cover, or a button the level does not offer, does nothing. No other tower
is built, so that the gold goes to the branches.

    tools/scripts/make_tournament_wizards.py > tools/scripts/tournament_wizards.script
"""
from scriptgen import ADD, BRANCH1, BRANCH2, FIRST_KIND, POINT, PORTRAIT, UPGRADE, branch_taps, builds, drag, taps, write

BRANCH1_POINT = 8
# The point nearest the road, so that enemies walk through its healing ring.
BRANCH2_POINT = 7
STACK_POINT = 9
# Where Andor is sent every round: on the road within the branch-2 tower's
# healing ring, so that the ring has a hurt ally to heal.
HOLD = [3.0, -0.75]
START_FRAME = 120
STACK_FRAME = 240
ROUNDS = range(600, 12001, 600)


def main():
    print("# The tournament battle with wizards only (written by make_tournament_wizards.py): wizards")
    print("# on points %s, point %d taken into branch 2 and point %d into branch 1, a second" %
          ([BRANCH1_POINT, BRANCH2_POINT, STACK_POINT], BRANCH2_POINT, BRANCH1_POINT))
    print("# wizard stacked on point %d; upgrades every 10 s while the gold lasts, Andor sent" % STACK_POINT)
    print("# to %s in the branch-2 tower's healing ring every round." % HOLD)
    first = [BRANCH1_POINT, BRANCH2_POINT, STACK_POINT]
    events = [(START_FRAME, builds([(point, FIRST_KIND) for point in first]))]
    events.append((STACK_FRAME, [{"tap": POINT % STACK_POINT}, {"tap": ADD}, {"tap": FIRST_KIND}, {"tap": FIRST_KIND}]))
    for frame in ROUNDS:
        steps = [drag(PORTRAIT, HOLD)]
        steps += taps(BRANCH2_POINT, UPGRADE) + branch_taps(BRANCH2_POINT, BRANCH2)
        steps += taps(BRANCH1_POINT, UPGRADE) + branch_taps(BRANCH1_POINT, BRANCH1)
        events.append((frame, steps))
    write(events)


if __name__ == "__main__":
    main()

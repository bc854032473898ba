#!/usr/bin/env python3
"""Writes tournament_mixed.script: a scripted run of the tournament battle
(3000 gold at the start) with the lineup set to the turret, the wizard and
the electric tower, for

    lanewarden --data-dir DIR store set-string TowersUsed "[3,2,5]"
    lanewarden --headless --mode tournament --battle 1 --seed 3 --script tournament_mixed.script --data-dir DIR

Each kind goes on two points that are taken into its two branches, and a
second tower of the same kind is stacked on one of them, so that every
branch weapon and every stack bonus acts: the turret's rockets (point 6)
and ring bombardment (point 5, stacked), the wizard's ghosts and chickens
(point 8, stacked: the speed buff) and healing ring (point 7, nearest the
road, where Andor is sent every round so that the ring has a hurt ally),
the electric tower's branch forms (point 1, stacked: the link to a
neighbour, and point 4, which throws the ball that splits into lightning).

The gold of 3000 and the stage's kills does not cover all six at once, so
the points take turns: in its window a point alone is upgraded every 5 s
(a level, or a node along its branch from level 3 on; a tap the gold does
not cover is refused and costs nothing), and a point whose weapon has acted
and that carries no stack is sold at the end of its window for half of
what it cost.

    tools/scripts/make_tournament_mixed.py > tools/scripts/tournament_mixed.script
"""
from scriptgen import ADD, BRANCH1, BRANCH2, POINT, PORTRAIT, UPGRADE, branch_taps, builds, call_wave, drag, taps, write

# The lineup [3,2,5] puts the three kinds on the build ring in that order.
TURRET = "GamePlay/Towers/Rings/BuildRing/Ring/Button1"
WIZARD = "GamePlay/Towers/Rings/BuildRing/Ring/Button2"
ELECTRIC = "GamePlay/Towers/Rings/BuildRing/Ring/Button3"
SELL = "GamePlay/Towers/Rings/UpgradeRing/Ring/Sell"
TOWERS = [(6, TURRET), (5, TURRET), (8, WIZARD), (7, WIZARD), (1, ELECTRIC), (4, ELECTRIC)]
# (point, kind) of the points that get a second tower of their own kind.
STACKS = [(5, TURRET), (8, WIZARD), (1, ELECTRIC)]
# (first frame, last frame, point, branch, sold at the end): the turns.
WINDOWS = [
    (300, 2700, 6, BRANCH1, True),
    (2700, 4500, 4, BRANCH2, True),
    (4500, 6000, 5, BRANCH2, False),
    (6000, 7500, 7, BRANCH2, True),
    (7500, 9000, 1, BRANCH1, False),
    (9000, 30000, 8, BRANCH1, False),
]
ROUND = 300
# On the road within the branch-2 wizard's healing ring.
HOLD = [3.0, -0.75]
START_FRAME = 120
STACK_FRAME = 240


def main():
    print("# The tournament battle with turrets, wizards and electric towers (written by")
    print("# make_tournament_mixed.py, lineup [3,2,5]): towers on %s, stacks on %s;" %
          ([p for p, _ in TOWERS], [p for p, _ in STACKS]))
    print("# the points take turns into their branches, %s" %
          [(p, 1 + (b == BRANCH2)) for _, _, p, b, _ in WINDOWS])
    print("# and those without a stack are sold after their turn; Andor sent to %s every round." % HOLD)
    events = [(START_FRAME, builds(TOWERS))]
    events.append((STACK_FRAME, [s for point, kind in STACKS for s in [{"tap": POINT % point}, {"tap": ADD}] +
                                 [{"tap": kind}, {"tap": kind}]]))
    for first, last, point, branch, sold in WINDOWS:
        for frame in range(first, last, ROUND):
            steps = [drag(PORTRAIT, HOLD)] + call_wave() + taps(point, UPGRADE) + branch_taps(point, branch)
            events.append((frame, steps))
        if sold:
            # Through another point's ring, so that the tap on the point opens
            # its ring whether or not a round left it open.
            other = 9 if point != 9 else 10
            events.append((last - 1, [{"tap": POINT % other}] + taps(point, SELL)))
    write(events)


if __name__ == "__main__":
    main()

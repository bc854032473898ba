#!/usr/bin/env python3
"""Writes tournament_electric.script: a scripted run of the tournament battle
(3000 gold at the start) with electric towers only, that takes them into
both branches and stacks one, for

    lanewarden --data-dir DIR store set-string TowersUsed "[5]"
    lanewarden --headless --mode tournament --battle 1 --script tournament_electric.script --data-dir DIR

Four towers go up at once; two are raised to level 3 and sent into branch 1
(point 8) and branch 2 (point 7); a second electric tower is stacked on
point 8, whose bonus links a built neighbour to hell fire. Then every 10 s
a round builds on the free points and upgrades every point while the gold
lasts (a tap the gold does not cover is refused and costs nothing).

    tools/scripts/make_tournament_electric.py > tools/scripts/tournament_electric.script
"""
from scriptgen import FIRST_KIND, POINT, UPGRADE, builds, upgrades, write

FIRST = [8, 7, 1, 6]
LATER = [5, 9, 4, 10, 3, 2]
BRANCHES = [(8, 1), (7, 2)]
STACK_ON = 8
ADD = "GamePlay/Towers/Rings/UpgradeRing/Ring/Add"
BRANCH = UPGRADE + "/Branch/Branch%d"
ROUNDS = range(900, 12001, 600)


def branch(point, b):
    """From level 3 on the upgrade button shows the two branch buttons; the
    branch's button, tapped twice, upgrades along it."""
    return [{"tap": POINT % point}, {"tap": UPGRADE}, {"tap": BRANCH % b}, {"tap": BRANCH % b}]


def main():
    print("# The tournament battle with electric towers only (written by make_tournament_electric.py):")
    print("# towers on %s, points %s into branches %s, a" % (FIRST, [p for p, _ in BRANCHES], [b for _, b in BRANCHES]))
    print("# second tower stacked on point %d; then rounds that build on %s and upgrade." % (STACK_ON, LATER))
    events = [(120, builds([(point, FIRST_KIND) for point in FIRST]))]
    # An upgrade takes a second to build: one step per point every two seconds.
    events.append((240, upgrades([p for p, _ in BRANCHES])))
    events.append((360, upgrades([p for p, _ in BRANCHES])))
    events.append((480, [s for point, b in BRANCHES for s in branch(point, b)]))
    events.append((600, [{"tap": POINT % STACK_ON}, {"tap": ADD}, {"tap": FIRST_KIND}, {"tap": FIRST_KIND}]))
    for frame in ROUNDS:
        steps = builds([(point, FIRST_KIND) for point in LATER])
        steps += [s for point, b in BRANCHES for s in branch(point, b)]
        steps += upgrades([1, 6] + LATER)
        events.append((frame, steps))
    write(events)


if __name__ == "__main__":
    main()

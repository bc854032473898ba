#!/usr/bin/env python3
"""Writes tournament_mixed.script: a scripted run of the tournament battle
(3000 gold at the start) with the lineup set to the turret, the wizard and
the electric tower, each with its four skills bought, for

    lanewarden --data-dir DIR store set-string TowersUsed "[3,2,5]"
    lanewarden --data-dir DIR store set-int TowerSkillLevelturret 4   (and wizard, electric)
    lanewarden --headless --mode tournament --battle 1 --seed 3 --script tournament_mixed.script --data-dir DIR

The points take turns, because the 3000 gold and the stage's kills do not
cover six branch towers at once: in its turn a point alone is upgraded every
5 s (a level, or a node along its branch from level 3 on; a tap the gold
does not cover is refused and costs nothing), and most are sold after their
weapon has acted, for half of what they cost. The run is seeded, so a turn
ends on the frame its point reaches the node wanted and no gold goes
further along.

- point 10: a turret into branch 1 (rockets), sold; later an electric tower
  on it into branch 1, sold;
- point 5: a turret into branch 2 (ring bombardment), a second turret
  stacked on it, sold;
- point 9: an electric tower into branch 2 (the ball that splits into
  lightning), sold;
- point 7: a wizard into branch 2 (the healing ring; Andor is sent into it
  every round), an electric tower stacked on it (the link to a neighbour),
  sold;
- point 8: a wizard into branch 1 up to its last node (ghosts, then
  chickens), a second wizard stacked on it (the speed buff); the wizards'
  bought burning circle lights now and then.

    tools/scripts/make_tournament_mixed.py > tools/scripts/tournament_mixed.script
"""
from scriptgen import ADD, BRANCH1, BRANCH2, POINT, PORTRAIT, UPGRADE, branch_taps, builds, drag, taps, write

# The lineup [3,2,5] puts the three kinds on the build ring in that order.
TURRET = "GamePlay/Towers/Rings/BuildRing/Ring/Button1"
WIZARD = "GamePlay/Towers/Rings/BuildRing/Ring/Button2"
ELECTRIC = "GamePlay/Towers/Rings/BuildRing/Ring/Button3"
SELL = "GamePlay/Towers/Rings/UpgradeRing/Ring/Sell"
# A tap on open ground closes a ring, so that the next tap on a point opens its own.
OPEN_GROUND = {"tapWorld": [6, -6]}
TOWERS = [(10, TURRET), (5, TURRET), (8, WIZARD), (7, WIZARD), (9, ELECTRIC)]
# point: kind built in its turn, on a point sold before (a tap on a built
# point opens its upgrade ring instead, whose build buttons cannot be reached).
LATER = {10: ELECTRIC}
# (point, kind) of the points that get a second tower.
STACKS = [(5, TURRET), (8, WIZARD), (7, ELECTRIC)]
# (first frame, last frame, point, branch, frame of the sale or None): the
# turns. A turn ends when its point has reached the node that acts (this run
# is seeded, so the frames are known), so that no gold goes further along.
WINDOWS = [
    (300, 630, 10, BRANCH1, 1200),
    (630, 1260, 5, BRANCH2, 1900),
    (1260, 2190, 9, BRANCH2, 4100),
    (2190, 4320, 7, BRANCH2, 11800),
    (4320, 9160, 10, BRANCH1, 9400),
    (9160, 30000, 8, BRANCH1, None),
]
ROUND = 300
# On the road within the branch-2 wizard's healing ring.
HOLD = [1.5, -2.75]
START_FRAME = 120
STACK_FRAME = 240


def main():
    print("# The tournament battle with turrets, wizards and electric towers (written by")
    print("# make_tournament_mixed.py, lineup [3,2,5]): towers on %s, stacks on %s;" %
          ([p for p, _ in TOWERS], [p for p, _ in STACKS]))
    print("# the points take turns into their branches, %s," %
          [(p, 1 + (b == BRANCH2)) for _, _, p, b, _ in WINDOWS])
    print("# sold after their turn: %s; Andor sent to %s every round; the kinds' skills bought." %
          ([p for _, _, p, _, sale in WINDOWS if sale], HOLD))
    events = [(START_FRAME, builds(TOWERS) + [OPEN_GROUND])]
    events.append((STACK_FRAME, [s for point, kind in STACKS for s in [{"tap": POINT % point}, {"tap": ADD}] +
                                 [{"tap": kind}, {"tap": kind}]] + [OPEN_GROUND]))
    for first, last, point, branch, sale in WINDOWS:
        for frame in range(first, last, ROUND):
            steps = [drag(PORTRAIT, HOLD)]
            if point in LATER and first > START_FRAME + ROUND:
                steps += taps(point, LATER[point]) + [OPEN_GROUND]
            steps += taps(point, UPGRADE) + branch_taps(point, branch) + [OPEN_GROUND]
            events.append((frame, steps))
        if sale:
            # The sell button is reached once the ring has opened.
            events.append((sale, [{"tap": POINT % point}]))
            events.append((sale + 30, [{"tap": SELL}, {"tap": SELL}, OPEN_GROUND]))
    write(events)


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes tournament_turrets.script: a scripted run of the tournament's
stage 1 (3000 gold at the start) with the lineup set to the turret alone
(`lanewarden store set-string TowersUsed '[3]'`), which takes one turret to
the last node of branch 1 (the rocket launcher, its rockets splitting into
bouncing bombs) and another to the last node of branch 2 (the ring
bombardment), so that both branch weapons act, beside plain turrets.

At the start: turrets on the build list; then every 5 s a round raises the
two branch turrets (a level, or a node along their branch from level 3 on)
and builds on the free points, and from 60 s on upgrades the rest, while
the gold lasts (a refused tap costs nothing).

    tools/scripts/make_tournament_turrets.py > tools/scripts/tournament_turrets.script
"""
from scriptgen import POINT, UPGRADE, builds, upgrades, write

# The lineup holds the turret alone.
TURRET = "GamePlay/Towers/Rings/BuildRing/Ring/Button1"
BRANCH = "GamePlay/Towers/Rings/UpgradeRing/Ring/Upgrade1/Branch/Branch%d"
ROCKETS = 6  # the point taken along branch 1
BOMBARD = 5  # the point taken along branch 2
FIRST = [ROCKETS, BOMBARD, 8, 9, 1, 10, 4, 3]
LATER = [2, 7]
START_FRAME = 120
ROUNDS = range(900, 30001, 300)
# The branch turrets come first: the others are upgraded from this frame on.
OTHERS_FROM = 3600


def branch(point, b):
    """Opens the ring of `point`, opens its branch panel and takes branch `b`
    one node further (select, then do)."""
    return [{"tap": POINT % point}, {"tap": UPGRADE}, {"tap": BRANCH % b}, {"tap": BRANCH % b}]


def main():
    print("# Tournament stage 1 with turrets only (written by make_tournament_turrets.py,")
    print("# lineup [3]): turrets on %s at the start; point %d goes along branch 1 (rockets)," % (FIRST, ROCKETS))
    print("# point %d along branch 2 (bombardment); every 5 s the rest is built on %s" % (BOMBARD, LATER))
    print("# and upgraded while the gold lasts; a refused tap costs nothing.")
    events = [(START_FRAME, builds([(point, TURRET) for point in FIRST]))]
    for frame in ROUNDS:
        # Below level 3 the upgrade taps raise the two; from level 3 the branch taps do.
        seq = upgrades([ROCKETS, BOMBARD]) + builds([(point, TURRET) for point in LATER])
        seq += branch(ROCKETS, 1) + branch(BOMBARD, 2)
        if frame >= OTHERS_FROM:
            seq += upgrades(FIRST[2:] + LATER)
        events.append((frame, seq))
    write(events)


if __name__ == "__main__":
    main()

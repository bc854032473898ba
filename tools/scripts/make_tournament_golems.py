#!/usr/bin/env python3
"""Writes tournament_golems.script: a scripted run of the tournament's
stage 1 (3000 gold at the start) with the lineup golem tower, archer tower
(`lanewarden store set-string TowersUsed '[4, 1]'`) and the golem tower's
four skills bought (`lanewarden store set-int TowerSkillLevelgolem 4`).

Golem towers go up at the start. Every 5 s a round raises the two golem
towers of points ICE and FIRE to level 3 and then takes branch 2 on ICE
(an ice golem walks out, with its orc golem) and branch 1 on FIRE (a fire
golem with its orc golem); both points are then free. From 60 s on the
rounds build an archer (the ring's second button) on the two freed points
and upgrade the other golem towers while the gold lasts (a refused tap,
or one on a point that holds no tower, costs nothing).

    tools/scripts/make_tournament_golems.py > tools/scripts/tournament_golems.script
"""
from scriptgen import BRANCH1, BRANCH2, FIRST_KIND, branch_taps, builds, upgrades, write

# The lineup is golem, archer.
ARCHER = "GamePlay/Towers/Rings/BuildRing/Ring/Button2"
FIRE = 6  # the point whose golem tower takes branch 1
ICE = 5  # the point whose golem tower takes branch 2
FIRST = [FIRE, ICE, 8, 9, 4, 3]
START_FRAME = 120
ROUNDS = range(900, 30001, 300)
OTHERS_FROM = 3600


def main():
    print("# Tournament stage 1 with golem towers (written by make_tournament_golems.py, lineup")
    print("# [4, 1], four golem skills): golem towers on %s at the start; point %d takes" % (FIRST, FIRE))
    print("# branch 1 (fire golem), point %d branch 2 (ice golem), then from 60 s archers go up on both;" % ICE)
    print("# the rest is upgraded while the gold lasts; a refused tap costs nothing.")
    events = [(START_FRAME, builds([(point, FIRST_KIND) for point in FIRST]))]
    for frame in ROUNDS:
        if frame < OTHERS_FROM:
            seq = upgrades([ICE, FIRE]) + branch_taps(ICE, BRANCH2) + branch_taps(FIRE, BRANCH1)
        else:
            seq = builds([(FIRE, ARCHER), (ICE, ARCHER)]) + upgrades(FIRST[2:])
        events.append((frame, seq))
    write(events)


if __name__ == "__main__":
    main()

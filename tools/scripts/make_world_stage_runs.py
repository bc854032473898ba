#!/usr/bin/env python3
"""Writes the scripted runs that win the generated stages (12 to 60, from
tools/stages/make_stages.py) at each difficulty they are proved at, for
`lanewarden --headless --battle N --level L --seed 3 --script
stage<N>_<level>.script`. They are planned as make_stage_runs.py plans the
first stages: archers and a barracks on points chosen by where they stand,
built and upgraded every 10 s while the gold lasts, Andor sent to the hold;
stage1_no_towers.script loses them. At the hard level the waves are
called as soon as they can be: the gold of the early calls buys the
upgrades sooner, which the hit points of that level ask for; from stage 18
wizards or turrets (the default lineup's other kinds) take some of the
archers' points.

    tools/scripts/make_world_stage_runs.py            # writes the scripts beside this file
    tools/scripts/make_world_stage_runs.py --check    # exits 1 when a written script differs
"""
import sys

import make_stage_runs
from make_stage_runs import HOLD, SPREAD

# From stage 20 the battle starts with 1,500 gold: most of the lineup goes
# up at once.
RICH = dict(SPREAD, first=8, upgrades=12)
# The hard level: every point built and upgraded, each wave called early.
HARD = dict(SPREAD, first=3, upgrades=14, call=True)

# A round after the win would tap the victory board and could start the
# stage again, so each run's last round comes before its win.
RUNS = [
    ("normal", 12, "normal", dict(SPREAD, until=36000)),
    ("normal", 13, "normal", dict(SPREAD, until=36000)),
    ("normal", 14, "normal", dict(SPREAD, until=39600)),
    ("normal", 16, "normal", dict(SPREAD, until=39600)),
    ("normal", 17, "normal", dict(SPREAD, until=39600)),
    ("normal", 18, "normal", dict(SPREAD, until=39600)),
    ("normal", 19, "normal", dict(SPREAD, until=39600)),
    ("normal", 21, "normal", dict(RICH, until=36000)),
    ("normal", 22, "normal", dict(RICH, until=36000)),
    ("normal", 23, "normal", dict(RICH, until=36000)),
    ("normal", 24, "normal", dict(RICH, until=39600)),
    # The second world's stages 26 to 40 (from 1,500 gold too) are won by the
    # default lineup's kinds together: archers with wizards or a turret on
    # every third point, stage 28 on every fourth, stage 26 by archers alone.
    ("normal", 26, "normal", dict(RICH, until=42000)),
    ("normal", 27, "normal", dict(RICH, order="AWA" * 4, until=35400)),
    ("normal", 28, "normal", dict(RICH, order="AATA" * 3, until=40200)),
    ("normal", 29, "normal", dict(RICH, order="AWA" * 4, until=47400)),
    ("normal", 30, "normal", dict(RICH, order="AWA" * 4, until=41400)),
    ("normal", 31, "normal", dict(RICH, order="AWA" * 4, until=36600)),
    ("normal", 32, "normal", dict(RICH, order="ATA" * 4, until=35400)),
    ("normal", 33, "normal", dict(RICH, order="ATA" * 4, until=45000)),
    ("normal", 34, "normal", dict(RICH, order="AWA" * 4, until=43200)),
    ("normal", 35, "normal", dict(RICH, order="AWA" * 4, until=42600)),
    ("normal", 36, "normal", dict(RICH, order="ATA" * 4, until=46200)),
    ("normal", 37, "normal", dict(RICH, order="AWA" * 4, until=43200)),
    ("normal", 38, "normal", dict(RICH, order="ATA" * 4, until=41400)),
    ("normal", 39, "normal", dict(RICH, order="ATA" * 4, until=46800)),
    ("normal", 40, "normal", dict(RICH, order="ATA" * 4, until=45600)),
    # The third world's stages 41 to 60 (from 1,500 gold) send larger crowds
    # of every family: archers share the points with turrets (or wizards on
    # 44 and 46), and on 47, 53, 54, 57, 58 and 60 wizards and turrets take
    # turns with no archers.
    ("normal", 41, "normal", dict(RICH, order="AT" * 7, until=42600)),
    ("normal", 42, "normal", dict(RICH, order="ATA" * 5, until=41400)),
    ("normal", 43, "normal", dict(RICH, order="AT" * 7, until=46200)),
    ("normal", 44, "normal", dict(RICH, order="AWA" * 5, until=43800)),
    ("normal", 45, "normal", dict(RICH, order="ATA" * 5, until=46200)),
    ("normal", 46, "normal", dict(RICH, order="AWA" * 5, by="near", until=49200)),
    ("normal", 47, "normal", dict(RICH, order="WT" * 7, by="near", until=40200)),
    ("normal", 48, "normal", dict(RICH, order="AATA" * 4, until=46800)),
    ("normal", 49, "normal", dict(RICH, order="TAT" * 5, until=43200)),
    ("normal", 50, "normal", dict(RICH, order="AT" * 7, by="near", until=48000)),
    ("normal", 51, "normal", dict(RICH, order="ATA" * 5, by="near", until=48000)),
    ("normal", 52, "normal", dict(RICH, order="ATA" * 5, until=51000)),
    ("normal", 53, "normal", dict(RICH, order="WT" * 7, until=52200)),
    ("normal", 54, "normal", dict(RICH, order="WT" * 7, until=45000)),
    ("normal", 55, "normal", dict(RICH, order="TAT" * 5, until=51600)),
    ("normal", 56, "normal", dict(RICH, order="AT" * 7, by="near", until=55800)),
    ("normal", 57, "normal", dict(RICH, order="WT" * 7, until=49800)),
    ("normal", 58, "normal", dict(RICH, order="WT" * 7, until=51600)),
    ("normal", 59, "normal", dict(RICH, order="AT" * 7, until=48600)),
    ("normal", 60, "normal", dict(RICH, order="WT" * 7, by="near", until=51600)),
    ("normal", 12, "hard", dict(HARD, until=18000)),
    ("normal", 13, "hard", dict(HARD, until=18000)),
    ("normal", 14, "hard", dict(HARD, until=18600)),
    ("normal", 16, "hard", dict(HARD, until=21600)),
    # Stage 17's three roads meet at one point: Andor holds there beside the
    # barracks, where the crowds of all three roads are stopped together.
    ("normal", 17, "hard", dict(HOLD, first=2, upgrades=14, until=36000)),
    # The later stages' hard level takes the default lineup's other kinds
    # too: wizards, whose burning balls thin the crowds of runners and the
    # flocks, or turrets, whose shells hit the packed ones.
    ("normal", 18, "hard", dict(HARD, order="AW" * 6, until=16200)),
    ("normal", 19, "hard", dict(HARD, order="ATA" * 4, until=15600)),
    ("normal", 21, "hard", dict(HARD, first=8, order="AWA" * 4, until=14400)),
    ("normal", 22, "hard", dict(HARD, first=8, order="AWA" * 4, until=16800)),
    ("normal", 23, "hard", dict(HARD, first=8, order="AW" * 6, until=19200)),
    ("normal", 24, "hard", dict(HARD, first=8, order="AWA" * 4, until=21600)),
    # The second world's hard level: the default lineup's kinds with every
    # wave called early (a turret on every second or third point); stages 36
    # and 40 wait out each countdown instead, stages 27 and 36 build nearest
    # the hold first; on stages 32 and 38 wizards and turrets take turns on
    # every point, with no archers.
    ("normal", 26, "hard", dict(HARD, first=8, order="ATA" * 4, until=16200)),
    ("normal", 27, "hard", dict(HARD, first=8, order="AW" * 6, by="near", until=16800)),
    ("normal", 28, "hard", dict(HARD, first=8, order="AT" * 6, until=18000)),
    ("normal", 29, "hard", dict(HARD, first=8, order="ATA" * 4, until=19800)),
    ("normal", 30, "hard", dict(HARD, first=8, order="AT" * 6, until=19800)),
    ("normal", 31, "hard", dict(HARD, first=8, order="AWT" * 4, until=18000)),
    ("normal", 32, "hard", dict(HARD, first=8, order="WT" * 6, until=14400)),
    ("normal", 33, "hard", dict(HARD, first=8, order="AT" * 6, until=23400)),
    ("normal", 34, "hard", dict(HARD, first=8, order="AT" * 6, until=18000)),
    ("normal", 35, "hard", dict(HARD, first=8, order="TAT" * 4, until=19200)),
    ("normal", 36, "hard", dict(HARD, first=8, order="AT" * 6, call=False, by="near", until=44400)),
    ("normal", 37, "hard", dict(HARD, first=8, order="ATA" * 4, until=18000)),
    ("normal", 38, "hard", dict(HARD, first=8, order="WT" * 6, until=17400)),
    ("normal", 39, "hard", dict(HARD, first=8, order="TAT" * 4, until=21600)),
    ("normal", 40, "hard", dict(HARD, first=8, order="TAT" * 4, call=False, until=46800)),
    # The third world's hard level: wizards and turrets taking turns on
    # every point (turrets with archers on 47, 51 and 52), each wave called
    # early but on 51 and 58, which wait out each countdown.
    ("normal", 41, "hard", dict(HARD, first=8, order="WT" * 7, until=18600)),
    ("normal", 42, "hard", dict(HARD, first=8, order="WT" * 7, until=19200)),
    ("normal", 43, "hard", dict(HARD, first=8, order="WT" * 7, until=21600)),
    ("normal", 44, "hard", dict(HARD, first=8, order="WT" * 7, by="near", until=22200)),
    ("normal", 45, "hard", dict(HARD, first=8, order="WT" * 7, until=22800)),
    ("normal", 46, "hard", dict(HARD, first=8, order="WT" * 7, until=21000)),
    ("normal", 47, "hard", dict(HARD, first=8, order="TAT" * 5, until=21600)),
    ("normal", 48, "hard", dict(HARD, first=8, order="WT" * 7, until=23400)),
    ("normal", 49, "hard", dict(HARD, first=8, order="WT" * 7, by="near", until=16800)),
    ("normal", 50, "hard", dict(HARD, first=8, order="WT" * 7, until=26400)),
    ("normal", 51, "hard", dict(HARD, first=8, order="AT" * 7, call=False, until=48600)),
    ("normal", 52, "hard", dict(HARD, first=8, order="AT" * 7, by="near", until=24000)),
    ("normal", 53, "hard", dict(HARD, first=8, order="WT" * 7, by="near", until=30000)),
    ("normal", 54, "hard", dict(HARD, first=8, order="TW" * 7, until=21000)),
    ("normal", 55, "hard", dict(HARD, first=8, order="WTT" * 5, until=28200)),
    ("normal", 56, "hard", dict(HARD, first=8, order="WT" * 7, by="near", until=28800)),
    ("normal", 57, "hard", dict(HARD, first=8, order="WT" * 7, by="near", until=22800)),
    ("normal", 58, "hard", dict(HARD, first=8, order="WT" * 7, call=False, by="near", until=52200)),
    ("normal", 59, "hard", dict(HARD, first=8, order="WT" * 7, by="near", until=20400)),
    ("normal", 60, "hard", dict(HARD, first=8, order="WT" * 7, until=27000)),
    # Very hard sends each wave without a countdown and leaves 3 lives: a
    # turret on every third point, and every wave called, hold stages 12,
    # 16 and 17.
    ("normal", 12, "veryHard", dict(HARD, order="ATA" * 4, until=13200)),
    ("normal", 16, "veryHard", dict(HARD, order="ATA" * 4, until=15600)),
    ("normal", 17, "veryHard", dict(HARD, order="ATA" * 4, until=14400)),
]


if __name__ == "__main__":
    sys.exit(make_stage_runs.main(RUNS, "make_world_stage_runs.py"))

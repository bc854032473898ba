#!/usr/bin/env python3
"""Writes the scripted runs that win the generated stages (12 to 25, from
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
    ("normal", 15, "normal", dict(SPREAD, until=36000)),
    ("normal", 16, "normal", dict(SPREAD, until=39600)),
    ("normal", 17, "normal", dict(SPREAD, until=39600)),
    ("normal", 18, "normal", dict(SPREAD, until=39600)),
    ("normal", 19, "normal", dict(SPREAD, until=39600)),
    ("normal", 20, "normal", dict(RICH, until=36000)),
    ("normal", 21, "normal", dict(RICH, until=36000)),
    ("normal", 22, "normal", dict(RICH, until=36000)),
    ("normal", 23, "normal", dict(RICH, until=36000)),
    ("normal", 24, "normal", dict(RICH, until=39600)),
    ("normal", 25, "normal", dict(RICH, until=36000)),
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
    # Very hard sends each wave without a countdown and leaves 3 lives: a
    # turret on every third point, and every wave called, hold stages 12,
    # 16 and 17.
    ("normal", 12, "veryHard", dict(HARD, order="ATA" * 4, until=13200)),
    ("normal", 16, "veryHard", dict(HARD, order="ATA" * 4, until=15600)),
    ("normal", 17, "veryHard", dict(HARD, order="ATA" * 4, until=14400)),
]


if __name__ == "__main__":
    sys.exit(make_stage_runs.main(RUNS, "make_world_stage_runs.py"))

#!/usr/bin/env python3
"""Writes the scripted runs of tournament maps 2 to 20 (from
tools/stages/make_tournament_stages.py), for `lanewarden --headless --mode
tournament --battle N --seed 3 --script tournament<N>.script`. They are
planned as make_stage_runs.py plans the stages: archers and a barracks on
points chosen by where they stand, Andor sent to the hold, with the four
skills of both kinds bought (the test sets them in the store), as a player
who has reached the tournaments can have them. The tournament starts with
3,000 gold, so most of the lineup goes up at once, and the rounds upgrade
every tower while the gold lasts, the archers along their second branch
from level 3 on; stage1_no_towers.script loses them.

    tools/scripts/make_tournament_stage_runs.py            # writes the scripts beside this file
    tools/scripts/make_tournament_stage_runs.py --check    # exits 1 when a written script differs
"""
import sys

import make_stage_runs
from make_stage_runs import HOLD
from scriptgen import BRANCH2

# A round after the battle's end would tap the closing board, so each run's last
# round (its frame below) comes before it.
STRONG = dict(HOLD, first=8, upgrades=12, branch=BRANCH2)
LAST_ROUND = [
    (2, 36000), (3, 30000), (4, 36000), (5, 36000), (6, 30000), (7, 31200), (8, 36000), (9, 36000),
    (10, 31800), (11, 36000), (12, 36000), (13, 33000), (14, 36000), (15, 36000), (16, 36000), (17, 36000),
    (18, 36000), (19, 33600), (20, 36000)]
RUNS = [("tournament", n, "normal", dict(STRONG, until=until)) for n, until in LAST_ROUND]


if __name__ == "__main__":
    sys.exit(make_stage_runs.main(RUNS, "make_tournament_stage_runs.py"))

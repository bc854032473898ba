#!/usr/bin/env python3
"""Writes the scripted runs that win the stages of the special enemies
(healers, buffers, giants and the kinds that turn into others on stage 6;
archers and the attack kits on stage 8; bombers, kamikazes, splitters and
armoured chests on stage 9), for `lanewarden
--headless --battle N --level normal --seed 3 --script stage<N>_normal.script`.
They are planned as make_stage_runs.py plans the shipped stages (the same
lineup of archers, barracks and Andor, points chosen by where they stand);
stage1_no_towers.script loses them.

    tools/scripts/make_special_stage_runs.py            # writes the scripts beside this file
    tools/scripts/make_special_stage_runs.py --check    # exits 1 when a written script differs
"""
import sys

import make_stage_runs
from make_stage_runs import SPREAD
from scriptgen import ITEM, drag

RUNS = [
    # The healers undo slow damage, so stage 6 builds wide and upgrades
    # early: archers on every point, three at the start, the first six
    # upgraded.
    # Its ghost lesson: the first Verman's ghost is left to fade, and at the
    # item step (its drag hint shows at frame 19713, with the battle frozen)
    # the hell-fire entry is dragged onto "TowerPoint (7)".
    ("normal", 6, "normal", dict(SPREAD, first=3, upgrades=6, until=39600,
                                 lesson=[(19740, [drag(ITEM, [7.0, 1.0])])])),
    ("normal", 8, "normal", dict(SPREAD, until=37800)),
    ("normal", 9, "normal", dict(SPREAD, until=39600)),
]


if __name__ == "__main__":
    sys.exit(make_stage_runs.main(RUNS, "make_special_stage_runs.py"))

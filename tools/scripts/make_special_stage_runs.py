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
import os
import sys

from make_stage_runs import HOLD, SPREAD, render, script_name

HERE = os.path.dirname(os.path.abspath(__file__))

RUNS = [
    # The healers undo slow damage, so stage 6 builds wide and upgrades
    # early: archers on every point, three at the start, the first six
    # upgraded.
    ("normal", 6, "normal", dict(SPREAD, first=3, upgrades=6, until=39600)),
    ("normal", 8, "normal", dict(SPREAD, until=37800)),
    ("normal", 9, "normal", dict(SPREAD, until=39600)),
]


def main():
    check = "--check" in sys.argv[1:]
    stale = []
    for mode, stage, level, run in RUNS:
        path = os.path.join(HERE, script_name(mode, stage, level))
        text = render(mode, stage, level, run).replace("make_stage_runs.py", "make_special_stage_runs.py")
        if check:
            if (open(path).read() if os.path.exists(path) else None) != text:
                stale.append(path)
        else:
            with open(path, "w") as f:
                f.write(text)
    for path in stale:
        print("%s is not what make_special_stage_runs.py writes; run it again" % path, file=sys.stderr)
    return 1 if stale else 0


if __name__ == "__main__":
    sys.exit(main())

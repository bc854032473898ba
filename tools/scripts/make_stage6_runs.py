#!/usr/bin/env python3
"""Writes the scripted run that wins stage 6 (the healers' ford) at the
normal level, for `lanewarden --headless --battle 6 --level normal --seed 3
--script stage6_normal.script`, with the lineup of the stage runs
(make_stage_runs.py): archers and a barracks, Andor sent to the hold every
round. The run without towers is stage1_no_towers.script.

    tools/scripts/make_stage6_runs.py            # writes the script beside this file
    tools/scripts/make_stage6_runs.py --check    # exits 1 when it differs
"""
import os
import sys

from make_stage_runs import HERE, SPREAD, render

# The healers undo slow damage, so the run builds wide and upgrades early:
# archers on every point, three at the start, the first six upgraded.
STAGE6 = dict(SPREAD, first=3, upgrades=6, until=39600)
RUNS = [("normal", 6, "normal", STAGE6)]


def main():
    check = "--check" in sys.argv[1:]
    stale = []
    for mode, stage, level, run in RUNS:
        path = os.path.join(HERE, "stage%d_%s.script" % (stage, level))
        text = render(mode, stage, level, run).replace("make_stage_runs.py", "make_stage6_runs.py")
        if check:
            if (open(path).read() if os.path.exists(path) else None) != text:
                stale.append(path)
        else:
            with open(path, "w") as f:
                f.write(text)
    for path in stale:
        print("%s is not what make_stage6_runs.py writes; run it again" % path, file=sys.stderr)
    return 1 if stale else 0


if __name__ == "__main__":
    sys.exit(main())

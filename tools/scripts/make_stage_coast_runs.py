#!/usr/bin/env python3
"""Writes the scripted runs of the coastline stage (7) and the captain's
stage (11) at the normal level, for `lanewarden --headless --battle N
--level normal --seed 3 --script FILE`: stage7_normal.script and
stage11_normal.script, on the plan of make_stage_runs.py (the archers and the
barracks a player has, built and upgraded every 10 s, Andor sent to the
hold), with the points read from the maps.

On stage 7 the hold lies on land, past the shore, where the divers,
swimmers and dragonflies have become what they climb out as; on stage 11
it lies on the five-lane road where the captain's soldiers come down.

    tools/scripts/make_stage_coast_runs.py            # writes both scripts beside this file
    tools/scripts/make_stage_coast_runs.py --check    # exits 1 when a written script differs
"""
import io
import os
import sys

from make_stage_runs import HERE, SPREAD, run_events, stage_geometry
from scriptgen import write

RUNS = [
    (7, dict(SPREAD, first=2, upgrades=8, until=30000)),
    (11, dict(SPREAD, first=2, upgrades=8, until=30000)),
]


def render(stage, run):
    events, hold, barracks, archers = run_events(stage_geometry("normal", stage), run)
    out = io.StringIO()
    print("# stage %d, normal (written by make_stage_coast_runs.py): barracks on %s," % (stage, barracks), file=out)
    print("# archers on %s;" % archers, file=out)
    print("# %d built at the start, the rest and the upgrades every 10 s while the gold lasts;" % run["first"], file=out)
    print("# the hold at %s, where Andor is sent every round." % [round(hold[0], 2), round(hold[1], 2)], file=out)
    write(events, out)
    return out.getvalue()


def main():
    check = "--check" in sys.argv[1:]
    stale = []
    for stage, run in RUNS:
        path = os.path.join(HERE, "stage%d_normal.script" % stage)
        text = render(stage, run)
        if check:
            if (open(path).read() if os.path.exists(path) else None) != text:
                stale.append(path)
        else:
            with open(path, "w") as f:
                f.write(text)
    for path in stale:
        print("%s is not what make_stage_coast_runs.py writes; run it again" % path, file=sys.stderr)
    return 1 if stale else 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Writes the scripted runs that win the generated stages (12 to 24, from
tools/stages/make_stages.py) at each difficulty they are proved at, for
`lanewarden --headless --battle N --level L --seed 3 --script
stage<N>_<level>.script`. They are planned as make_stage_runs.py plans the
first stages: archers and a barracks on points chosen by where they stand,
built and upgraded every 10 s while the gold lasts, Andor sent to the hold;
stage1_no_towers.script loses them. At the hard level the waves are
called as soon as they can be: the gold of the early calls buys the
upgrades sooner, which the hit points of that level ask for.

    tools/scripts/make_world_stage_runs.py            # writes the scripts beside this file
    tools/scripts/make_world_stage_runs.py --check    # exits 1 when a written script differs
"""
import io
import os
import sys

import make_stage_runs
from make_stage_runs import HERE, HOLD, SPREAD, run_events, stage_geometry
from scriptgen import write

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
    ("normal", 12, "hard", dict(HARD, until=18000)),
    ("normal", 13, "hard", dict(HARD, until=18000)),
    ("normal", 14, "hard", dict(HARD, until=18600)),
    ("normal", 16, "hard", dict(HARD, until=21600)),
    # Stage 17's three roads meet at one point: Andor holds there beside the
    # barracks, where the crowds of all three roads are stopped together.
    ("normal", 17, "hard", dict(HOLD, first=2, upgrades=14, until=36000)),
    ("normal", 21, "hard", dict(RICH, upgrades=14, call=True, until=15000)),
]


def render(mode, stage, level, run):
    events, hold, barracks, archers = run_events(stage_geometry(mode, stage), run)
    out = io.StringIO()
    sent = ", where Andor is sent every round" if run["hero"] else ""
    print("# stage %d, %s (written by make_world_stage_runs.py): barracks on %s," % (stage, level, barracks), file=out)
    print("# archers on %s;" % archers, file=out)
    print("# %d built at the start, the rest and the upgrades every 10 s while the gold lasts%s;" %
          (run["first"], ", each wave called early" if run["call"] else ""), file=out)
    print("# the hold at %s%s." % ([round(hold[0], 2), round(hold[1], 2)], sent), file=out)
    write(events, out)
    return out.getvalue()


def main():
    check = "--check" in sys.argv[1:]
    stale = []
    for mode, stage, level, run in RUNS:
        path = os.path.join(HERE, make_stage_runs.script_name(mode, stage, level))
        text = render(mode, stage, level, run)
        old = open(path).read() if os.path.exists(path) else None
        if old == text:
            continue
        stale.append(path)
        if not check:
            with open(path, "w") as f:
                f.write(text)
    if check:
        for path in stale:
            print("%s is not what make_world_stage_runs.py writes; run it again" % path, file=sys.stderr)
        return 1 if stale else 0
    return 0


if __name__ == "__main__":
    sys.exit(main())

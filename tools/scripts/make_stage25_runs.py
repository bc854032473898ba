#!/usr/bin/env python3
"""Writes the scripted runs of stage 25, Pinett's stage, for
`lanewarden --headless --battle 25 --seed 3 --script FILE`:

- stage25_no_towers.script: nothing is built; the waves and the enemies of
  Pinett's snowballs walk through and the battle is lost, Pinett awake or
  not;
- stage25_pinett.script: archers on every point, upgraded every round, and
  Andor at the hold; they beat the waves and then Pinett, roaming among
  them, and the battle is won once Pinett is down. Points its roots tear
  down are built again every round once their holes have freed them.

Pinett sets no deadline, so there is no run lost to one. The plan comes
from the map (make_stage_runs.plan), so a moved point keeps a sound plan
once the scripts are written again.

    tools/scripts/make_stage25_runs.py            # writes the two scripts
    tools/scripts/make_stage25_runs.py --check    # exits 1 when one differs
"""
import io
import os
import sys

from make_stage_runs import run_events, stage_geometry
from scriptgen import write, write_or_check

HERE = os.path.dirname(os.path.abspath(__file__))
STAGE = 25
# The last round comes before the win: a round after it would tap the
# victory board and start the stage again.
WON = dict(order="A" * 12, first=3, upgrades=12, call=False, hero=True, by="reach", until=25200)


def render_no_towers():
    out = io.StringIO()
    print("# stage 25 (written by make_stage25_runs.py): nothing is built; the waves walk", file=out)
    print("# through to the exit until the lives are gone.", file=out)
    out.write('{"wait": 60}\n')
    return out.getvalue()


def render(geometry, run, what):
    events, hold, _, archers = run_events(geometry, run)
    out = io.StringIO()
    print("# stage 25 (written by make_stage25_runs.py): %s" % what, file=out)
    print("# archers on %s;" % archers, file=out)
    print("# %d built at the start, the rest (torn-down points again) and the upgrades every 10 s" % run["first"],
          file=out)
    print("# while the gold lasts; the hold at %s, where Andor is sent every round." %
          [round(hold[0], 2), round(hold[1], 2)], file=out)
    write(events, out)
    return out.getvalue()


def scripts():
    geometry = stage_geometry("normal", STAGE)
    return {
        "stage25_no_towers.script": render_no_towers(),
        "stage25_pinett.script": render(geometry, WON, "the archers beat the waves and then Pinett;"),
    }


def main():
    return write_or_check("make_stage25_runs", HERE, scripts())


if __name__ == "__main__":
    sys.exit(main())

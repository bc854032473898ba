#!/usr/bin/env python3
"""Writes the scripted runs of stage 10, the Eyestone's stage, for
`lanewarden --headless --battle 10 --seed 3 --script FILE`:

- stage10_no_towers.script: nothing is built; the waves walk through and the
  battle is lost while the boss still sleeps or fights;
- stage10_eyestone.script: archers on every point, the two beside the boss
  first among the later ones, upgraded every round, and Andor at the hold;
  once the waves are beaten the archers that reach the boss take its parts
  apart, and the battle is won when the head's death sequence is over;
- stage10_deadline.script: archers only on the points that cannot reach the
  boss; they beat every wave, the boss is left as the last enemy, and the
  battle is lost at the deadline, 123 s after the kill-the-boss notice.

The plan comes from the map (make_stage_runs.plan), so a moved point keeps a
sound plan once the scripts are written again.

    tools/scripts/make_stage10_runs.py            # writes the three scripts
    tools/scripts/make_stage10_runs.py --check    # exits 1 when one differs
"""
import io
import json
import math
import os
import sys

from make_stage_runs import run_events, stage_geometry
from scriptgen import write, write_scripts

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.join(HERE, "..", "..", "assets")
STAGE = 10
# Farther than this from every part (in the targeting's depth rule, where a
# step in y counts twice as z follows y) a point's archers, at their longest
# reach of 4.6 widened by the boxes, cannot touch the boss until its body
# sinks, which needs the acid launcher dead first.
OUT_OF_REACH = 5.5


def boss_parts():
    """The world positions (x, y) of the Eyestone's parts where its map puts it."""
    with open(os.path.join(ASSETS, "templates", "Map%d.json" % STAGE)) as f:
        placed = [c for c in json.load(f)["children"] if c.get("template") == "Boss_Eyestone"][0]["position"]
    with open(os.path.join(ASSETS, "templates", "Boss_Eyestone.json")) as f:
        boss = json.load(f)
    return [(placed[0] + c["position"][0], placed[1] + c["position"][1]) for c in boss["children"]
            if any(k["type"] == "Base_Healthy" for k in c.get("components", []))]


def points_out_of_reach(geometry):
    parts = boss_parts()

    def reach(p, q):
        return math.hypot(p[0] - q[0], (p[1] - q[1]) * math.sqrt(2))
    return [p["name"] for p in geometry["towerPoints"] if all(reach(p["position"], q) > OUT_OF_REACH for q in parts)]


def without_points(geometry, names):
    return dict(geometry, towerPoints=[p for p in geometry["towerPoints"] if p["name"] not in names])


# The won run's last round comes before the win: a round after it would tap
# the victory board and start the stage again.
WON = dict(order="A" * 14, first=3, upgrades=14, call=False, hero=True, by="reach", until=30000)
DEADLINE = dict(WON, upgrades=10, until=48000)


def render_no_towers():
    out = io.StringIO()
    print("# stage 10 (written by make_stage10_runs.py): nothing is built; the waves walk", file=out)
    print("# through to the exit until the lives are gone.", file=out)
    out.write('{"wait": 60}\n')
    return out.getvalue()


def render(name, geometry, run, what):
    events, hold, _, archers = run_events(geometry, run)
    out = io.StringIO()
    print("# stage 10 (written by make_stage10_runs.py): %s" % what, file=out)
    print("# archers on %s;" % archers, file=out)
    print("# %d built at the start, the rest and the upgrades every 10 s while the gold lasts;" % run["first"],
          file=out)
    print("# the hold at %s, where Andor is sent every round." % [round(hold[0], 2), round(hold[1], 2)], file=out)
    write(events, out)
    return out.getvalue()


def scripts():
    geometry = stage_geometry("normal", STAGE)
    far = points_out_of_reach(geometry)
    near = [p["name"] for p in geometry["towerPoints"] if p["name"] not in far]
    return {
        "stage10_no_towers.script": render_no_towers(),
        "stage10_eyestone.script": render("stage10_eyestone.script", geometry, WON,
                                          "the archers beat the waves and then the Eyestone;"),
        "stage10_deadline.script": render("stage10_deadline.script", without_points(geometry, near), DEADLINE,
                                          "the archers stand out of the boss's reach and lose to the deadline;"),
    }


def main():
    return write_scripts("make_stage10_runs", HERE, scripts(), "--check" in sys.argv[1:])


if __name__ == "__main__":
    sys.exit(main())

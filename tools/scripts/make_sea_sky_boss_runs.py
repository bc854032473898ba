#!/usr/bin/env python3
"""Writes the scripted runs of the MachineOctopus's stage (15) and
Ghidorad2's stage (20), for `lanewarden --headless --battle N --seed 3
--script FILE`:

- stage15_no_towers.script, stage20_no_towers.script: nothing is built; the
  waves walk through and the battle is lost while the boss fights on;
- stage15_octopus.script: archers on every point, upgraded every round, and
  Andor at the hold; the archers on the shore take the tentacles and the
  body apart, and the battle is won at the body's knock-down once the waves
  are beaten;
- stage15_deadline.script: archers only on the points that cannot reach the
  body; they beat every wave, the octopus is left as the last enemy, and the
  battle is lost at the deadline, 123 s after the kill-the-boss notice;
- stage20_dragon.script: archers on every point and Andor; they bring the
  dragon down twice (its second life after its first), and the battle is won
  when its second death's fade ends.

The plans come from the maps (make_stage_runs.plan) and the bosses' numbers
from make_boss_templates.py, so a moved point keeps a sound plan once the
scripts are written again.

    tools/scripts/make_sea_sky_boss_runs.py            # writes the scripts
    tools/scripts/make_sea_sky_boss_runs.py --check    # exits 1 when one differs
"""
import functools
import math
import os
import sys

import make_boss_templates as boss
import make_stage10_runs
from make_stage10_runs import without_points
from make_stage_runs import stage_geometry
from scriptgen import write_or_check

HERE = os.path.dirname(os.path.abspath(__file__))
# Farther than this from the octopus's body (in the targeting's depth rule,
# where a step in y counts twice as z follows y) a point's archers, at their
# longest reach of 4.6 widened by half the body's box (1.2), cannot touch it.
OUT_OF_REACH = 6.0
OCTOPUS_AT = (4.6, 0.4)  # where Map15 places the boss

# The won runs' last round comes before the win: a round after it would tap
# the victory board and start the stage again.
OCTOPUS_WON = dict(order="A" * 8, first=3, upgrades=8, call=False, hero=True, by="reach", until=30000)
OCTOPUS_DEADLINE = dict(OCTOPUS_WON, until=42000)
DRAGON_WON = dict(order="A" * 10, first=3, upgrades=10, call=False, hero=True, by="reach", until=30000)


def octopus_body():
    """The world (x, y) of the centre of the octopus's body where its map puts it."""
    body = [c for c in boss.octopus_template()["components"] if c["type"] == "BoxCollider2D"][0]
    return OCTOPUS_AT[0] + body["offset"][0], OCTOPUS_AT[1] + body["offset"][1]


def points_out_of_reach(geometry, at):
    def reach(p):
        return math.hypot(p[0] - at[0], (p[1] - at[1]) * math.sqrt(2))
    return [p["name"] for p in geometry["towerPoints"] if reach(p["position"]) > OUT_OF_REACH]


WRITER = "make_sea_sky_boss_runs.py"
render_no_towers = functools.partial(make_stage10_runs.render_no_towers, writer=WRITER)


def render(stage, geometry, run, what):
    return make_stage10_runs.render(geometry, run, what, stage, WRITER)


def scripts():
    sea = stage_geometry("normal", 15)
    far = points_out_of_reach(sea, octopus_body())
    near = [p["name"] for p in sea["towerPoints"] if p["name"] not in far]
    out = {
        "stage15_no_towers.script": render_no_towers(15),
        "stage15_octopus.script": render(15, sea, OCTOPUS_WON,
                                         "the archers beat the waves and then the MachineOctopus;"),
        "stage15_deadline.script": render(15, without_points(sea, near), OCTOPUS_DEADLINE,
                                          "the archers stand out of the body's reach and lose to the deadline;"),
    }
    if os.path.exists(os.path.join(HERE, "..", "..", "assets", "content", "stages", "map20.json")):
        sky = stage_geometry("normal", 20)
        out["stage20_no_towers.script"] = render_no_towers(20)
        out["stage20_dragon.script"] = render(20, sky, DRAGON_WON,
                                              "the archers beat the waves and bring Ghidorad2 down twice;")
    return out


def main():
    return write_or_check("make_sea_sky_boss_runs", HERE, scripts())


if __name__ == "__main__":
    sys.exit(main())

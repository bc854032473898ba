#!/usr/bin/env python3
"""Writes the scripted runs that show the map gimmicks acting, for
`lanewarden --headless --battle N --level normal --seed 3 --script FILE`:

- stage4_icebeast.script: Andor is sent to the ice beast's charging point
  and stays there for its 20 s; the rain falls about 27 s in.
- stage8_gimmicks.script: two turrets beside the springs on the shared
  road, the angel crystal broken by a tap and its board closed, then taps
  on the ends of the dynamite road's lanes, where the boxes wait.

The points are read from the map templates (where each gimmick stands) and
from the gimmicks' own templates (the charging point, the tap area), so a
gimmick that moves gets its run moved by running this again.

    tools/scripts/make_gimmick_runs.py            # writes the scripts beside this file
    tools/scripts/make_gimmick_runs.py --check    # exits 1 when a written script differs
"""
import io
import json
import math
import os
import sys

from scriptgen import ARCHER, CALL_WAVE, FIRST_KIND, PORTRAIT, drag, taps

HERE = os.path.dirname(os.path.abspath(__file__))
TEMPLATES = os.path.join(HERE, "..", "..", "assets", "templates")
BOARD_CONTINUE = "GamePlay/HUD/Boards/BoardIntroducePet/Panel/Continue"
# After the opening camera move, so that the hero takes orders.
DRAG_FRAME = 200
TAP_ROUNDS = 4
TAP_EVERY = 1200


def template(name):
    return json.load(open(os.path.join(TEMPLATES, name + ".json")))


def child(node, name):
    for c in node.get("children", []):
        if c.get("name") == name:
            return c
    sys.exit("make_gimmick_runs: no child '%s' in '%s'" % (name, node.get("name")))


def component(node, kind):
    for c in node.get("components", []):
        if c.get("type") == kind:
            return c
    sys.exit("make_gimmick_runs: no %s on '%s'" % (kind, node.get("name")))


def at(node):
    p = node.get("position", [0, 0, 0])
    return p[0], p[1]


def plus(a, b):
    return [round(a[0] + b[0], 2), round(a[1] + b[1], 2)]


def icebeast_run():
    beast = child(template("Map4"), "IceBeast")
    charge = at(child(template(beast["template"]), "PosCheck"))
    lines = ["# Stage 4 (written by make_gimmick_runs.py): Andor is sent beside the ice beast",
             "# and stays there while it charges (20 s); full, it rains its icicles over the field."]
    steps = [{"frame": 120, **taps(7, ARCHER)[0]}] + taps(7, ARCHER)[1:]
    steps.append({"frame": DRAG_FRAME, **drag(PORTRAIT, plus(at(beast), charge))})
    steps += [{"frame": DRAG_FRAME + 40, "tap": CALL_WAVE}, {"tap": CALL_WAVE}]
    return lines, steps


def lane_ends(spawner):
    """The last point of each lane of the spawner's road: the centre line's
    end and the side lanes' ends across the last segment."""
    road = child(spawner, "Road")
    path = component(road, "Path")
    flags = [at(f) for f in road["children"]]
    (ax, ay), (bx, by) = flags[-2], flags[-1]
    length = math.hypot(bx - ax, by - ay)
    nx, ny = -(by - ay) / length, (bx - ax) / length
    half = (path.get("countLand", 3) - 1) // 2
    offsets = [0] + [path.get("radius", 1) * k / (half + 1) * s for k in range(1, half + 1) for s in (1, -1)]
    return sorted([round(bx + nx * o, 2), round(by + ny * o, 2)] for o in offsets)


def stage8_run():
    m = template("Map8")
    crystal = child(m, "AngelCrystal")
    area = component(template(crystal["template"]), "CircleCollider2D").get("offset", [0, 0])
    box_area = component(template("DynamiteBox_map"), "CircleCollider2D").get("offset", [0, 0])
    lines = ["# Stage 8 (written by make_gimmick_runs.py): turrets beside the springs on the",
             "# shared road, the angel crystal broken by a tap (its board closed), and the",
             "# dynamite boxes that wait at the end of their road blown up by taps."]
    steps = [{"frame": 120, **taps(9, FIRST_KIND)[0]}] + taps(9, FIRST_KIND)[1:] + taps(1, FIRST_KIND)
    steps.append({"frame": 300, "tapWorld": plus(at(crystal), area)})
    steps += [{"waitFor": BOARD_CONTINUE, "timeout": 300}, {"tap": BOARD_CONTINUE}]
    for _ in range(TAP_ROUNDS):
        steps.append({"wait": TAP_EVERY})
        steps += [{"tapWorld": plus(end, box_area)} for end in lane_ends(child(m, "DynamiteSpawner"))]
    return lines, steps


RUNS = {"stage4_icebeast.script": icebeast_run, "stage8_gimmicks.script": stage8_run}


def text(lines, steps):
    out = io.StringIO()
    for line in lines:
        out.write(line + "\n")
    for s in steps:
        out.write(json.dumps(s) + "\n")
    return out.getvalue()


def main():
    check = "--check" in sys.argv[1:]
    stale = []
    for name, run in RUNS.items():
        path = os.path.join(HERE, name)
        want = text(*run())
        have = open(path).read() if os.path.exists(path) else None
        if have == want:
            continue
        stale.append(name)
        if not check:
            with open(path, "w") as f:
                f.write(want)
    if check and stale:
        for name in stale:
            print("stale or missing: tools/scripts/" + name)
        print("make_gimmick_runs: run tools/scripts/make_gimmick_runs.py")
        return 1
    print("make_gimmick_runs: %d scripts %s" % (len(RUNS), "up to date" if check else "written"))
    return 0


if __name__ == "__main__":
    sys.exit(main())

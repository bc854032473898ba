#!/usr/bin/env python3
"""Writes the menu's world map (`templates/shell/WorldMap.json`) and the
requirements of the world chooser (`templates/shell/BoardSelectWorldMap.json`)
from the table below: three worlds of twenty stage markers along a road,
a boss marker under every fifth stage. Each marker shows its stage number.

    tools/stages/make_world_map.py            # writes both templates
    tools/stages/make_world_map.py --check    # exits 1 when a written one differs

A marker is written for every stage of a world whether the pack defines the
stage or not: the menu answers a marker without a definition with its
coming-soon notice, so a world can be laid out before its stages exist.

A world opens once the stage before its first is won (`stageRequire`, the
first stage of the world) and the stars won on every level reach
`starRequire`: two stars on each stage of the worlds before it at the normal
level, so a player who wins every stage with two stars on normal goes on.
"""
import copy
import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
TEMPLATES = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "templates", "shell"))
MAP = os.path.join(TEMPLATES, "WorldMap.json")
CHOOSER = os.path.join(TEMPLATES, "BoardSelectWorldMap.json")

STAGES_PER_WORLD = 20
BOSS_EVERY = 5
STARS_PER_STAGE = 2
# Each world's backdrop: the picture of its first stage.
WORLDS = [
    dict(backdrop="backdrop_Map1", color=[1, 1, 1, 1]),
    dict(backdrop="backdrop_Map21", color=[1, 1, 1, 1]),
    dict(backdrop="backdrop_Map41", color=[1, 1, 1, 1]),
]
BOSS_DROP = 1.6
# Each marker's stage number, drawn on its pip above the looks and under the
# stars: world units high, white on a dark shadow so it reads on every look.
NUMBER = {"name": "Number", "components": [
    {"type": "TextRenderer", "size": 0.72, "color": [1, 1, 1, 1], "shadowColor": [0.08, 0.06, 0.1, 0.9],
     "sortingOrder": 5}]}


# The heights of the first ten markers of every world, along the lower half
# of the map from left to right.
LOWER_ROW = [-3.5, 1.07, -1.55, 0.35, -4.39, -2.46, -5.05, -0.47, -1.91, 1.44]
# Where the markers may stand, in world units: a player must be able to tap
# each at the opening view or after a pan. The menu camera shows 9 units
# above and below its centre and pans inside +-21 by +-11.8 (the rig's
# bounds), so at 16:9 it moves 5 units right of the centre; the menu's two
# columns of buttons start 2.5 units right of the view's centre there (100
# canvas units), and 1.5 more keep a pip and its stars clear of them. At 4:3
# the view is narrower and pans further, so 16:9 sets the right edge. The
# left edge leaves the profile panel and the VIP button above the first
# markers once the view is panned up.
MARKER_LEFT = -13.5
MARKER_RIGHT = 5 + 2.5 - 1.5


def marker_positions():
    """Twenty places along the road: the lower row from left to right, then
    ten back from right to left above it with a gentle wave, clear of the
    menu's counters along the top of the screen."""
    row = len(LOWER_ROW)
    step = (MARKER_RIGHT - MARKER_LEFT) / (row - 1)
    out = [[round(MARKER_LEFT + step * k, 2), y, 0] for k, y in enumerate(LOWER_ROW)]
    for k in range(STAGES_PER_WORLD - row):
        x = MARKER_RIGHT - step * k
        y = 4.8 + 0.8 * math.sin(1.7 * k + 1.0)
        out.append([round(x, 2), round(y, 2), 0])
    return out


def renamed(node, old, new):
    """A deep copy of `node` with every path and name piece `old` read as `new`."""
    text = json.dumps(node)
    return json.loads(text.replace('"%s"' % old, '"%s"' % new).replace("/%s/" % old, "/%s/" % new))


def world_node(proto, index):
    """World `index` (1-based) from the first world's parts in `proto`."""
    world = "World%d" % index
    first = (index - 1) * STAGES_PER_WORLD + 1
    spec = WORLDS[index - 1]
    backdrop, road, stages, bosses = (copy.deepcopy(c) for c in proto["children"])
    backdrop["components"][0]["sprite"] = spec["backdrop"]
    backdrop["components"][0]["color"] = spec["color"]
    places = marker_positions()
    road["components"][0]["positions"] = places
    marker = stages["children"][0]
    boss = bosses["children"][0]
    old_marker = marker["name"]
    old_boss = boss["name"]
    old_world = "World1"
    stages["children"] = []
    bosses["children"] = []
    for i, at in enumerate(places):
        stage = first + i
        m = renamed(renamed(marker, old_marker, "Stage%d" % stage), old_world, world)
        m["position"] = at
        number = copy.deepcopy(NUMBER)
        number["components"][0]["text"] = str(stage)
        m["children"] = [c for c in m.get("children", []) if c["name"] != NUMBER["name"]] + [number]
        for c in m["components"]:
            if c["type"] == "StageTarget":
                c["stage"] = stage
        stages["children"].append(m)
        if stage % BOSS_EVERY == 0:
            b = renamed(renamed(boss, old_boss, "Boss%d" % stage), old_world, world)
            b["position"] = [at[0], round(at[1] - BOSS_DROP, 2), 0]
            for c in b["components"]:
                if c["type"] == "BossTarget":
                    c["stage"] = stage
            bosses["children"].append(b)
    return {"name": world, "children": [backdrop, road, stages, bosses]}


def world_map(doc):
    table = doc["children"][1]
    proto = table["children"][0]
    table["children"] = [world_node(proto, i + 1) for i in range(len(WORLDS))]
    return doc


# The chooser's entries, side by side across its panel.
ENTRY_WIDTH = 290
ENTRY_STEP = 300


def chooser(doc):
    worlds = doc["children"][1]["children"][1]
    proto = worlds["children"][0]
    entries = []
    for i in range(len(WORLDS)):
        index = i + 1
        e = renamed(proto, "World1", "World%d" % index)
        e["components"][0]["sizeDelta"][0] = ENTRY_WIDTH
        e["components"][0]["anchoredPosition"][0] = float(ENTRY_STEP * (i - (len(WORLDS) - 1) / 2))
        for c in e["components"]:
            if c["type"] == "SelectWorldItem":
                c["worldIndex"] = index
                c["stageRequire"] = i * STAGES_PER_WORLD + 1
                c["starRequire"] = i * STAGES_PER_WORLD * STARS_PER_STAGE
        for child in e.get("children", []):
            rect = child["components"][0]
            if rect.get("type") == "RectTransform" and rect["sizeDelta"][0] > ENTRY_WIDTH - 20:
                rect["sizeDelta"][0] = ENTRY_WIDTH - 30
            for c in child["components"]:
                if c["type"] == "Image" and str(c.get("sprite", "")).startswith("backdrop_"):
                    c["sprite"] = WORLDS[i]["backdrop"]
                if c["type"] == "LanguageText" and c.get("key", "").startswith("name_world"):
                    c["key"] = "name_world%d" % index
        entries.append(e)
    worlds["children"] = entries
    return doc


def dump(doc):
    return json.dumps(doc, indent=1, ensure_ascii=False) + "\n"


def main():
    check = "--check" in sys.argv[1:]
    stale = []
    for path, build in ((MAP, world_map), (CHOOSER, chooser)):
        old = open(path, encoding="utf-8").read()
        text = dump(build(json.loads(old)))
        if text == old:
            continue
        stale.append(os.path.basename(path))
        if not check:
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
    if check and stale:
        print("make_world_map: stale: %s; run tools/stages/make_world_map.py" % ", ".join(stale))
        return 1
    print("make_world_map: %s" % ("up to date" if check else "%d templates written" % len(stale)))
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Writes tournament maps 2 to 20 from the table of maps below: for each its
map (`content/tournament/map<N>.json`, laid out and given its tower points
by the stage generator's rules, tools/stages/make_stages.py), its wave table
(`content/waves/tournament<N>.json`, by the rule of `wave_words()`), its map
and preview templates (`templates/MapTournament<N>.json`,
`templates/MapTournamentPreview<N>.json`) and its place in the tournament
lists of `content/ResourcesData.json`; then it asks the art generator for
the backdrops, which the previews show too. Map 1 is made by hand and left
as it is.

    tools/stages/make_tournament_stages.py            # writes every map
    tools/stages/make_tournament_stages.py --check    # exits 1 when a written file differs

A tournament battle starts with 3 lives and 3,000 gold, and its waves come
one after the other without a countdown; a ranked run is scored by the wave
it reaches. So the tables are long (20 waves on map 2, one more every fourth
map, 25 on map 20) and their crowds large and mixed, of the kinds the normal
stages up to 25 bring, growing with the wave and with the map.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_stages  # noqa: E402
from make_stages import CONTENT, dump  # noqa: E402

# The layouts of the normal stages, and one of the tournament's own: the
# fork with a sky road across its middle, in reach of the towers that watch
# the roads (the long waves send more flyers than a sky road along the edge
# lets the towers stop).
LAYOUTS = dict(make_stages.LAYOUTS)
LAYOUTS["forkmidsky"] = make_stages.LAYOUTS["fork"] + [
    ("Sky0", "air", 0.6, 3, [[-11.5, 0], [-5, 0.5], [1, 0], [6, 0], [11.5, -1]])]

FIRST_MAP = 2
LAST_MAP = 20


def sky(layout):
    return any(t != "road" for _, t, _, _, _ in LAYOUTS[layout])


# The maps: their layout, whether it is flipped top to bottom, and how many
# tower points they get.
MAPS = [
    dict(stage=2, layout="bend", flip=True, points=10),
    dict(stage=3, layout="fork", flip=False, points=10),
    dict(stage=4, layout="zigzag", flip=True, points=10),
    dict(stage=5, layout="forkmidsky", flip=True, points=9),
    dict(stage=6, layout="wide", flip=False, points=10),
    dict(stage=7, layout="bend", flip=False, points=9),
    dict(stage=8, layout="fork", flip=True, points=9),
    dict(stage=9, layout="zigzag", flip=False, points=9),
    dict(stage=10, layout="bend", flip=False, points=10),
    dict(stage=11, layout="forkmidsky", flip=True, points=9),
    dict(stage=12, layout="fork", flip=True, points=10),
    dict(stage=13, layout="wide", flip=True, points=10),
    dict(stage=14, layout="fork", flip=False, points=9),
    dict(stage=15, layout="forkmidsky", flip=True, points=9),
    dict(stage=16, layout="three", flip=False, points=9),
    dict(stage=17, layout="zigzag", flip=False, points=9),
    dict(stage=18, layout="forkmidsky", flip=False, points=9),
    dict(stage=19, layout="wide", flip=False, points=10),
    dict(stage=20, layout="three", flip=False, points=9),
]


def bestiary(kinds):
    """The kinds the generated normal stages send, in the order they first
    come, with the largest group of each they send: (crowd kinds, sent six
    or more at once; the other kinds of one life; heavy kinds, of more
    lives; flyers). The warlord (ten lives) is kept for the tenth waves and
    the last."""
    most = {}
    for spec in make_stages.STAGES:
        if spec["stage"] > 25:
            continue
        for text in spec["waves"]:
            for word in text.split():
                kind, _, rest = word.partition("*")
                most[kind] = max(most.get(kind, 0), int(rest.partition("@")[0]))
    road = [k for k in most if kinds[k]["roadType"] == "road"]
    crowd = [k for k in road if kinds[k].get("countLife", 1) < 2 and most[k] >= 6]
    special = [(k, most[k]) for k in road if kinds[k].get("countLife", 1) < 2 and most[k] < 6]
    heavy = [k for k in road if 2 <= kinds[k].get("countLife", 1) < 10]
    flyers = [k for k in most if kinds[k]["roadType"] == "air"]
    return crowd, special, heavy, flyers


def wave_count(stage):
    return 20 + stage // 4


def wave_words(spec, kinds):
    """The waves of a map, as the stage generator's wave words. Each wave
    sends two crowd kinds of the map's three in turn (the first from 5,
    growing by one every third wave, the second from 2 likewise, from the
    second wave on) and, from the second wave on, one of the map's four
    other kinds of one life in turn (from 1, one more every sixth wave,
    never more than one over what the normal stages send at once); every
    third wave heavies, one more every eighth; on a map with a sky road
    flyers every fourth wave, from 2; the warlord in every tenth wave and
    the last. The crowds grow 2 % a map."""
    crowd, special, heavy, flyers = bestiary(kinds)
    n = spec["stage"]
    crowds = [crowd[(n + k) % len(crowd)] for k in range(3)]
    # The first wave is plain walkers: runners, or a kind with a trick of
    # its own, at once would be past the player still building.
    if kinds[crowds[0]]["data"].get("speedMovement", 1.0) >= 2.0:
        crowds[0], crowds[1] = crowds[1], crowds[0]
    specials = [special[(3 * n + 5 * k) % len(special)] for k in range(4)]
    heavies = [heavy[(n + 2 * k) % len(heavy)] for k in range(2)]
    scale = 1.0 + 0.02 * (n - FIRST_MAP)
    count = wave_count(n)
    out = []
    for w in range(count):
        words = ["%s*%d" % (crowds[w % 3], round((5 + w / 3) * scale))]
        if w >= 1:
            words.append("%s*%d" % (crowds[(w + 1) % 3], round((2 + w / 3) * scale)))
        kind, most = specials[w % 4]
        if w >= 1:
            words.append("%s*%d" % (kind, min(1 + w // 6, most + 1)))
        if w % 3 == 2:
            words.append("%s*%d" % (heavies[(w // 3) % 2], 1 + w // 8))
        if sky(spec["layout"]) and w % 4 == 3:
            words.append("%s*%d" % (flyers[(w // 4) % len(flyers)], round((2 + w / 6) * scale)))
        if w % 10 == 9 or w == count - 1:
            words.append("enemy6*%d" % (1 + w // 20))
        out.append(" ".join(words))
    return out


def map_file(spec):
    n = spec["stage"]
    return {"stage": n, "mapSource": "MapTournament%d" % n, "backgroundPreview": "MapTournamentPreview%d" % n,
            "geometry": make_stages.geometry(spec, LAYOUTS)}


def map_template(n):
    doc = make_stages.map_template(n)
    doc["name"] = "MapTournament%d" % n
    doc["children"][0]["components"][0]["sprite"] = "backdrop_MapTournament%d" % n
    return doc


def preview_template(n):
    """The tournament stage board shows a taller preview than the world map's."""
    return {"name": "MapTournamentPreview%d" % n, "components": [
        {"type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "sizeDelta": [520, 400],
         "anchoredPosition": [0, 0]},
        {"type": "Image", "color": [1, 1, 1, 1], "sprite": "backdrop_MapTournament%d" % n, "raycastTarget": False,
         "preserveAspect": True}]}


TOURNAMENT_LISTS = {"mapTournamentDatabases": "tournament/map%d.json",
                    "dataSpawnEnemiesTournament": "waves/tournament%d.json"}


def outputs():
    kinds = make_stages.enemies()
    out = {}
    for spec in MAPS:
        n = spec["stage"]
        out["content/tournament/map%d.json" % n] = dump(map_file(spec))
        table = make_stages.waves(dict(spec, waves=wave_words(spec, kinds)), kinds)
        out["content/waves/tournament%d.json" % n] = dump(table)
        out["templates/MapTournament%d.json" % n] = dump(map_template(n), 1)
        out["templates/MapTournamentPreview%d.json" % n] = dump(preview_template(n), 1)
    with open(os.path.join(CONTENT, "ResourcesData.json"), encoding="utf-8") as f:
        out["content/ResourcesData.json"] = make_stages.index(f.read(), TOURNAMENT_LISTS, MAPS,
                                                              "make_tournament_stages")
    return out


if __name__ == "__main__":
    sys.exit(make_stages.main(outputs, "make_tournament_stages", len(MAPS), "tournament maps"))

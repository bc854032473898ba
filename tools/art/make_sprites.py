#!/usr/bin/env python3
"""Writes the game's drawn sprites (SVG) under assets/sprites/.

    tools/art/make_sprites.py            write every picture, remove stale ones
    tools/art/make_sprites.py --check    exit 1 if the committed pictures differ

Pictures go to one folder per family (hud, towers, units, effects, maps,
intro, rigs); the game finds them by their bare names. The rigged units'
skeletons (in their templates or under skeletons/) are given their rigs. Stage backdrops are drawn
from each stage's geometry in assets/content, and a stage's map template is
given its backdrop sprite if it has none, so a new stage gets its backdrop
by running this again. Python 3 standard library only.
"""

import argparse
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import aliens  # noqa: E402
import backdrops  # noqa: E402
import bosses  # noqa: E402
import enemykits  # noqa: E402
import gimmicks  # noqa: E402
import heroes  # noqa: E402
import ice  # noqa: E402
import icons  # noqa: E402
import kinds  # noqa: E402
import rigs  # noqa: E402
import specials  # noqa: E402
import stagefolk  # noqa: E402
import stageprops  # noqa: E402
import sea  # noqa: E402
import summons  # noqa: E402
import tutorial  # noqa: E402
import units  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", "..", "assets"))
SPRITES = os.path.join(ROOT, "sprites")
BACKDROP_CHILD = "Backdrop"
BACKDROP_SIZE = [2 * backdrops.HALF_W, 2 * backdrops.HALF_H]
# Over the battle's plain roads (layer -50) and under every unit and point.
BACKDROP_LAYER = -40


def backdrop_sprite(map_source):
    return "backdrop_" + map_source


def stage_files():
    """(stage number, map template, geometry) of every stage of the pack, and
    of the stage files in content/stages that the pack does not list yet (a
    stage joins the list once every stage before it exists)."""
    index = json.load(open(os.path.join(ROOT, "content", "ResourcesData.json")))
    rels = [rel for member in ("mapDatabases", "mapTournamentDatabases") for rel in index.get(member, [])]
    folder = os.path.join(ROOT, "content", "stages")
    rels += sorted("stages/" + f for f in os.listdir(folder) if f.endswith(".json") and "stages/" + f not in rels)
    out = []
    for rel in rels:
        data = json.load(open(os.path.join(ROOT, "content", rel)))
        for stage in data if isinstance(data, list) else [data]:
            if stage.get("mapSource") and "geometry" in stage:
                out.append((int(stage.get("stage", 1)), stage["mapSource"], stage["geometry"]))
    return out


def gifts():
    index = json.load(open(os.path.join(ROOT, "content", "ResourcesData.json")))
    out = []
    for rel in index.get("gifts", []):
        data = json.load(open(os.path.join(ROOT, "content", rel)))
        out.extend(data if isinstance(data, list) else [data])
    return out


def hero_forms():
    """Hero id -> the number of its forms (the base and its skins), from its avatars."""
    data = json.load(open(os.path.join(ROOT, "content", "heroes.json")))
    return {h["heroID"]: max(1, len(h.get("avatars", []))) for h in data}


def pictures():
    families = {
        "hud": {**icons.make_icons(), **icons.make_vip_icons(), **icons.make_gift_icons(gifts()),
                **heroes.make_gift_portraits(gifts()), **heroes.make_avatars(), **stageprops.make_hud(),
                **tutorial.make_hud(), **stagefolk.make_hud()},
        "heroes": {**heroes.make_heroes(hero_forms()), **heroes.make_pets()},
        "towers": {**units.make_towers(), **kinds.make_towers(), **summons.make_towers(), **aliens.make_towers(),
                   **ice.make_towers()},
        "units": {**units.make_enemies(), **specials.make_enemies(), **units.make_allies(), **units.make_projectiles(), **kinds.make_shots(),
                  **kinds.make_beams(), **summons.make_units(), **aliens.make_allies(), **ice.make_shots(),
                  **ice.make_units(), **bosses.make_units(), **bosses.make_sea_and_sky_bosses(),
                  **sea.make_enemies(), **enemykits.make_enemies(), **gimmicks.make_units(),
                  **stageprops.make_units(), **tutorial.make_units()},
        "effects": {**units.make_effects(), **kinds.make_effects(), **ice.make_effects(), **enemykits.make_effects(),
                    **gimmicks.make_effects(), **tutorial.make_effects()},
        "intro": backdrops.intro_frames(),
        "maps": {backdrop_sprite(src): backdrops.backdrop(stage, geo) for stage, src, geo in stage_files()},
    }
    # The stage scripts' characters beside the other units.
    families["units"].update(stagefolk.make_units())
    families["rigs"] = {**rigs.make_parts({name: doc for docs in families.values() for name, doc in docs.items()}),
                        **rigs.make_samples()}
    seen = {}
    out = {}
    for family, docs in families.items():
        for name, doc in docs.items():
            if name in seen:
                sys.exit("make_sprites: '%s' is drawn by both %s and %s" % (name, seen[name], family))
            seen[name] = family
            out[os.path.join(family, name + ".svg")] = doc.text()
    return out


def wire_templates(check):
    """Gives each stage's map template its backdrop child where missing.
    Returns the templates that lack it (in --check) or were changed."""
    touched = []
    for stage, src, geo in stage_files():
        path = os.path.join(ROOT, "templates", src + ".json")
        if not os.path.exists(path):
            continue
        template = json.load(open(path))
        children = template.setdefault("children", [])
        if any(c.get("name") == BACKDROP_CHILD for c in children):
            continue
        touched.append(path)
        if check:
            continue
        children.insert(0, {"name": BACKDROP_CHILD, "components": [
            {"type": "SpriteRenderer", "sprite": backdrop_sprite(src), "drawSize": BACKDROP_SIZE,
             "sortingLayer": BACKDROP_LAYER}]})
        with open(path, "w") as f:
            json.dump(template, f, indent=1)
            f.write("\n")
    return touched


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="compare with the committed pictures, write nothing")
    args = parser.parse_args()

    wanted = pictures()
    present = set()
    for family in os.listdir(SPRITES) if os.path.isdir(SPRITES) else []:
        folder = os.path.join(SPRITES, family)
        if os.path.isdir(folder):
            present.update(os.path.join(family, f) for f in os.listdir(folder) if f.endswith(".svg"))
    stale = sorted(present - set(wanted))
    changed = []
    for rel, text in sorted(wanted.items()):
        path = os.path.join(SPRITES, rel)
        old = open(path).read() if os.path.exists(path) else None
        if old != text:
            changed.append(rel)
            if not args.check:
                os.makedirs(os.path.dirname(path), exist_ok=True)
                with open(path, "w") as f:
                    f.write(text)
    if not args.check:
        for rel in stale:
            os.remove(os.path.join(SPRITES, rel))
    templates = wire_templates(args.check)
    rigged = rigs.wire(ROOT, args.check)

    if args.check:
        for rel in changed:
            print("stale or missing: sprites/" + rel)
        for rel in stale:
            print("no longer drawn: sprites/" + rel)
        for path in templates:
            print("map template without its backdrop: " + os.path.relpath(path, ROOT))
        for path in rigged:
            print("skeleton without its current rig: " + os.path.relpath(path, ROOT))
        if changed or stale or templates or rigged:
            print("make_sprites: the committed pictures are out of date; run tools/art/make_sprites.py")
            return 1
        print("make_sprites: %d pictures up to date" % len(wanted))
        return 0
    print("make_sprites: %d pictures (%d written, %d removed, %d map templates wired, %d skeletons rigged)" %
          (len(wanted), len(changed), len(stale), len(templates), len(rigged)))
    return 0


if __name__ == "__main__":
    sys.exit(main())

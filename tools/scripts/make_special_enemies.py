#!/usr/bin/env python3
"""Writes the object templates of the special enemies (the archer, the attack
kits, the kamikaze, the splitter, the bomber and the two chests) under
assets/templates/, all on the plan of the brute's template: the same status
components, shadow, selection ring and hp bar, with each kind's own attack,
death and health components and the clips (with their events) those read.

    tools/scripts/make_special_enemies.py           write the templates
    tools/scripts/make_special_enemies.py --check   exit 1 if they differ

Python 3 standard library only; the output is the same on every run.
"""
import argparse
import copy
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "art"))
import rigs  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
TEMPLATES = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "templates"))
BASE = "Enemy_brute"
ALLIES = 1536  # the layers of the player's soldiers, heroes and allies

# Clips every kind has; the kinds add their attack and death clips.
IDLE = {"name": "idle", "duration": 1.0, "loop": True, "pulse": 0.03}
RUN = {"name": "run", "duration": 0.5, "loop": True, "pulse": 0.06, "offset": [0, 0.04]}
DIE = {"name": "die", "duration": 0.8, "tint": "#707070", "pulse": 0.1}


def clip(name, duration, events=(), tint="#ffd0d0", offset=(0.15, 0), pulse=None):
    c = {"name": name, "duration": duration, "tint": tint, "offset": list(offset)}
    if pulse:
        c["pulse"] = pulse
    if events:
        c["events"] = [{"name": e, "time": t} for e, t in events]
    return c


def finder(pos="PosAttack"):
    return {"type": "EnemyCloseFindTarget", "layerOpponent": ALLIES, "posAttack": pos}


def destroy(states=("die",)):
    return {"type": "Enemy_Destroy", "sounds": ["enemy_die1", "enemy_die2"], "stateDies": list(states)}


def point(name, x, y):
    return {"name": name, "position": [x, y, 0]}


# key: sprite, box (w, h), attack components (before the attack: finders),
# death component, health type, extra components, extra clips, extra children.
KINDS = {
    "archer": dict(
        box=(0.6, 0.9),
        attack=[{"type": "Enemy_FireArrow", "layerOpponent": ALLIES, "stateAttacks": ["attack"],
                 "eventAttack": "attack", "arrowSource": "Arrow_archer", "posAttack": "PosAttack"}],
        clips=[clip("attack", 0.7, [("attack", 0.45)], offset=(-0.05, 0))],
        children=[point("PosAttack", 0.2, 0.6)]),
    "angryMonkey": dict(
        box=(0.9, 1.0),
        attack=[finder(), {"type": "AngryMonkey_Attack", "layerOpponent": ALLIES, "meleeAttack": True,
                           "stateAttacks": ["attack", "attack2"], "eventAttack": "attack",
                           "sounds": ["gorilla_attack1", "gorilla_attack2"]}],
        clips=[clip("attack", 0.7, [("attack", 0.4)]), clip("attack2", 0.8, [("attack", 0.5)], pulse=0.12)],
        children=[point("PosAttack", 0.45, 0.1)]),
    "baver": dict(
        box=(0.8, 0.9),
        attack=[finder(), {"type": "Baver_Attack", "layerOpponent": ALLIES, "stateAttackMelee": "attack",
                           "stateAttackFar": "throw", "eventAttack": "attack", "soundMelee": "sword1",
                           "soundFar": "throw", "ballSource": "BallThrowDamager_enemy", "posAttack": "PosAttack"}],
        clips=[clip("attack", 0.6, [("attack", 0.35)]), clip("throw", 0.8, [("attack", 0.5)], offset=(-0.1, 0.05))],
        children=[point("PosAttack", 0.35, 0.5)]),
    "crett": dict(
        box=(0.7, 0.8),
        attack=[{"type": "Crett_Attack", "layerOpponent": ALLIES, "stateAttackMelee": "attack",
                 "stateAttackFar": "throw", "eventAttack": "attack", "ballSource": "BallThrowDamager_enemy",
                 "posAttack": "PosAttack"}],
        clips=[clip("attack", 0.6, [("attack", 0.3)]), clip("throw", 0.8, [("attack", 0.45)], offset=(-0.1, 0.05))],
        children=[point("PosAttack", 0.3, 0.45)]),
    "cryolite": dict(
        box=(0.8, 1.1),
        attack=[finder(), {"type": "Cryolite_Attack", "layerOpponent": ALLIES, "stateAttacks": ["attack"],
                           "stateAttackSkill": "cast", "eventAttack": "attack", "sound": "icebeast_attack",
                           "iceSource": "IceDamager_enemy"}],
        clips=[clip("attack", 0.7, [("attack", 0.4)]),
               clip("cast", 1.0, [("attack", 0.6)], tint="#c8e8ff", offset=(0, 0.1), pulse=0.1)],
        children=[point("PosAttack", 0.4, 0.1)]),
    "bamber": dict(
        box=(0.9, 1.0),
        attack=[{"type": "Bamber_Attack", "layerOpponent": ALLIES, "stateAttacks": ["attack"],
                 "bombSource": "Cannon_enemy", "posAttack": "PosAttack"}],
        death=destroy(["explode"]),
        extra=[{"type": "Bamber_Explosive", "layerOpponent": ALLIES, "stateExplosive": "explode",
                "rangeExplosive": "RangeExplosive"},
               {"type": "Bamber_Smoke", "smokeObj": "Smoke"}],
        clips=[clip("attack", 0.8, [("fire", 0.5)], offset=(-0.1, 0)),
               clip("explode", 0.9, [("blast", 0.3)], tint="#ffb070", offset=(0, 0), pulse=0.25)],
        children=[point("PosAttack", 0.35, 0.75),
                  {"name": "RangeExplosive", "active": False, "components": [
                      {"type": "SpriteRenderer", "sprite": "range_circle", "drawSize": [2, 1.41],
                       "color": [1, 0.55, 0.2, 0.45], "sortingOrder": -1}]},
                  {"name": "Smoke", "position": [-0.2, 1.05, -0.02], "components": [
                      {"type": "SpriteRenderer", "sprite": "particle", "drawSize": [0.4, 0.4], "color": [0.45, 0.45, 0.45, 0.8],
                       "sortingOrder": 4}]}]),
    "bang": dict(
        box=(0.6, 0.7),
        attack=[{"type": "Bang_Attack", "layerOpponent": ALLIES, "meleeAttack": True}],
        death={"type": "Bang_Destroy", "layerOpponent": ALLIES, "stateExplosive": "explode", "sound": "explosive"},
        clips=[clip("explode", 0.6, [("blast", 0.25)], tint="#ffb070", offset=(0, 0), pulse=0.3)]),
    "cream": dict(
        box=(0.8, 0.8),
        attack=[{"type": "Cream_Attack", "layerOpponent": ALLIES, "meleeAttack": True}],
        death={"type": "Cream_Destroy", "sounds": ["water_1", "water_2"], "stateDie": "die",
               "dataRevivals": [{"seed": 3, "database": "enemy1"}, {"seed": 1, "database": "enemy15"}]},
        clips=[clip("die", 0.7, [("split", 0.35)], tint="#a0e0a0", offset=(0, 0), pulse=0.2)]),
    "chest": dict(
        box=(0.9, 0.8),
        health="Chest_Healthy",
        attack=[{"type": "Enemy_MeleeAttack", "layerOpponent": ALLIES, "meleeAttack": True,
                 "stateAttacks": ["attack"], "eventAttack": "attack", "sounds": ["sword2", "sword3"]}],
        clips=[clip("attack", 0.6, [("attack", 0.35)])]),
    "chestZippy": dict(
        box=(0.9, 0.8),
        health="ChestAndZippy_Healthy",
        attack=[{"type": "Enemy_MeleeAttack", "layerOpponent": ALLIES, "meleeAttack": True,
                 "stateAttacks": ["attack"], "eventAttack": "attack", "sounds": ["sword2", "sword3"]}],
        extra=[{"type": "ChestAndZippy_Die", "liquidSource": "ChestLiquid_enemy", "datas": [
            {"eventDie": "splash1", "pos": "Liquid1"}, {"eventDie": "splash2", "pos": "Liquid2"}]}],
        clips=[clip("attack", 0.6, [("attack", 0.35)]),
               {"name": "die", "duration": 0.8, "tint": "#707070", "pulse": 0.1,
                "events": [{"name": "splash1", "time": 0.2}, {"name": "splash2", "time": 0.45}]}],
        children=[point("Liquid1", -0.3, 0.2), point("Liquid2", 0.3, 0.3)]),
}


def template(base, key, kind):
    t = copy.deepcopy(base)
    t["name"] = "Enemy_" + key
    w, h = kind["box"]
    comps = []
    for c in t["components"]:
        ty = c["type"]
        if ty == "BoxCollider2D":
            c["size"], c["offset"] = [w, h], [0, h / 2]
        elif ty == "Base_Healthy":
            c = {"type": kind.get("health", "Base_Healthy")}
        elif ty == "Enemy_MeleeAttack":
            comps.extend(kind["attack"])
            continue
        elif ty == "Enemy_Destroy":
            c = kind.get("death", destroy())
            comps.append(c)
            comps.extend(kind.get("extra", []))
            continue
        comps.append(c)
    comps.append({"type": "Enemy_Infomation"})
    t["components"] = comps
    for child in t["children"]:
        if child["name"] == "Shadow":
            child["components"][0]["drawSize"] = [w * 1.1, w * 0.4]
        elif child["name"] == "Select":
            child["components"][0]["drawSize"] = [w * 1.4, w * 0.55]
        elif child["name"] == "Visual":
            skel = child["components"][0]["skeleton"]
            skel["sprite"] = "enemy_" + key
            skel["size"] = [w, h]
            names = {c["name"] for c in kind.get("clips", [])}
            skel["clips"] = [IDLE, RUN] + kind.get("clips", []) + ([] if names & {"die"} else [DIE])
            child["components"][0]["skeleton"] = rigs.rigged(skel)
            for sub in child.get("children", []):
                if sub["name"] == "Center":
                    sub["position"] = [0, h / 2, 0]
                elif sub["name"] == "Head":
                    sub["position"] = [0, h, 0]
        elif child["name"] == "BloodBar":
            child["position"] = [0, round(h + 0.15, 3), -0.01]
    t["children"].extend(kind.get("children", []))
    t["comment"] = "Written by tools/scripts/make_special_enemies.py; edit the table there."
    return t


def texts():
    base = json.load(open(os.path.join(TEMPLATES, BASE + ".json")))
    return {key: json.dumps(template(base, key, kind), indent=1) + "\n" for key, kind in KINDS.items()}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="compare with the committed templates, write nothing")
    args = parser.parse_args()
    stale = []
    for key, text in texts().items():
        path = os.path.join(TEMPLATES, "Enemy_%s.json" % key)
        old = open(path).read() if os.path.exists(path) else None
        if old == text:
            continue
        stale.append(path)
        if not args.check:
            with open(path, "w") as f:
                f.write(text)
    if args.check and stale:
        for path in stale:
            print("stale or missing: " + os.path.relpath(path, TEMPLATES))
        print("make_special_enemies: run tools/scripts/make_special_enemies.py")
        return 1
    print("make_special_enemies: %d templates%s" % (len(KINDS), "" if args.check else " (%d written)" % len(stale)))
    return 0


if __name__ == "__main__":
    sys.exit(main())

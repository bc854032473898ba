#!/usr/bin/env python3
"""Writes the templates of the enemies with kits of their own (healers,
buffers, the cloud caster, ...) under assets/templates/, from the plain
walker's template: its body, shadow, selection ring and hp bar, with each
kind's size, picture, clips and kit components in place of the walker's.

    tools/scripts/make_enemy_kit_templates.py           write them
    tools/scripts/make_enemy_kit_templates.py --check   exit 1 if they differ

Python 3 standard library only.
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

ENEMY = 256  # the enemies' own layer (8), which healers and buffers search
ALLIES = 1536  # the player's units (9) and hypnotised enemies (10)
POINTS = 1  # the tower points' layer (0)
HEALED = [1, 0, 3, 2]  # air, road, underground, sea (in that order)


def clip(name, duration, events=(), loop=False, **look):
    c = {"name": name, "duration": duration}
    if loop:
        c["loop"] = True
    c.update(look)
    if events:
        c["events"] = [{"name": n, "time": t} for n, t in events]
    return c


def base_clips(attack="attack"):
    return [
        clip("idle", 1.0, loop=True, pulse=0.03),
        clip("run", 0.5, loop=True, pulse=0.06, offset=[0, 0.04]),
        clip(attack, 0.6, [("attack", 0.35)], tint="#ffd0d0", offset=[0.15, 0]),
        clip("die", 0.8, tint="#707070", pulse=0.1),
    ]


def melee(**extra):
    c = {"type": "Enemy_MeleeAttack", "layerOpponent": ALLIES, "meleeAttack": True, "stateAttacks": ["attack"],
         "eventAttack": "attack", "sounds": ["sword1", "sword2", "sword3"]}
    c.update(extra)
    return c


# Each kind: its template name, picture, size (w, h), the components put in
# place of the walker's motor, attack and death and of the components named
# in "replace" (absent keeps the walker's),
# the components added, the clips and the children added.
KINDS = [
    {
        "name": "Enemy_octopus", "sprite": "enemy_octopus", "size": [1.0, 0.9],
        "motor": {"type": "Octopus_Motor"},
        "add": [{"type": "Octopus_HealthBuffs", "layerOpponent": ENEMY, "stateAction": "heal", "TypeTargets": HEALED}],
        "clips": base_clips() + [clip("heal", 1.0, [("heal", 0.5)], tint="#c0ffc8", pulse=0.12)],
    },
    {
        "name": "Enemy_warlock", "sprite": "enemy_warlock", "size": [0.8, 1.1],
        "motor": {"type": "Warlock_Motor"},
        "attack": dict(melee(), type="Warlock_Attack"),
        "add": [{"type": "Warlock_HealthBuffs", "layerOpponent": ENEMY, "stateAction": "heal", "eventAction": "heal",
                 "TypeTargets": HEALED}],
        "clips": base_clips() + [clip("heal", 0.5, [("heal", 0.25)], tint="#c0ffc8", pulse=0.1)],
    },
    {
        "name": "Enemy_verman", "sprite": "enemy_verman", "size": [1.1, 1.3],
        "motor": {"type": "Verman_Motor"},
        "attack": {"type": "Verman_Attack", "layerOpponent": ALLIES, "meleeAttack": False,
                   "stateNearAttack": "attack", "stateFarAttack": "throw", "eventAttack": "attack",
                   "weaponSource": "Cannon_enemy", "posAttack": "Visual/Head", "area": "Area"},
        "death": {"type": "Verman_Die", "stateDie": "die", "stateIdleDie": "dead"},
        "add": [{"type": "Verman_BuffHellFire", "layerOpponent": ENEMY, "stateBuff": "buff"},
                {"type": "Verman_Life", "load": "LifeBar/Fill"}, {"type": "Enemy_Tag"}],
        "clips": base_clips() + [
            clip("throw", 0.8, [("attack", 0.5)], tint="#ffe0b0", offset=[0.1, 0.05]),
            clip("buff", 1.0, [("buff", 0.5)], tint="#ff9050", pulse=0.12),
            clip("dead", 1.0, loop=True, tint="#606060", offset=[0, -0.05]),
        ],
        "children": [
            {"name": "Area", "position": [0.4, 0, 0],
             "components": [{"type": "CircleCollider2D", "radius": 0.9, "isTrigger": True}]},
            "lifebar",
        ],
    },
    {
        "name": "Enemy_vermando", "sprite": "enemy_vermando", "size": [1.0, 1.2],
        "motor": {"type": "Vermando_Motor"},
        "attack": {"type": "Vermando_Attack", "layerOpponent": ALLIES, "stateAttacks": ["attack"],
                   "weaponSource": "BallVermando_enemy", "posAttack": "Visual/Head"},
        "add": [{"type": "Vermando_Buff", "layerOpponent": ENEMY, "stateBuff": "buff"}],
        "clips": base_clips() + [clip("buff", 1.0, [("buff", 0.5)], tint="#b0ffb0", pulse=0.12)],
    },
    {
        "name": "Enemy_poseidon", "sprite": "enemy_poseidon", "size": [1.1, 1.4],
        "add": [{"type": "Poseidon_LockTowerAction", "layerOpponent": POINTS, "stateAttack": "cloud",
                 "blackCloudSource": "BlackCloud_enemy"}],
        "clips": base_clips() + [clip("cloud", 1.0, [("cloud", 0.5)], tint="#a0b0ff", offset=[0, 0.08])],
    },
    {
        "name": "Enemy_giant", "sprite": "enemy_giant", "size": [1.6, 2.0],
        "motor": {"type": "Ispolini_Motor"},
        "attack": dict(melee(sounds=[]), type="Ispolini_Attack"),
        "add": [{"type": "Ispolini_Smash", "layerOpponent": ALLIES, "stateSmash": "smash"}],
        "clips": base_clips() + [clip("smash", 1.0, [("smash", 0.6)], tint="#ffe0c0", offset=[0, -0.1], pulse=0.1)],
    },
    {
        "name": "Enemy_kingcrab", "sprite": "enemy_kingcrab", "size": [1.8, 1.3],
        "replace": {"Base_Healthy": {"type": "KingCrab_Healthy"}},
        "motor": {"type": "KingCrab_Motor"},
        "attack": {"type": "KingCrab_Attack", "layerOpponent": ALLIES, "meleeAttack": True,
                   "stateAttacks": ["attack"], "stateAttackJump": "jump", "rangerStun": "Ring"},
        "add": [{"type": "KingCrab_SpecialAttack_FindTarget", "posAttack": "Visual/Center"},
                {"type": "KingCrab_SummonAction", "stateSpawn": "summon", "dataSummon": "enemy0"}],
        "clips": base_clips() + [
            clip("jump", 1.0, [("land", 0.7)], tint="#ffd0a0", offset=[0, 0.4]),
            clip("summon", 1.0, [("summon", 0.5)], tint="#c0d0ff", pulse=0.12),
        ],
        "children": [
            {"name": "Ring", "active": False, "position": [0, 0.65, -0.02],
             "components": [{"type": "ParticleSystem", "sprite": "select_target_ring", "startColor": [1, 0.6, 0.2, 0.8],
                             "endColor": [1, 0.6, 0.2, 0], "startSize": 1.4, "endSize": 2.0, "startLifetime": 0.5,
                             "startSpeed": 0, "spread": 0, "burstCount": 1, "emissionRate": 0, "duration": 0.1,
                             "looping": False, "maxParticles": 1, "worldSpace": False, "sortingOrder": -1},
                            {"type": "ParticleDisableCallback"}]},
        ],
    },
    {
        "name": "Enemy_moss", "sprite": "enemy_moss", "size": [0.9, 0.8],
        "death": {"type": "Moss_Destroy", "stateDie": "die", "sounds": ["enemy_die1", "enemy_die2"],
                  "mireSource": "Mire_moss",
                  "dataRevivals": [{"seed": 1, "database": "enemy0"}, {"seed": 3, "database": "enemy1"}]},
        "add": [{"type": "Moss_Apear", "stateApear": "apear"}],
        "clips": base_clips() + [clip("apear", 0.6, tint="#a0c080", offset=[0, -0.3])],
        "dieEvents": [("split", 0.4)],
    },
    {
        "name": "Enemy_orc", "sprite": "enemy_orc", "size": [1.1, 1.2],
        "replace": {"Base_Healthy": {"type": "Orcs_Healthy"}},
        "death": {"type": "Orcs_Destroy", "stateDie": "die", "sounds": ["enemy_die1", "enemy_die2"],
                  "dataRevival": "enemy0"},
        "clips": base_clips(),
        "dieEvents": [("split", 0.5)],
    },
    {
        "name": "Enemy_yumee", "sprite": "enemy_yumee", "size": [0.8, 0.8],
        "attack": dict(melee(), type="Yumee_Attack"),
        "add": [{"type": "Yumee_Transform", "stateTransform": "transform", "stateIdle": "idle",
                 "dataTransform": "enemy49"}],
        "clips": base_clips() + [clip("transform", 1.2, tint="#ffb0ff", pulse=0.2)],
    },
    {
        "name": "Enemy_yumeebeast", "sprite": "enemy_yumeebeast", "size": [1.3, 1.3],
        "clips": base_clips(),
    },
    {
        "name": "Enemy_wormery", "sprite": "enemy_wormery", "size": [1.2, 0.7],
        "replace": {"Enemy_Data": {"type": "Wormery_Data", "stateRun": "run"}},
        "clips": base_clips(),
    },
    {
        "name": "Enemy_ziz", "sprite": "enemy_ziz", "size": [1.2, 1.0],
        "replace": {"ObjectInit": {"type": "Ziz_Apear", "stateApear": "apear"}},
        "clips": base_clips() + [clip("apear", 1.0, tint="#d0e0ff", offset=[0, 0.5])],
    },
]


def life_bar(h):
    """The Verman's own time left: a thin bar under its hp bar."""
    return {
        "name": "LifeBar", "position": [0, h + 0.05, -0.01],
        "children": [
            {"name": "Back", "components": [{"type": "SpriteRenderer", "sprite": "enemy_hpbar_back",
                                             "drawSize": [0.74, 0.08], "color": [0.1, 0.1, 0.1, 0.85],
                                             "sortingOrder": 10}]},
            {"name": "Fill", "position": [-0.35, 0, -0.001],
             "components": [{"type": "SpriteRenderer", "sprite": "enemy_health_fill", "drawSize": [0.7, 0.05],
                             "pivot": [0, 0.5], "color": [1, 0.75, 0.2, 1], "sortingOrder": 11}]},
        ],
    }


def build(kind, walker):
    t = copy.deepcopy(walker)
    t["name"] = kind["name"]
    w, h = kind["size"]
    out = []
    for c in t["components"]:
        if c["type"] == "BoxCollider2D":
            c["size"] = [w, h]
            c["offset"] = [0, round(h / 2, 3)]
        elif c["type"] == "Enemy_Motor" and "motor" in kind:
            c = kind["motor"]
        elif c["type"] == "Enemy_MeleeAttack" and "attack" in kind:
            c = kind["attack"]
        elif c["type"] == "Enemy_Destroy" and "death" in kind:
            c = kind["death"]
        elif c["type"] in kind.get("replace", {}):
            c = kind["replace"][c["type"]]
        out.append(c)
    at = next(i for i, c in enumerate(out) if c["type"] == "Enemy_EndRoad")
    # The panel's data last, after the target choice, as every enemy has it.
    t["components"] = out[:at] + kind.get("add", []) + out[at:] + [{"type": "Enemy_Infomation"}]
    children = []
    for child in t["children"]:
        if child["name"] == "Shadow":
            child["components"][0]["drawSize"] = [round(w * 1.1, 3), round(w * 0.4, 3)]
        elif child["name"] == "Select":
            child["components"][0]["drawSize"] = [round(w * 1.4, 3), round(w * 0.55, 3)]
        elif child["name"] == "Visual":
            skeleton = child["components"][0]["skeleton"]
            skeleton["sprite"] = kind["sprite"]
            skeleton["size"] = [w, h]
            skeleton["clips"] = copy.deepcopy(kind["clips"])
            for c in skeleton["clips"]:
                if c["name"] == "die" and kind.get("dieEvents"):
                    c["events"] = [{"name": n, "time": t} for n, t in kind["dieEvents"]]
            child["components"][0]["skeleton"] = rigs.rigged(skeleton)
            for part in child["children"]:
                part["position"] = [0, round(h / 2 if part["name"] == "Center" else h, 3), 0]
        elif child["name"] == "BloodBar":
            child["position"] = [0, round(h + 0.15, 3), -0.01]
        children.append(child)
    for extra in kind.get("children", []):
        children.append(life_bar(h + 0.15) if extra == "lifebar" else extra)
    t["children"] = children
    return t


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--check", action="store_true")
    args = ap.parse_args()
    walker = json.load(open(os.path.join(TEMPLATES, "Enemy_walker.json")))
    stale = []
    for kind in KINDS:
        text = json.dumps(build(kind, walker), indent=1) + "\n"
        path = os.path.join(TEMPLATES, kind["name"] + ".json")
        old = open(path).read() if os.path.exists(path) else None
        if old != text:
            stale.append(kind["name"])
            if not args.check:
                open(path, "w").write(text)
    if args.check and stale:
        print("stale enemy templates: " + ", ".join(stale), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Writes the templates and skeletons of the sea and sky bosses:

- templates/Boss_MachineOctopus.json with skeletons/MachineOctopus.json (the
  body) and skeletons/OctopusTentacle.json (its five tentacles);
- templates/Boss_Ghidorad2.json with skeletons/Ghidorad2.json.

The numbers (health, damage, times, where the tentacles and the action
positions stand) are kept here in one place, so a balance change is one
edit and one run.

    tools/scripts/make_boss_templates.py            # writes the files
    tools/scripts/make_boss_templates.py --check    # exits 1 when one differs
"""
import json
import os
import sys

from scriptgen import write_or_check

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "art"))
import rigs  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.join(HERE, "..", "..", "assets")

ENEMY_LAYER = 8
# Tower points (the default layer) and the player's units.
POINTS_AND_UNITS = 513
# The player's units only (the blow speeds the enemies up: their layer).
ENEMIES = 1 << ENEMY_LAYER


def blood_bar(path, width, y, color=(1, 0.55, 0.55, 1), name="BloodBar", active=True):
    bar = {
        "name": name,
        "position": [0, y, -0.01],
        "components": [{"type": "Enemy_BloodBar", "showAlways": True, "fill": path + "/Fill"}],
        "children": [
            {"name": "Back", "components": [{"type": "SpriteRenderer", "sprite": "enemy_hpbar_back",
                                             "drawSize": [width + 0.04, 0.16], "color": [0.1, 0.1, 0.1, 0.85],
                                             "sortingOrder": 10}]},
            {"name": "Fill", "position": [-width / 2, 0, -0.001],
             "components": [{"type": "SpriteRenderer", "sprite": "enemy_health_fill", "drawSize": [width, 0.12],
                             "pivot": [0, 0.5], "color": list(color), "sortingOrder": 11}]},
        ],
    }
    if not active:
        bar["active"] = False
    return bar


def splash_object(size, life=0.9):
    return {"name": "Splash", "active": False, "position": [0, 0, -0.05],
            "components": [{"type": "SpriteRenderer", "sprite": "octopus_splash", "drawSize": size, "pivot": [0.5, 0.1],
                            "sortingOrder": 7},
                           {"type": "ShotEffect", "life": life}]}


def health(hp):
    return {"type": "Base_Data", "data": {"kind": "EnemyData", "maxHp": hp, "timeAttack": 1}}


# --- The MachineOctopus -----------------------------------------------------

OCTOPUS_BODY_HP = 90000
# name, kind component, local position, hp, dependency, roams hidden
TENTACLES = [
    ("Blow", {"type": "MachineOctopusElement_Blow", "layerTarget": ENEMIES, "stateAttack": "attack_blow",
              "blowObj": "Blow/Gust", "timeSpeedUp": 5}, (-1.6, 2.2), 20000, None, False),
    ("Bubble", {"type": "MachineOctopusElement_Bubble", "layerTarget": POINTS_AND_UNITS, "stateAttack": "attack_bubble",
                "eventAttacks": ["bubble1", "bubble2", "bubble3"],
                "posAttacks": ["Bubble/Muzzle1", "Bubble/Muzzle2", "Bubble/Muzzle3"],
                "bubbleSource": "Bubble_eyestone", "range": 2, "timeStun": 4, "damage": 1500},
     (-1.9, -1.2), 20000, None, False),
    ("Spawn", {"type": "MachineOctopusElement_Spawn", "stateAttack": "attack_throw", "boxSource": "SecretBox_boss",
               "posAttack": "Spawn/Hand"}, (1.6, -2.6), 20000, None, False),
    ("Rocket", {"type": "MachineOctopusElement_Rocket", "layerOpponent": POINTS_AND_UNITS,
                "stateAttack": "attack_rocket", "eventExplosive": "launch",
                "eventNames": ["rocket1", "rocket2", "rocket3", "rocket4"],
                "posAttacks": ["Rocket/Muzzle", "Rocket/Muzzle", "Rocket/Muzzle", "Rocket/Muzzle"],
                "rocketSource": "RocketPointer_boss", "damage": 700}, (0.6, 2.0), 25000, "Bubble", True),
    ("Smash", {"type": "MachineOctopusElement_Smash", "stateTele": "tele", "stateAttack": "attack_smash",
               "posAttack": "Smash/Tip", "explosiveSource": "Explosion_turretHeavy", "damage": 900, "timeStun": 3},
     (-0.4, -2.0), 25000, "Blow", True),
]


def tentacle(name, kind, at, hp, dependency, roams):
    kind = dict(kind, stateHideIdle="hide_idle", stateAppear="appear", stateIdle="idle", stateDie="die",
                eventDie="splash", hideAction=roams, waveObj=name + "/Splash", soundWater="water_1")
    if dependency:
        kind["dependency"] = dependency
    components = [health(hp), {"type": "BoxCollider2D", "size": [1.0, 1.6], "offset": [0, 0.8]},
                  {"type": "Base_Healthy"}, kind,
                  {"type": "BossPart_Infomation", "partName": "boss_part_octopus" + name}]
    if name == "Rocket":
        components.append({"type": "MachineOctopusElement_Rocket_FindTarget", "layerOpponent": POINTS_AND_UNITS})
    if name == "Smash":
        components.append({"type": "MachineOctopusElement_Smash_FindTarget", "layerOpponent": POINTS_AND_UNITS})
    children = [
        {"name": "Look", "components": [{"type": "SkeletonAnimation", "skeleton": "OctopusTentacle", "sortingOrder": 1,
                                         "startingAnimation": "hide_idle"},
                                        {"type": "BaseAnimate"}]},
        splash_object([1.6, 0.9]),
        blood_bar(name + "/BloodBar", 1.0, 2.4),
    ]
    extra = {"Blow": [{"name": "Gust", "active": False, "position": [-1.2, 1.2, -0.1],
                       "components": [{"type": "SpriteRenderer", "sprite": "octopus_splash", "drawSize": [2.4, 1.2],
                                       "color": [0.85, 0.95, 1, 0.7], "sortingOrder": 7},
                                      {"type": "ShotEffect", "life": 0.8}]}],
             "Bubble": [{"name": "Muzzle%d" % (i + 1), "position": [-0.3, 1.4 + 0.25 * i, 0]} for i in range(3)],
             "Spawn": [{"name": "Hand", "position": [-0.2, 2.0, 0]}],
             "Rocket": [{"name": "Muzzle", "position": [0.1, 2.1, 0]}],
             "Smash": [{"name": "Tip", "position": [-2.2, 0.1, 0]}]}[name]
    return {"name": name, "layer": ENEMY_LAYER, "position": [at[0], at[1], at[1]], "components": components,
            "children": children + extra}


def octopus_template():
    names = [t[0] for t in TENTACLES]
    return {
        "name": "Boss_MachineOctopus",
        "comment": "The MachineOctopus, the sea boss that sleeps under the water of its stage map: a steel body that "
                   "surfaces at its wave and dives again, and five tentacles, each a unit of its own. The blow, "
                   "bubble and box tentacles rise at once; the rocket tentacle waits on the bubble one and the smash "
                   "tentacle on the blow one, roaming under the water until then. The body counts as the enemy: its "
                   "knock-down ends the boss.",
        "layer": ENEMY_LAYER,
        "components": [
            {"type": "ObjectInit"},
            health(OCTOPUS_BODY_HP),
            {"type": "BoxCollider2D", "size": [2.4, 1.6], "offset": [0, 0.8]},
            {"type": "Base_Healthy"},
            {"type": "MachineOctopus", "stateIdleHide": "hide_idle", "stateAppear": "appear", "stateDown": "down",
             "stateIdle": "idle", "stateDie": "die", "eventUp": "up", "tentacles": names, "waveObj": "Splash",
             "waveAction": 4, "animate": "Look"},
            {"type": "BossPart_Infomation", "partName": "boss_part_octopus"},
        ],
        "children": [
            {"name": "Look", "components": [{"type": "SkeletonAnimation", "skeleton": "MachineOctopus",
                                             "sortingOrder": -1, "startingAnimation": "hide_idle"},
                                            {"type": "BaseAnimate"}]},
            splash_object([3.6, 1.8], 1.2),
            blood_bar("BloodBar", 2.0, 2.7),
        ] + [tentacle(*t) for t in TENTACLES],
    }


def octopus_skeleton():
    return {
        "sprite": "octopus_body",
        "size": [4.0, 3.0],
        "pivot": [0.5, 0.1],
        "defaultMix": 0.1,
        "clips": [
            {"name": "hide_idle", "duration": 2.0, "loop": True, "sprite": "octopus_body_sleep", "pulse": 0.01},
            {"name": "appear", "duration": 2.0, "sprite": "octopus_body", "pulse": 0.08, "offset": [0, 0.2],
             "events": [{"name": "up", "time": 0.4}]},
            {"name": "idle", "duration": 1.6, "loop": True, "sprite": "octopus_body", "pulse": 0.02},
            {"name": "down", "duration": 1.5, "sprite": "octopus_body_sleep", "pulse": 0.06, "offset": [0, -0.2]},
            {"name": "die", "duration": 2.0, "sprite": "octopus_body_dead", "tint": "#c0c0c0"},
        ],
    }


def tentacle_skeleton():
    up = "octopus_tentacle"
    return {
        "sprite": "octopus_tentacle",
        "size": [1.2, 2.2],
        "pivot": [0.5, 0.05],
        "defaultMix": 0.1,
        "clips": [
            {"name": "hide_idle", "duration": 1.5, "loop": True, "sprite": "octopus_tentacle_hidden", "pulse": 0.04},
            {"name": "appear", "duration": 0.8, "sprite": up, "pulse": 0.1},
            {"name": "idle", "duration": 1.2, "loop": True, "sprite": up, "pulse": 0.03},
            {"name": "attack_blow", "duration": 1.0, "pulse": 0.06, "offset": [-0.1, 0],
             "events": [{"name": "blow", "time": 0.5}]},
            {"name": "attack_bubble", "duration": 1.2, "pulse": 0.05,
             "events": [{"name": "bubble1", "time": 0.3}, {"name": "bubble2", "time": 0.6},
                        {"name": "bubble3", "time": 0.9}]},
            {"name": "attack_rocket", "duration": 1.4, "tint": "#ffe0c0",
             "events": [{"name": "launch", "time": 0.25}, {"name": "rocket1", "time": 0.3},
                        {"name": "rocket2", "time": 0.5}, {"name": "rocket3", "time": 0.7},
                        {"name": "rocket4", "time": 0.9}]},
            {"name": "tele", "duration": 1.0, "sprite": "octopus_tentacle_hidden",
             "events": [{"name": "jump", "time": 0.5}]},
            {"name": "attack_smash", "duration": 0.9, "sprite": up, "offset": [-0.3, -0.1],
             "events": [{"name": "smash", "time": 0.5}]},
            {"name": "attack_throw", "duration": 0.9, "offset": [-0.15, 0.05], "events": [{"name": "throw", "time": 0.5}]},
            {"name": "die", "duration": 1.2, "sprite": up, "tint": "#707070", "offset": [0, -0.3],
             "events": [{"name": "splash", "time": 0.9}]},
        ],
    }


# --- Ghidorad2 --------------------------------------------------------------

DRAGON_HP = 250000  # each of its two lives
# Where the dragon waits until its arrival: off the field, above its first
# landing, so its first flight brings it in.
DRAGON_WAITS_AT = (4.0, 12.5)
DRAGON_POSITIONS = [(-3.2, 3.2), (4.6, 0.4)]


def dragon_template():
    return {
        "name": "Boss_Ghidorad2",
        "comment": "Ghidorad2, the flying dragon boss of its stage map: the dragon and the two action positions it "
                   "shuttles between. It waits off the field until its arrival wave, then lands at position 1, then "
                   "0, 1, ...; at the last wave it flies to position 1 for good, heals and clears the towers near "
                   "it. Two lives, each with its skin and its hp bar.",
        "children": [
            {"name": "Positions", "children": [
                {"name": "Action%d" % i, "position": [x, y, y]} for i, (x, y) in enumerate(DRAGON_POSITIONS)]},
            {
                "name": "Dragon",
                "layer": ENEMY_LAYER,
                "position": [DRAGON_WAITS_AT[0], DRAGON_WAITS_AT[1], DRAGON_WAITS_AT[1]],
                "components": [
                    {"type": "ObjectInit"},
                    health(DRAGON_HP),
                    {"type": "Body", "center": "Dragon/Look/Center", "head": "Dragon/Look/Head",
                     "body": "Dragon/Look"},
                    {"type": "BoxCollider2D", "size": [2.4, 2.0], "offset": [0, 1.0]},
                    {"type": "Base_Healthy"},
                    {"type": "Ghidorad2", "posActions": ["Positions/Action0", "Positions/Action1"]},
                    {"type": "BossArrival", "waveAction": 7},
                    {"type": "BossPart_Infomation", "partName": "boss_part_ghidorad"},
                    {"type": "Ghidorad2_Motor", "stateFlyUp": "fly_up", "stateFlyDown": "fly_down",
                     "bloodObj": "Dragon/Bloods"},
                    {"type": "Ghidorad2_Recovery", "stateRecovery": "recovery", "healObj": "Dragon/Heal",
                     "exlosiveSource": "Explosion_turretHeavy"},
                    {"type": "Ghidorad2_Skin", "skins": ["life1", "life2"],
                     "bloods": ["Dragon/Bloods/Life1", "Dragon/Bloods/Life2"]},
                    {"type": "Ghidorad2_Destroy", "sound": "ghidorad_die", "stateHit": "hit", "stateDie": "die"},
                    {"type": "Ghidorad2_BlowFireAction", "stateBlowFire": "blow_fire", "eventAttack": "fire",
                     "burnBallSource": "BurnBall_boss", "posAttack": "Dragon/Look/Mouth",
                     "posAttackHead": "Dragon/Look/Head"},
                    {"type": "Ghidorad2_BlowFireAction_FindTarget", "layerOpponent": POINTS_AND_UNITS},
                    {"type": "Ghidorad2_FireGhostAction", "stateFireGhost": "fire_ghost",
                     "ballSource": "BallGhidorad_ghidorad", "posAttack": "Dragon/Look/Mouth"},
                    {"type": "Ghidorad2_FireGhostAction_FindTarget", "layerOpponent": POINTS_AND_UNITS},
                    {"type": "Ghidorad2_SmashAction", "stateSmashs": ["smash1", "smash2"]},
                    {"type": "Ghidorad2_SmashAction_FindTarget", "layerOpponent": POINTS_AND_UNITS},
                    {"type": "Ghidorad2_TailAction", "stateTailSmash": "tail"},
                    {"type": "Ghidorad2_TailAction_FindTarget", "layerOpponent": POINTS_AND_UNITS,
                     "tail": "Dragon/Look/Tail"},
                ],
                "children": [
                    {"name": "Look", "components": [{"type": "SkeletonAnimation", "skeleton": "Ghidorad2",
                                                     "sortingOrder": 2},
                                                    {"type": "BaseAnimate"}],
                     "children": [{"name": "Center", "position": [0, 1.0, 0]},
                                  {"name": "Head", "position": [-1.0, 2.1, 0]},
                                  {"name": "Mouth", "position": [-1.4, 1.9, 0]},
                                  {"name": "Tail", "position": [1.6, 0.4, 0]}]},
                    {"name": "Heal", "active": False, "position": [0, 1.0, -0.1],
                     "components": [{"type": "SpriteRenderer", "sprite": "ghidorad2_heal", "drawSize": [3.0, 3.0],
                                     "sortingOrder": 6},
                                    {"type": "ShotEffect", "life": 1.5}]},
                    {"name": "Bloods", "active": False, "children": [
                        blood_bar("Dragon/Bloods/Life1", 2.0, 3.2, name="Life1"),
                        blood_bar("Dragon/Bloods/Life2", 2.0, 3.2, (0.85, 0.5, 1, 1), name="Life2", active=False)]},
                ],
            },
        ],
    }


def dragon_skeleton():
    return {
        "sprite": "ghidorad2",
        "size": [3.6, 3.0],
        "pivot": [0.5, 0.04],
        "defaultMix": 0.1,
        "skins": ["default", {"name": "life1", "tint": "#ffffff"}, {"name": "life2", "tint": "#ff9a9a"}],
        "clips": [
            {"name": "idle", "duration": 1.2, "loop": True, "pulse": 0.03},
            {"name": "fly_up", "duration": 1.0, "sprite": "ghidorad2_fly", "offset": [0, 1.5]},
            {"name": "fly_down", "duration": 1.0, "sprite": "ghidorad2_fly", "offset": [0, 0.6],
             "events": [{"name": "land", "time": 0.9}]},
            {"name": "recovery", "duration": 2.0, "pulse": 0.1, "tint": "#c8ffc0",
             "events": [{"name": "heal", "time": 1.0}]},
            {"name": "blow_fire", "duration": 1.2, "tint": "#ffd0a0", "events": [{"name": "fire", "time": 0.6}]},
            {"name": "fire_ghost", "duration": 1.4, "tint": "#d0a0ff",
             "events": [{"name": "ghost", "time": 0.5}, {"name": "ghost", "time": 0.9}]},
            {"name": "smash1", "duration": 1.0, "offset": [-0.2, -0.1], "events": [{"name": "smash", "time": 0.55}]},
            {"name": "smash2", "duration": 1.1, "offset": [0.2, -0.1], "events": [{"name": "smash", "time": 0.6}]},
            {"name": "tail", "duration": 0.9, "offset": [0.25, 0], "events": [{"name": "tail", "time": 0.5}]},
            {"name": "hit", "duration": 2.0, "tint": "#ff7070", "pulse": 0.12},
            {"name": "die", "duration": 2.0, "sprite": "ghidorad2_dead", "tint": "#a0a0a0"},
        ],
    }


def files():
    return {
        os.path.join("templates", "Boss_MachineOctopus.json"): octopus_template(),
        os.path.join("skeletons", "MachineOctopus.json"): rigs.rigged(octopus_skeleton()),
        os.path.join("skeletons", "OctopusTentacle.json"): rigs.rigged(tentacle_skeleton()),
        os.path.join("templates", "Boss_Ghidorad2.json"): dragon_template(),
        os.path.join("skeletons", "Ghidorad2.json"): rigs.rigged(dragon_skeleton()),
    }


def main():
    texts = {rel: json.dumps(doc, indent=1, ensure_ascii=False) + "\n" for rel, doc in files().items()}
    return write_or_check("make_boss_templates", ASSETS, texts, "files")


if __name__ == "__main__":
    sys.exit(main())

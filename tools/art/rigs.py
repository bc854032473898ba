"""Simple rigs for the units: each unit's drawn figure is cut into parts
(head, torso, the weapon arm, legs; tail and legs for beasts; wings for fliers; a top
for blobs and turrets) and its skeleton is given the parts and keyed poses
for the clips its template names, so that the unit moves instead of sliding.

The cuts are rectangles of the figure that tile it without gaps, so the
rest pose is the drawn picture; each part turns about a joint (hip,
shoulder, neck, wing root) placed where the figure's limbs meet. Clip names,
durations and events stay as authored: the poses are fitted to them (a
swing lands on the clip's first event, the moment the game waits on).
"""

import json
import os

from svg import Doc, INK, darken

# Families: the parts as (name, cut, joint, parent, order). The cut is
# (left, top, right, bottom) and the joint (x, y) as fractions of the figure,
# y downwards as drawn.
HUMANOID = [
    ("legB", (0.0, 0.74, 0.5, 1.0), (0.36, 0.74), "torso", 0),
    ("legF", (0.5, 0.74, 1.0, 1.0), (0.64, 0.74), "torso", 1),
    ("torso", (0.0, 0.42, 0.75, 0.74), (0.5, 0.74), None, 3),
    ("head", (0.0, 0.0, 1.0, 0.42), (0.5, 0.42), "torso", 4),
    ("armF", (0.75, 0.42, 1.0, 0.74), (0.78, 0.46), "torso", 5),
]
FLIER = [
    ("wingB", (0.0, 0.0, 0.34, 1.0), (0.34, 0.45), "body", 0),
    ("body", (0.34, 0.0, 0.66, 1.0), (0.5, 1.0), None, 1),
    ("wingF", (0.66, 0.0, 1.0, 1.0), (0.66, 0.45), "body", 2),
]
BEAST = [
    ("tail", (0.0, 0.0, 0.28, 0.7), (0.28, 0.45), "body", 0),
    ("legB", (0.0, 0.7, 0.5, 1.0), (0.3, 0.7), "body", 1),
    ("legF", (0.5, 0.7, 1.0, 1.0), (0.7, 0.7), "body", 2),
    ("body", (0.28, 0.0, 0.68, 0.7), (0.5, 0.7), None, 3),
    ("head", (0.68, 0.0, 1.0, 0.7), (0.68, 0.5), "body", 4),
]
BLOB = [
    ("body", (0.0, 0.45, 1.0, 1.0), (0.5, 1.0), None, 0),
    ("top", (0.0, 0.0, 1.0, 0.45), (0.5, 0.45), "body", 1),
]
TURRET = [
    ("base", (0.0, 0.55, 1.0, 1.0), (0.5, 1.0), None, 0),
    ("top", (0.0, 0.0, 1.0, 0.55), (0.5, 0.55), "base", 1),
]
FAMILIES = {"humanoid": HUMANOID, "flier": FLIER, "beast": BEAST, "blob": BLOB, "turret": TURRET}

# The units given rigs, by their skeleton's base sprite.
RIGGED = {
    # The enemies of the first stages.
    "enemy_walker": "humanoid",
    "enemy_runner": "humanoid",
    "enemy_brute": "humanoid",
    "enemy_shieldbearer": "humanoid",
    "enemy_warlord": "humanoid",
    "enemy_bat": "flier",
    "enemy_swarmling": "flier",
    # The other enemies.
    "enemy_verman": "humanoid",
    "enemy_vermando": "humanoid",
    "enemy_archer": "humanoid",
    "enemy_angryMonkey": "humanoid",
    "enemy_baver": "humanoid",
    "enemy_crett": "humanoid",
    "enemy_cryolite": "humanoid",
    "enemy_captain": "humanoid",
    "enemy_captain_guard": "humanoid",
    "enemy_grad": "humanoid",
    "enemy_orman": "humanoid",
    "enemy_caster": "humanoid",
    "enemy_warlock": "humanoid",
    "enemy_poseidon": "humanoid",
    "enemy_giant": "humanoid",
    "enemy_orc": "humanoid",
    "enemy_yumee": "humanoid",
    "enemy_diver": "humanoid",
    "enemy_swimmer": "humanoid",
    "enemy_moss": "humanoid",
    "enemy_ziz": "flier",
    "enemy_dragonfly": "flier",
    "enemy_yumeebeast": "beast",
    "enemy_kingcrab": "blob",
    "enemy_octopus": "blob",
    "enemy_wormery": "blob",
    "enemy_bamber": "blob",
    "enemy_bang": "blob",
    "enemy_cream": "blob",
    "enemy_chest": "blob",
    "enemy_chestZippy": "blob",
    # Heroes, their skins and second forms.
    "hero_andor": "humanoid",
    "hero_arine": "humanoid",
    "hero_cowboy": "humanoid",
    "hero_dylan": "humanoid",
    "hero_dylan_skin1": "humanoid",
    "hero_fariosArcher": "humanoid",
    "hero_fariosArcher_bear": "beast",
    "hero_kamui": "humanoid",
    "hero_kamui_skin1": "humanoid",
    "hero_spiderman": "humanoid",
    "hero_stickmen": "humanoid",
    "hero_wukong": "humanoid",
    "hero_wukong_skin1": "humanoid",
    "hero_wukong_gorilla": "humanoid",
    "hero_bloon": "blob",
    # Pets.
    "pet_angel_large": "flier",
    "pet_bats_large": "flier",
    "pet_stickmen_raven": "flier",
    "pet_boxer_large": "humanoid",
    "pet_servant_large": "humanoid",
    "pet_bunny_large": "beast",
    "companion_cowboy_dog": "beast",
    "pet_buddy_large": "blob",
    "pet_ducky_large": "blob",
    "pet_flame_large": "blob",
    "pet_frozen_large": "blob",
    "pet_gobest_large": "blob",
    "pet_shaker_large": "blob",
    # Soldiers.
    "soldier_trooper": "humanoid",
    "soldier_alien": "humanoid",
    "soldier_alien_laser": "humanoid",
    "soldier_archer": "humanoid",
    # Summoned allies.
    "musketeer": "humanoid",
    "unit_skeleton_soldier": "humanoid",
    "unit_dylan_ally": "humanoid",
    "unit_monkey": "humanoid",
    "unit_farmer_sylar": "humanoid",
    "unit_farmer_clara": "humanoid",
    "unit_farmer_adyn": "humanoid",
    "unit_golem_orc": "humanoid",
    "unit_golem_ice": "humanoid",
    "unit_golem_fire": "humanoid",
    "snowball_unit": "blob",
    "snowman_unit": "blob",
    "unit_clove": "blob",
    "unit_roots": "blob",
    # The towers' figures and guns.
    "wizard_magician": "humanoid",
    "tower_golem_figure": "humanoid",
    "turret_gun": "turret",
    "turret_launcher": "turret",
    "turret_mortar": "turret",
}

# Interior cut edges reach this far (of the figure) into the neighbour, so
# that a turned part leaves no seam.
MARGIN = 0.012

# Clip kinds by name; a clip of no kind with events is a strike.
STRIKES = ("attack", "shoot", "shot", "slash", "strike", "melee", "claw", "throw", "smash", "heavy", "whirl", "spin",
           "sweep", "execution")
CASTS = ("skill", "cast", "buff", "heal", "summon", "call", "cheer", "gold", "greet", "strong")
SHOTS = ("shoot", "shot", "throw")


def sample_figure(colour, striking=False):
    """The skeleton format's sample for authors: a plain figure, its strike
    and its gold skin."""
    d = Doc(60, 90)
    d.path("M22 88 L25 62 M38 88 L35 62", "none", line=7)
    d.path("M16 64 C13 44 20 36 30 36 C40 36 47 44 44 64 Z", colour)
    d.circle(30, 24, 13, "#f0c9a0")
    d.circle(26, 24, 1.8, INK, line=0, flat=True)
    d.circle(34, 24, 1.8, INK, line=0, flat=True)
    if striking:
        d.line(44, 46, 58, 30, darken(colour, 0.3), 5)
        d.poly([(58, 22), (54, 32), (60, 34)], "#c9d1d9", line=2)
    else:
        d.line(46, 70, 50, 40, darken(colour, 0.3), 5)
    return d


def make_samples():
    return {"Sample": sample_figure("#6f8fb8"), "Sample_attack": sample_figure("#6f8fb8", True),
            "Sample_gold": sample_figure("#e0b440")}


def part_sprite(base, part):
    return "%s_%s" % (base, part)


def cut(doc, box):
    """The part of a figure inside `box` (fractions), as its own picture."""
    x0, y0, x1, y1 = box
    vx, vy, vw, vh = doc.view
    d = Doc(max(1, int(round((x1 - x0) * doc.width))), max(1, int(round((y1 - y0) * doc.height))),
            view=(vx + x0 * vw, vy + y0 * vh, (x1 - x0) * vw, (y1 - y0) * vh), outline=doc.outline)
    d.parts = list(doc.parts)
    d.defs = dict(doc.defs)
    return d


def grown(box):
    x0, y0, x1, y1 = box
    return (max(0.0, x0 - MARGIN) if x0 > 0 else 0.0, max(0.0, y0 - MARGIN) if y0 > 0 else 0.0,
            min(1.0, x1 + MARGIN) if x1 < 1 else 1.0, min(1.0, y1 + MARGIN) if y1 < 1 else 1.0)


def part_layer(part):
    """The layer a part is cut from (a sixth field), or None: the whole figure."""
    return part[5] if len(part) > 5 else None


def make_parts(figures):
    """The part pictures of every rigged unit, from the figures drawn
    elsewhere (name -> Doc), and of the skins that draw some parts
    otherwise."""
    layers = bossrigs.layered_figures()
    looks = {base: {**bossrigs.skin_looks().get(base, {}), **bossrigs.clip_looks().get(base, {})}
             for base in RIGGED}

    def figure(name, part):
        layer = part_layer(part)
        if layer is None and name in figures:
            return figures[name]
        if layer is not None and layer in layers.get(name, {}):
            return layers[name][layer]
        raise SystemExit("rigs: no figure '%s'%s to cut" % (name, " layer '%s'" % layer if layer else ""))

    out = {}
    for base, family in sorted(RIGGED.items()):
        for part in FAMILIES[family]:
            out[part_sprite(base, part[0])] = cut(figure(base, part), grown(part[1]))
        for look, names in sorted(looks.get(base, {}).items()):
            for part in FAMILIES[family]:
                if part[0] in names:
                    out[part_sprite(look, part[0])] = cut(figure(look, part), grown(part[1]))
    return out


def r3(v):
    return round(v, 3)


def rig_parts(skeleton, base, family):
    """The skeleton's "parts": the family's cuts in the skeleton's box."""
    sw, sh = skeleton.get("size", [1, 1])
    px, py = skeleton.get("pivot", [0.5, 0])

    def at(fx, fy):
        return ((fx - px) * sw, ((1 - fy) - py) * sh)

    joints = {p[0]: at(*p[2]) for p in FAMILIES[family]}
    parts = []
    for name, box, joint, parent, order in (p[:5] for p in FAMILIES[family]):
        x0, y0, x1, y1 = grown(box)
        jx, jy = joint
        here = joints[name]
        there = joints[parent] if parent else (0.0, 0.0)
        part = {"name": name, "sprite": part_sprite(base, name), "size": [r3((x1 - x0) * sw), r3((y1 - y0) * sh)],
                "pivot": [r3((jx - x0) / (x1 - x0)), r3((y1 - jy) / (y1 - y0))],
                "at": [r3(here[0] - there[0]), r3(here[1] - there[1])]}
        if parent:
            part["parent"] = parent
        part["order"] = order
        parts.append(part)
    return parts


def key(time, ease=None, **pose):
    """A part key; `ease` shapes the way to the next key (default smooth)."""
    k = {"time": r3(time)}
    for name in ("rotate", "offset", "scale"):
        if name in pose:
            v = pose[name]
            k[name] = [r3(x) for x in v] if isinstance(v, (list, tuple)) else r3(v)
    if ease:
        k["ease"] = ease
    return k


def swing(d, angle):
    """A loop from `angle` to its opposite at the middle and back."""
    return [key(0, rotate=angle), key(d / 2, rotate=-angle), key(d, rotate=angle)]


def bob(d, lift):
    """A loop lifted by `lift` on each of its two steps."""
    return [key(0), key(d / 4, offset=[0, lift]), key(d / 2), key(3 * d / 4, offset=[0, lift]), key(d)]


def kind_of(clip):
    name = clip["name"].lower()
    if name in ("idle", "closed") or name.startswith("idle"):
        return "idle"
    if name in ("run", "walk", "fly", "roll"):
        return "run"
    if name in ("die", "dead", "crumble"):
        return "die"
    if any(s in name for s in CASTS):
        return "cast"
    if any(s in name for s in STRIKES) or clip.get("events"):
        return "strike"
    return None


def moment(clip):
    """The time the clip's action lands: its first event, else its middle."""
    d = clip["duration"]
    events = clip.get("events") or []
    t = min(e["time"] for e in events) if events else 0.5 * d
    return min(max(t, 0.0), d)


def humanoid_poses(clip, kind, d, w, h):
    if kind == "idle":
        return {"torso": [key(0, scale=1), key(d / 2, scale=[1, 1.03]), key(d, scale=1)],
                "head": [key(0), key(d / 2, rotate=2, offset=[0, -0.01 * h]), key(d)],
                "armF": [key(0), key(d / 2, rotate=-4), key(d)]}
    if kind == "run":
        return {"legF": swing(d, 22), "legB": swing(d, -22),
                "armF": swing(d, -16),
                "torso": bob(d, 0.03 * h)}
    if kind == "strike":
        t = moment(clip)
        shot = any(s in clip["name"].lower() for s in SHOTS)
        back, fore = (18, -12) if shot else (45, -60)
        # The wind-up is eased; the blow itself is quick, landing on the event.
        return {"armF": [key(0), key(t * 0.6, "linear", rotate=back), key(t, rotate=fore), key(d)],
                "torso": [key(0), key(t * 0.6, rotate=4), key(t, rotate=-8), key(d)],
                "head": [key(0), key(t, rotate=-4), key(d)]}
    if kind == "cast":
        t = moment(clip)
        return {"armF": [key(0), key(t, rotate=35), key(d)],
                "torso": [key(0, scale=1), key(t, scale=[1.04, 1.06]), key(d, scale=1)],
                "head": [key(0), key(t, rotate=6), key(d)]}
    if kind == "die":
        return {"torso": [key(0), key(0.15 * d, rotate=-8), key(0.6 * d, rotate=78, offset=[-0.1 * w, -0.24 * h]),
                          key(d, rotate=82, offset=[-0.1 * w, -0.26 * h])],
                "legF": [key(0), key(0.6 * d, rotate=-60), key(d, rotate=-66)],
                "legB": [key(0), key(0.6 * d, rotate=-50), key(d, rotate=-58)],
                "head": [key(0), key(0.6 * d, rotate=12), key(d, rotate=16)],
                "armF": [key(0), key(0.6 * d, rotate=30), key(d, rotate=34)]}
    return {}


def flier_poses(clip, kind, d, w, h):
    if kind in ("idle", "run"):
        beats = 2 if kind == "idle" else 3
        step = d / beats
        wing, other, body = [], [], []
        for i in range(beats):
            t = i * step
            wing += [key(t, rotate=-24), key(t + step / 2, rotate=20)]
            other += [key(t, rotate=24), key(t + step / 2, rotate=-20)]
            body += [key(t), key(t + step / 2, offset=[0, 0.04 * h])]
        wing.append(key(d, rotate=-24))
        other.append(key(d, rotate=24))
        body.append(key(d))
        return {"wingF": wing, "wingB": other, "body": body}
    if kind in ("strike", "cast"):
        t = moment(clip)
        return {"body": [key(0), key(t * 0.6, rotate=10, offset=[-0.05 * w, 0.05 * h]),
                         key(t, rotate=-14, offset=[0.1 * w, -0.04 * h]), key(d)],
                "wingF": [key(0), key(t * 0.6, rotate=-30), key(t, rotate=25), key(d)],
                "wingB": [key(0), key(t * 0.6, rotate=30), key(t, rotate=-25), key(d)]}
    if kind == "die":
        return {"body": [key(0), key(0.7 * d, rotate=-100, offset=[0, -0.2 * h]), key(d, rotate=-110, offset=[0, -0.25 * h])],
                "wingF": [key(0), key(0.5 * d, rotate=40), key(d, rotate=50)],
                "wingB": [key(0), key(0.5 * d, rotate=-40), key(d, rotate=-50)]}
    return {}


def beast_poses(clip, kind, d, w, h):
    if kind == "idle":
        return {"body": [key(0, scale=1), key(d / 2, scale=[1, 1.03]), key(d, scale=1)],
                "head": [key(0), key(d / 2, rotate=-4), key(d)],
                "tail": [key(0, rotate=-6), key(d / 2, rotate=8), key(d, rotate=-6)]}
    if kind == "run":
        return {"legF": swing(d, 24),
                "legB": swing(d, -24),
                "body": bob(d, 0.04 * h),
                "head": swing(d, 3),
                "tail": swing(d, 10)}
    if kind in ("strike", "cast"):
        t = moment(clip)
        lunge = -18 if kind == "strike" else 14
        return {"head": [key(0), key(t * 0.6, "linear", rotate=10), key(t, rotate=lunge, offset=[0.06 * w, 0]), key(d)],
                "body": [key(0), key(t * 0.6, rotate=4), key(t, rotate=-6, offset=[0.04 * w, 0]), key(d)],
                "tail": [key(0), key(t, rotate=16), key(d)]}
    if kind == "die":
        return {"body": [key(0), key(0.6 * d, rotate=-12, offset=[0, -0.16 * h]), key(d, rotate=-14, offset=[0, -0.18 * h])],
                "legF": [key(0), key(0.6 * d, rotate=70), key(d, rotate=76)],
                "legB": [key(0), key(0.6 * d, rotate=-70), key(d, rotate=-76)],
                "head": [key(0), key(0.6 * d, rotate=-20), key(d, rotate=-24)],
                "tail": [key(0), key(d, rotate=-20)]}
    return {}


def blob_poses(clip, kind, d, w, h):
    if kind == "idle":
        return {"body": [key(0, scale=[1.03, 0.97]), key(d / 2, scale=[0.98, 1.03]), key(d, scale=[1.03, 0.97])],
                "top": [key(0), key(d / 2, offset=[0, 0.02 * h]), key(d)]}
    if kind == "run":
        return {"body": [key(0, scale=[1.08, 0.92]), key(d / 2, scale=[0.94, 1.08], offset=[0, 0.08 * h]),
                         key(d, scale=[1.08, 0.92])],
                "top": swing(d, -3)}
    if kind in ("strike", "cast"):
        t = moment(clip)
        return {"body": [key(0, scale=1), key(t * 0.6, "linear", scale=[0.9, 1.12]), key(t, scale=[1.14, 0.9]),
                         key(d, scale=1)],
                "top": [key(0), key(t * 0.6, rotate=8), key(t, rotate=-12, offset=[0.05 * w, 0]), key(d)]}
    if kind == "die":
        return {"body": [key(0, scale=1), key(0.6 * d, scale=[1.3, 0.4]), key(d, scale=[1.35, 0.3])],
                "top": [key(0), key(0.6 * d, rotate=20, offset=[0, -0.1 * h]), key(d, rotate=24, offset=[0, -0.12 * h])]}
    return {}


def turret_poses(clip, kind, d, w, h):
    if kind == "idle":
        return {"top": swing(d, -2)}
    if kind in ("strike", "cast"):
        t = moment(clip)
        return {"top": [key(0), key(t, "linear", offset=[-0.06 * w, 0], scale=[1.04, 0.96]), key(min(d, t + 0.15 * d)),
                        key(d)]}
    return {}


# Each family's part keys for one clip, from the clip, its kind, its duration
# and the unit's width and height.
POSES = {"humanoid": humanoid_poses, "flier": flier_poses, "beast": beast_poses, "blob": blob_poses,
         "turret": turret_poses}

# The hurt flinch: a clip no game code waits on. The renderer lays it over
# whatever plays when the unit takes a hit (its keys add to the pose: turns
# and offsets add, scales multiply), so every key starts and ends at rest and
# the recoil peaks early. Figures face right as drawn: the recoil moves a
# part back (-x), away from the blow, and a positive turn leans it back.
HURT = "hurt"
HURT_DURATION = 0.2


def recoil(d, peak=0.3, **pose):
    """A flinch track: at rest, the pose at `peak` of the clip, at rest."""
    return [key(0), key(peak * d, "linear", **pose), key(d)]


# Parts that a unit's stride leaves upright recoil by moving and squashing
# only: a turned part costs the renderer far more than a moved one, and a
# crowd flinches at once under a splash.
def humanoid_hurt(d, w, h):
    return {"torso": recoil(d, offset=[-0.06 * w, -0.02 * h], scale=[1.06, 0.94]),
            "head": recoil(d, offset=[-0.05 * w, -0.01 * h]), "armF": recoil(d, rotate=24)}


def flier_hurt(d, w, h):
    return {"body": recoil(d, offset=[-0.08 * w, 0.04 * h], scale=[1.06, 0.94]), "wingF": recoil(d, rotate=22),
            "wingB": recoil(d, rotate=-22)}


def beast_hurt(d, w, h):
    return {"body": recoil(d, offset=[-0.05 * w, 0], scale=[1.05, 0.95]), "head": recoil(d, rotate=16),
            "tail": recoil(d, rotate=-14)}


def blob_hurt(d, w, h):
    return {"body": recoil(d, scale=[1.12, 0.86]), "top": recoil(d, rotate=10, offset=[-0.05 * w, -0.03 * h])}


# Each family's flinch keys, from the clip's duration and the unit's width
# and height. Another family adds its own function here; the towers' guns
# take no hits and have none.
HURTS = {"humanoid": humanoid_hurt, "flier": flier_hurt, "beast": beast_hurt, "blob": blob_hurt}


def hurt_clip(family, size):
    """The family's "hurt" clip for a unit of that size, or None."""
    if family not in HURTS:
        return None
    poses = HURTS[family](HURT_DURATION, *size)
    return {"name": HURT, "duration": HURT_DURATION, "parts": {name: poses[name] for name in sorted(poses)}}


def part_hurt_clips(family, size):
    """The flinches of a figure's parts that are units of their own
    ("hurt_<part>"), by name, for the families that have them."""
    if family not in PART_HURTS:
        return []
    clips = PART_HURTS[family](HURT_DURATION, *size)
    return [{"name": name, "duration": HURT_DURATION, "parts": {p: clips[name][p] for p in sorted(clips[name])}}
            for name in sorted(clips)]


def rig(skeleton, base, family):
    """The skeleton with its rig: parts, each clip's part keys (names,
    durations, events and the clip's own pose unchanged) and the family's
    hurt clip (which replaces any clip of that name)."""
    out = dict(skeleton)
    out["parts"] = rig_parts(skeleton, base, family)
    looks = bossrigs.skin_looks().get(base, {})
    if looks and "skins" in skeleton:
        # A skin drawn as another picture swaps the parts that picture draws otherwise.
        out["skins"] = [dict(s, parts={p: part_sprite(s["sprite"], p) for p in looks[s["sprite"]]})
                        if isinstance(s, dict) and s.get("sprite") in looks else s for s in skeleton["skins"]]
    posed = bossrigs.clip_looks().get(base, {})
    if posed:
        out["looks"] = {look: {p: part_sprite(look, p) for p in parts} for look, parts in sorted(posed.items())}
    size = skeleton.get("size", [1, 1])
    clips = []
    part_hurts = part_hurt_clips(family, size)
    made = {HURT} | {c["name"] for c in part_hurts}
    for clip in skeleton["clips"]:
        if clip["name"] in made:
            continue  # made anew below
        clip = {k: v for k, v in clip.items() if k != "parts"}
        # A clip showing a drawn pose of its own draws it whole (no part keys), unless the rig has a look for it.
        on_rig = clip.get("sprite", base) == base or clip.get("sprite") in posed
        poses = POSES[family](clip, kind_of(clip), clip["duration"], *size) if on_rig else {}
        if not poses and on_rig and family in bossrigs.FAMILIES:
            # Their poses go by clip name: a clip added to the skeleton needs its own.
            raise SystemExit("rigs: the %s rig of '%s' has no poses for its clip '%s'" % (family, base, clip["name"]))
        for keys in poses.values():
            for k in keys:
                k["time"] = min(k["time"], clip["duration"])  # rounding must not push a key past its clip
        if poses:
            clip["parts"] = {name: poses[name] for name in sorted(poses)}
        clips.append(clip)
    hurt = hurt_clip(family, size)
    if hurt:
        clips.append(hurt)
    clips += part_hurts
    out["clips"] = clips
    return out


def rigged(skeleton):
    """The skeleton as its unit draws it: with its rig when the unit is
    rigged, else without any (a template copied from a rigged one keeps no
    stale parts). The template generators pass their skeletons through this."""
    plain = {k: v for k, v in skeleton.items() if k not in ("parts", "looks")}
    plain["clips"] = [{k: v for k, v in c.items() if k != "parts"} for c in skeleton.get("clips", [])]
    if "skins" in skeleton:
        plain["skins"] = [{k: v for k, v in s.items() if k != "parts"} if isinstance(s, dict) else s
                          for s in skeleton["skins"]]
    base = plain.get("sprite")
    return rig(plain, base, RIGGED[base]) if base in RIGGED else plain


def _rig_all(node):
    """Rigs every skeleton within a template or skeleton document; True
    when something changed."""
    changed = False
    if isinstance(node, dict):
        for k, v in list(node.items()):
            if k == "skeleton" and isinstance(v, dict) and "clips" in v:
                new = rigged(v)
                if new != v:
                    node[k] = new
                    changed = True
                continue
            changed |= _rig_all(v)
    elif isinstance(node, list):
        for v in node:
            changed |= _rig_all(v)
    return changed


def wire(root, check):
    """Gives the rigged units' skeletons (inline in templates, or under
    skeletons/) their rigs. Returns the files that lack them (in --check) or
    were changed."""
    touched = []
    for folder in ("templates", "skeletons"):
        for dirpath, _, files in os.walk(os.path.join(root, folder)):
            for f in sorted(files):
                if not f.endswith(".json"):
                    continue
                path = os.path.join(dirpath, f)
                text = open(path).read()
                doc = json.loads(text)
                if folder == "skeletons":
                    wrapper = {"skeleton": doc}
                    changed = _rig_all(wrapper)
                    doc = wrapper["skeleton"]
                else:
                    changed = _rig_all(doc)
                if not changed:
                    continue
                touched.append(path)
                if not check:
                    with open(path, "w") as out:
                        json.dump(doc, out, indent=1)
                        out.write("\n")
    return touched


# The bosses, the whale and the boxes have families of their own. Imported
# last: bossrigs uses this module's helpers when its poses are made.
import bossrigs  # noqa: E402

FAMILIES.update(bossrigs.FAMILIES)
RIGGED.update(bossrigs.RIGGED)
POSES.update(bossrigs.POSES)
HURTS.update(bossrigs.HURTS)
PART_HURTS = dict(bossrigs.PART_HURTS)

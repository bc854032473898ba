"""The rigs of the bosses, the whale and the boxes: families of their own
shapes (a stone body whose launchers and eye move on it, a tentacle that is
a chain of segments, a dome with its portholes, winged dragons with neck,
tail and legs, a walking pine in tiers, a whale, a water ball, a box with
its lid), and their clips' part keys by clip name.

Where a figure's parts overlap (a pod on the stone, a wing behind the body)
the parts are cut from pictures drawn one layer at a time (the layer is a
part's sixth field), so a moving part shows nothing of what lies under it.
The loss looks of the Eyestone and the struck look of the tutorial dragon
swap only the parts they draw otherwise. Clip names, durations and events
stay as authored; a swing lands on the clip's event.
"""

import functools
import math

import bosses
import rigs
import tutorial

# (name, cut, joint, parent, order[, layer]) as in rigs.py.
STONE_BOSS = [
    ("body", (0.0, 0.0, 1.0, 1.0), (0.5, 0.92), None, 0, "rock"),
    ("axit", (0.16, 0.5, 0.38, 0.9), (0.271, 0.66), "body", 2, "axit"),
    ("bubble", (0.62, 0.5, 0.84, 0.9), (0.729, 0.66), "body", 2, "bubble"),
    ("laser", (0.4, 0.64, 0.6, 0.92), (0.5, 0.76), "body", 2, "laser"),
    ("eye", (0.35, 0.32, 0.65, 0.6), (0.5, 0.47), "body", 3, "eye"),
]
# Bands up the arm, each turning where the arm crosses its lower edge.
TENTACLE = [
    ("water", (0.0, 0.864, 1.0, 1.0), (0.5, 0.93), None, 0),
    ("seg1", (0.0, 0.627, 1.0, 0.864), (0.478, 0.864), "water", 1),
    ("seg2", (0.0, 0.418, 1.0, 0.627), (0.48, 0.627), "seg1", 2),
    ("seg3", (0.0, 0.227, 1.0, 0.418), (0.49, 0.418), "seg2", 3),
    ("tip", (0.0, 0.0, 1.0, 0.227), (0.525, 0.227), "seg3", 4),
]
DOME = [
    ("dome", (0.0, 0.0, 1.0, 0.8), (0.5, 0.8), None, 0, "dome"),
    ("eyeL", (0.26, 0.38, 0.44, 0.62), (0.35, 0.5), "dome", 1, "eyeL"),
    ("eyeR", (0.56, 0.38, 0.74, 0.62), (0.65, 0.5), "dome", 1, "eyeR"),
    ("water", (0.0, 0.78, 1.0, 1.0), (0.5, 0.88), None, 2, "water"),
]
# Ghidorad2, drawn facing right.
DRAGON = [
    ("shade", (0.0, 0.9, 1.0, 1.0), (0.5, 0.96), None, 0, "shadow"),
    ("wingB", (0.05, 0.0, 0.47, 0.58), (0.417, 0.5), "body", 1, "wing_far"),
    ("wingF", (0.48, 0.0, 0.78, 0.58), (0.528, 0.517), "body", 2, "wing_near"),
    ("tail", (0.0, 0.58, 0.36, 0.86), (0.32, 0.733), "body", 3, "tail"),
    ("body", (0.2, 0.44, 0.69, 0.88), (0.44, 0.83), None, 4, "body"),
    ("legB", (0.3, 0.78, 0.42, 0.96), (0.36, 0.81), "body", 5, "leg_back"),
    ("legF", (0.5, 0.78, 0.61, 0.96), (0.555, 0.81), "body", 6, "leg_front"),
    ("head", (0.48, 0.1, 0.97, 0.62), (0.542, 0.573), "body", 7, "head"),
]
# The tutorial dragon, facing right, its wings folded behind it.
WYRM = [
    ("shade", (0.0, 0.9, 1.0, 1.0), (0.5, 0.95), None, 0, "shadow"),
    ("wingB", (0.04, 0.0, 0.42, 0.66), (0.36, 0.5), "body", 1, "wing_back"),
    ("wingF", (0.58, 0.0, 0.96, 0.66), (0.64, 0.5), "body", 2, "wing_front"),
    ("tail", (0.0, 0.74, 0.24, 0.9), (0.22, 0.8), "body", 3, "tail"),
    ("legB", (0.22, 0.76, 0.45, 0.97), (0.34, 0.8), "body", 4, "legs_back"),
    ("legF", (0.56, 0.76, 0.78, 0.97), (0.66, 0.8), "body", 5, "legs_front"),
    ("body", (0.18, 0.36, 0.82, 0.85), (0.5, 0.82), None, 6, "body"),
    ("head", (0.64, 0.2, 1.0, 0.62), (0.68, 0.52), "body", 7, "head"),
]
# Pinett: the boughs in tiers, each swaying on the one below.
PINE = [
    ("shade", (0.0, 0.9, 1.0, 1.0), (0.5, 0.96), None, 0, "shadow"),
    ("rootB", (0.24, 0.8, 0.44, 0.98), (0.4, 0.833), "trunk", 1, "root0"),
    ("rootM", (0.44, 0.8, 0.56, 0.98), (0.5, 0.833), "trunk", 1, "root1"),
    ("rootF", (0.56, 0.8, 0.76, 0.98), (0.6, 0.833), "trunk", 1, "root2"),
    ("trunk", (0.4, 0.64, 0.6, 0.9), (0.5, 0.875), None, 2, "trunk"),
    ("tier0", (0.06, 0.42, 0.94, 0.75), (0.5, 0.72), "trunk", 3, "tier0"),
    ("tier1", (0.14, 0.2, 0.86, 0.53), (0.5, 0.5), "tier0", 4, "tier1"),
    ("tier2", (0.24, 0.0, 0.76, 0.31), (0.5, 0.29), "tier1", 5, "tier2"),
    ("face", (0.36, 0.4, 0.64, 0.58), (0.5, 0.5), "tier1", 6, "face"),
    ("skull", (0.7, 0.6, 0.85, 0.77), (0.74, 0.625), "tier0", 7, "skull"),
    # The snow it sleeps buried in (drawn only asleep), over all of it.
    ("snow", (0.06, 0.55, 0.94, 0.97), (0.5, 0.95), None, 8, "snow"),
]
# The whale faces left: its head, its body and its tail fin.
WHALE = [
    ("body", (0.3, 0.0, 0.9, 1.0), (0.6, 0.8), None, 0),
    ("head", (0.0, 0.0, 0.3, 1.0), (0.3, 0.6), "body", 1),
    ("tail", (0.9, 0.0, 1.0, 1.0), (0.9, 0.66), "body", 1),
]
BALL = [
    ("ball", (0.0, 0.0, 1.0, 1.0), (0.5, 0.88), None, 0),
]
# The Eyestone's hand seen from above: its back, and four fingers hinged
# where they leave it.
HAND = [("shade", (0.0, 0.88, 1.0, 1.0), (0.5, 0.94), None, 0, "shadow"),
        ("palm", (0.1, 0.1, 0.9, 0.88), (0.5, 0.8), None, 1, "palm")] + [
    ("finger%d" % i, ((x - 9) / 160.0, 0.686, (x + 9) / 160.0, 0.929), (x / 160.0, 0.7), "palm", 2,
     "finger%d" % i) for i, x in enumerate((45, 70, 95, 120))]
# A box and its lid, hinged at the back.
BOX = [
    ("crate", (0.0, 0.48, 1.0, 1.0), (0.5, 0.9), None, 0),
    ("lid", (0.0, 0.0, 1.0, 0.48), (0.16, 0.44), "crate", 1),
]
FAMILIES = {"stone_boss": STONE_BOSS, "tentacle": TENTACLE, "dome": DOME, "dragon": DRAGON, "wyrm": WYRM,
            "pine": PINE, "whale": WHALE, "ball": BALL, "box": BOX, "hand": HAND}

RIGGED = {
    "eyestone": "stone_boss",
    "eyestone_hand": "hand",
    "octopus_body": "dome",
    "octopus_tentacle": "tentacle",
    "ghidorad2": "dragon",
    "ghidorad": "wyrm",
    "pinett": "pine",
    "whale": "whale",
    "whale_ball": "ball",
    "secret_box": "box",
    "item_dynamic_box": "box",
    "item_energy_box": "box",
}


@functools.lru_cache(maxsize=None)
def layered_figures():
    """Figure name -> {layer: picture}, for the figures cut by layers (and
    the looks their skins draw)."""
    return {**bosses.make_eyestone_layers(), **bosses.make_octopus_layers(), **bosses.make_ghidorad2_layers(),
            **bosses.make_pinett_layers(), **tutorial.make_dragon_layers(), **bosses.make_eyestone_hand_layers()}


# The skins drawn as other pictures: base sprite -> the looks' sprites.
LOOKS = {"eyestone": lambda: sorted(bosses.eyestone_looks()), "ghidorad": lambda: ["ghidorad_struck"]}
# The drawn poses of clips (fallen, flying) that the rig draws on with some
# parts swapped, rather than whole.
CLIP_LOOKS = {"eyestone": ["eyestone_dead", "eyestone_sleep"], "octopus_body": ["octopus_body_dead", "octopus_body_sleep"],
              "octopus_tentacle": ["octopus_tentacle_hidden"],
              "ghidorad2": ["ghidorad2_fly", "ghidorad2_dead"], "pinett": ["pinett_dead", "pinett_run_back", "pinett_sleep"],
              "ghidorad": ["ghidorad_fly", "ghidorad_shadow"], "secret_box": ["secret_box_broken"],
              "whale_ball": ["whale_ball_broken"]}


def _changed_parts(base, look):
    """The parts whose layer the look draws otherwise than the base; every
    part of a family cut from the whole figure (no layers)."""
    parts = FAMILIES[RIGGED[base]]
    if any(len(p) < 6 for p in parts):
        return [p[0] for p in parts]
    layers = layered_figures()
    return [p[0] for p in parts if layers[look][p[5]].text() != layers[base][p[5]].text()]


@functools.lru_cache(maxsize=None)
def skin_looks():
    """Base sprite -> {a skin's sprite: the parts it draws otherwise}, found
    by comparing the look's layers with the base's, so a skin swaps exactly
    the parts its picture changes."""
    return {base: {look: _changed_parts(base, look) for look in looks()} for base, looks in LOOKS.items()}


@functools.lru_cache(maxsize=None)
def clip_looks():
    """Base sprite -> {a clip's drawn pose: the parts it draws otherwise}."""
    return {base: {look: _changed_parts(base, look) for look in looks} for base, looks in CLIP_LOOKS.items()}


def k(time, ease=None, **pose):
    return rigs.key(time, ease, **pose)


def beat(t, d, **pose):
    """Rest, the pose at `t`, rest at the end."""
    return [k(0), k(t, **pose), k(d)]


def strike(t, d, back, fore, ease_back=True):
    """A wind-up to `back` (eased) and a quick blow to `fore` landing at `t`."""
    return [k(0), k(t * 0.6, "linear" if ease_back else None, **back), k(t, **fore), k(d)]


def wave(d, amp, phase=0.0, along="rotate"):
    """A looping sway of `amp` (a turn, or an offset "x" or "y"), `phase`
    turns ahead."""
    out = []
    for i in range(5):
        v = amp * math.sin(2 * math.pi * (i / 4.0 + phase))
        pose = {"rotate": v} if along == "rotate" else {"offset": [v, 0] if along == "x" else [0, v]}
        out.append(k(i * d / 4, **pose))
    return out


def times(clip):
    return [e["time"] for e in clip.get("events") or []]


def stone_boss_poses(clip, kind, d, w, h):
    name = clip["name"]
    t = rigs.moment(clip)
    pod = {"attack_axit": "axit", "attack_bubble": "bubble"}.get(name)
    if name == "hide_idle":
        return {"body": [k(0, scale=1), k(d / 2, scale=[1, 1.012]), k(d, scale=1)]}
    if name == "appear":
        # Asleep still, it rumbles harder and harder and heaves itself up.
        rumble = [k(0)] + [k(i * 0.1 * d, rotate=0.4 * i if i % 2 else -0.4 * i) for i in range(1, 8)]
        return {"body": rumble + [k(0.85 * d, offset=[0, 0.03 * h], scale=[1, 1.03]), k(d)],
                "axit": beat(0.85 * d, d, offset=[0, 0.02 * h]), "bubble": beat(0.85 * d, d, offset=[0, 0.02 * h])}
    if name == "idle":
        return {"body": [k(0, scale=1), k(d / 2, scale=[1, 1.015]), k(d, scale=1)],
                "eye": [k(0, scale=1), k(d / 2, scale=1.06), k(d, scale=1)],
                "axit": wave(d, 0.012 * h, 0.0, "y"), "bubble": wave(d, 0.012 * h, 0.5, "y")}
    if pod:
        lean = 2 if pod == "axit" else -2
        return {pod: strike(t, d, {"scale": [1.12, 0.88]}, {"scale": [0.9, 1.18], "offset": [0, 0.03 * h]}),
                "body": beat(t, d, rotate=lean),
                "eye": beat(t, d, offset=[-lean * 0.006 * w, 0])}
    if name in ("attack_hand_left", "attack_hand_right"):
        # The left hand is on the boss's left, the picture's right.
        lean = -3 if name == "attack_hand_left" else 3
        return {"body": strike(t, d, {"rotate": lean}, {"rotate": lean / 3, "offset": [0, -0.02 * h]}),
                "eye": beat(t, d, scale=[1, 0.85])}
    if name == "attack_laser":
        return {"laser": strike(t, d, {"offset": [0, 0.02 * h]}, {"offset": [0, -0.03 * h], "scale": 1.12}),
                "eye": beat(t, d, scale=[1.05, 0.8]),
                "body": beat(t, d, scale=[1, 1.02])}
    if name == "attack_head":
        # Builds up to the pose its loop holds.
        return {"eye": [k(0, scale=1), k(d / 2, scale=1.15), k(d, scale=1.2)],
                "body": [k(0), k(d, offset=[0, 0.03 * h])]}
    if name == "attack_head_loop":
        return {"eye": [k(0, scale=1.2), k(d / 2, scale=1.26), k(d, scale=1.2)],
                "body": [k(0, offset=[0, 0.03 * h]), k(d / 4, rotate=0.8, offset=[0, 0.03 * h]),
                         k(3 * d / 4, rotate=-0.8, offset=[0, 0.03 * h]), k(d, offset=[0, 0.03 * h])]}
    if name == "die_head":
        # The last death: it shudders, its eye shuts to a cross and it settles, the launchers sagging.
        return {"body": [k(0), k(0.1 * d, rotate=1.5), k(0.2 * d, rotate=-1.5), k(0.3 * d, rotate=1),
                         k(0.6 * d, rotate=-2, offset=[0, -0.03 * h]), k(d, rotate=-2, offset=[0, -0.04 * h])],
                "eye": [k(0, scale=1), k(0.15 * d, scale=1.2), k(0.6 * d, scale=[1, 0.7]), k(d, scale=[1, 0.7])],
                "axit": [k(0), k(0.6 * d, rotate=8, offset=[0, -0.03 * h]), k(d, rotate=8, offset=[0, -0.03 * h])],
                "bubble": [k(0), k(0.6 * d, rotate=-8, offset=[0, -0.03 * h]),
                           k(d, rotate=-8, offset=[0, -0.03 * h])]}
    if name.startswith("die_"):
        shudder = [k(0), k(0.1 * d, rotate=1.5), k(0.2 * d, rotate=-1.5), k(0.3 * d, rotate=1),
                   k(0.45 * d, rotate=-0.8), k(0.6 * d), k(d)]
        hurt = {"die_axit": "axit", "die_bubble": "bubble", "die_laser": "laser"}.get(name, "eye")
        return {"body": shudder,
                hurt: [k(0, scale=1), k(0.1 * d, scale=1.15), k(0.5 * d, scale=[1, 0.8]), k(d, scale=1)]}
    if name == "open_axit":
        return {"axit": beat(d / 2, d, scale=1.15), "body": beat(d / 2, d, rotate=1.5)}
    if name == "open_laser":
        return {"laser": [k(0), k(0.4 * d, offset=[0, 0.03 * h]), k(0.8 * d, offset=[0, -0.02 * h]), k(d)]}
    if name == "open_head":
        return {"eye": [k(0, scale=1), k(0.3 * d, scale=[1.1, 0.6]), k(0.7 * d, scale=1.2), k(d, scale=1)],
                "body": beat(0.7 * d, d, offset=[0, 0.02 * h])}
    return {}


def tentacle_poses(clip, kind, d, w, h):
    name = clip["name"]
    t = rigs.moment(clip)
    segs = ("seg1", "seg2", "seg3", "tip")
    # Turning counter-clockwise bends the arm forward, towards the field.
    if name == "hide_idle":
        # Hidden, only its ripple shows: rings spreading out as it drifts.
        return {"water": [k(0, scale=[0.8, 0.85], offset=[-0.04 * w, 0]), k(d / 2, scale=[1.2, 1.1]),
                          k(d, scale=[0.8, 0.85], offset=[-0.04 * w, 0])]}
    if name == "tele":
        # It dives: the ripple swells and closes over it.
        return {"water": [k(0, scale=1), k(0.4 * d, scale=[1.4, 1.25]), k(d, scale=[0.3, 0.3])]}
    if name == "appear":
        return {"seg1": [k(0, scale=[1, 0.2]), k(0.6 * d, scale=[1, 1.08]), k(d, scale=1)],
                "seg2": [k(0, rotate=20), k(d)], "tip": [k(0, rotate=30), k(d)],
                "water": [k(0, scale=[1.4, 1]), k(d, scale=1)]}
    if name == "idle":
        return {s: wave(d, a, p) for s, a, p in (("seg1", 3, 0), ("seg2", 4, 0.15), ("seg3", 5, 0.3),
                                                 ("tip", 6, 0.45))}
    if name == "attack_blow":
        out = {s: strike(t, d, {"rotate": -6}, {"rotate": 8}) for s in segs[:3]}
        out["tip"] = strike(t, d, {"rotate": -6}, {"rotate": 8, "scale": 1.15})
        return out
    if name in ("attack_bubble", "attack_rocket"):
        # A kick of the tip at every shot, easing back between shots.
        shots = times(clip)
        tip = [k(0)]
        for i, e in enumerate(shots):
            if i:
                tip.append(k((shots[i - 1] + e) / 2, rotate=-2))
            tip.append(k(e, rotate=8, scale=1.12))
        tip.append(k(d))
        return {"tip": tip, "seg1": beat(shots[0], d, rotate=-3)}
    if name in ("attack_smash", "attack_throw"):
        big = name == "attack_smash"
        back, fore = ((-10, -8, -6, -10), (22, 14, 10, 12)) if big else ((-6, -6, -8, -14), (10, 10, 12, 24))
        return {s: strike(t, d, {"rotate": b}, {"rotate": f}) for s, b, f in zip(segs, back, fore)}
    if name == "die":
        out = {s: [k(0), k(t, rotate=r), k(d, rotate=r)] for s, r in zip(segs, (25, 20, 20, 25))}
        out["water"] = [k(0, scale=1), k(t, scale=[1.3, 1]), k(d, scale=1)]
        return out
    return {}


def dome_poses(clip, kind, d, w, h):
    name = clip["name"]
    if name == "hide_idle":
        # Asleep under the waves, the dome's top breathes as the water laps round it.
        return {"dome": [k(0, scale=1), k(d / 2, scale=[1.02, 1.1]), k(d, scale=1)], "water": wave(d, 0.015 * w, 0, "x")}
    if name == "down":
        # It sinks back under: the dome drawn asleep starts tall and settles, the water closing over it.
        return {"dome": [k(0, scale=[1, 1.8]), k(0.6 * d, scale=[1.02, 0.92]), k(0.8 * d, scale=[1, 1.03]), k(d)],
                "water": [k(0, scale=1), k(0.5 * d, scale=[1.2, 1.4]), k(d, scale=1)]}
    if name == "appear":
        t = rigs.moment(clip)
        shut = [k(0, scale=[1, 0.1]), k(0.6 * d, scale=[1, 0.1]), k(0.8 * d, scale=1), k(d, scale=1)]
        return {"dome": [k(0, offset=[0, -0.35 * h]), k(t, offset=[0, 0.05 * h]), k(0.6 * d), k(d)],
                "eyeL": shut, "eyeR": [dict(x) for x in shut],
                "water": [k(0, scale=1), k(t, scale=[1.2, 1.4]), k(0.7 * d, scale=1), k(d, scale=1)]}
    if name == "die":
        # It rocks, then sinks tilting into the water.
        return {"dome": [k(0), k(0.2 * d, rotate=3), k(0.4 * d, rotate=-3), k(d, rotate=6, offset=[0, -0.3 * h])],
                "water": [k(0, scale=1), k(0.5 * d, scale=[1.2, 1.3]), k(d, scale=1)]}
    if name == "idle":
        blink = [k(0, scale=1), k(0.6 * d, "linear", scale=1), k(0.65 * d, "linear", scale=[1, 0.1]),
                 k(0.72 * d, scale=1), k(d, scale=1)]
        return {"dome": [k(0), k(d / 2, offset=[0, 0.02 * h]), k(d)], "eyeL": blink,
                "eyeR": [dict(x) for x in blink], "water": wave(d, 0.01 * w, 0, "x")}
    return {}


def beats(d, n, up, down):
    """`n` wing beats over `d`: from `up` down to `down` and back."""
    out = []
    for i in range(n):
        out += [k(i * d / n, rotate=up), k((i + 0.5) * d / n, rotate=down)]
    return out + [k(d, rotate=up)]


def dragon_poses(clip, kind, d, w, h):
    """Ghidorad2: the head is on the right, so turning counter-clockwise
    raises it; the far wing reaches left and lifts turning clockwise."""
    name = clip["name"]
    t = rigs.moment(clip)
    if name == "fly_up":
        return {"wingB": beats(d, 3, -20, 15), "wingF": beats(d, 3, 20, -15),
                "legF": [k(0), k(0.4 * d, rotate=-20), k(d, rotate=-20)],
                "legB": [k(0), k(0.4 * d, rotate=-15), k(d, rotate=-15)],
                "body": beat(d / 2, d, rotate=8), "head": beat(d / 2, d, rotate=10), "tail": wave(d, 8)}
    if name == "fly_down":
        # Beating down to land on its event, legs reaching for the ground.
        return {"wingB": beats(t, 2, -20, 15) + [k(d)], "wingF": beats(t, 2, 20, -15) + [k(d)],
                "legF": [k(0, rotate=-20), k(t, rotate=5), k(d)], "legB": [k(0, rotate=-15), k(t, rotate=5), k(d)],
                "body": [k(0, rotate=6), k(t, scale=[1.05, 0.95]), k(d)], "head": beat(t, d, rotate=-6)}
    if name == "die":
        # It rears, then its head and body sink, legs folding under it.
        return {"body": [k(0), k(0.3 * d, rotate=6), k(0.8 * d, rotate=-8, offset=[0, -0.06 * h]),
                         k(d, rotate=-8, offset=[0, -0.06 * h])],
                "head": [k(0), k(0.3 * d, rotate=20), k(0.8 * d, rotate=-35), k(d, rotate=-35)],
                "tail": [k(0), k(0.8 * d, rotate=15), k(d, rotate=15)],
                "legF": [k(0), k(0.8 * d, rotate=40), k(d, rotate=40)],
                "legB": [k(0), k(0.8 * d, rotate=-40), k(d, rotate=-40)]}
    if name == "idle":
        return {"wingB": beat(d / 2, d, rotate=-8), "wingF": beat(d / 2, d, rotate=8),
                "head": beat(d / 2, d, rotate=3), "tail": beat(d / 2, d, rotate=5),
                "body": [k(0, scale=1), k(d / 2, scale=[1, 1.02]), k(d, scale=1)]}
    if name == "recovery":
        return {"wingB": beat(t, d, rotate=-25), "wingF": beat(t, d, rotate=25), "head": beat(t, d, rotate=12),
                "body": beat(t, d, offset=[0, 0.04 * h])}
    if name == "blow_fire":
        return {"head": [k(0), k(0.6 * t, "linear", rotate=15), k(t, rotate=-12), k(0.85 * d, rotate=-10), k(d)],
                "body": strike(t, d, {"rotate": 3}, {"rotate": -2}),
                "wingB": beat(t, d, rotate=-6), "wingF": beat(t, d, rotate=6)}
    if name == "fire_ghost":
        head = [k(0)]
        for e in times(clip):
            head += [k(e - 0.2, rotate=10), k(e, rotate=-10)]
        head.append(k(d))
        return {"head": head, "wingB": beat(t, d, rotate=-10), "wingF": beat(t, d, rotate=10)}
    if name == "smash1":
        return {"body": strike(t, d, {"rotate": 12}, {"rotate": -4}),
                "legF": strike(t, d, {"rotate": 30}, {"rotate": -10}),
                "head": strike(t, d, {"rotate": 8}, {"rotate": -8}),
                "tail": strike(t, d, {"rotate": -10}, {"rotate": 6})}
    if name == "smash2":
        return {"body": strike(t, d, {"rotate": 6, "offset": [0, 0.12 * h]}, {"rotate": -3, "offset": [0, -0.02 * h]}),
                "wingB": strike(t, d, {"rotate": -30}, {"rotate": 10}),
                "wingF": strike(t, d, {"rotate": 30}, {"rotate": -10}),
                "legF": strike(t, d, {"rotate": 20}, {"rotate": -6}),
                "legB": strike(t, d, {"rotate": -15}, {"rotate": 5})}
    if name == "tail":
        return {"tail": strike(t, d, {"rotate": -25}, {"rotate": 30}),
                "body": strike(t, d, {"rotate": -4}, {"rotate": 5}),
                "head": beat(t, d, rotate=-6)}
    if name == "hit":
        return {"body": [k(0), k(0.15 * d, rotate=8, offset=[-0.03 * w, 0]), k(0.5 * d, rotate=2), k(d)],
                "head": [k(0), k(0.15 * d, rotate=18), k(0.6 * d, rotate=5), k(d)],
                "wingB": wave(d, 8, 0), "wingF": wave(d, 8, 0.5)}
    return {}


def wyrm_poses(clip, kind, d, w, h):
    """The tutorial dragon: as Ghidorad2, its back wing reaching left."""
    name = clip["name"]
    t = rigs.moment(clip)
    if name == "idle":
        return {"wingB": beat(d / 2, d, rotate=-6), "wingF": beat(d / 2, d, rotate=6),
                "head": beat(d / 2, d, rotate=3), "tail": beat(d / 2, d, rotate=-5),
                "body": [k(0, scale=1), k(d / 2, scale=[1, 1.02]), k(d, scale=1)]}
    if name in ("run", "runBack"):
        return {"legB": rigs.swing(d, 18), "legF": rigs.swing(d, -18), "body": rigs.bob(d, 0.02 * h),
                "wingB": rigs.swing(d, -10), "wingF": rigs.swing(d, 10), "tail": rigs.swing(d, 8),
                "head": rigs.swing(d, 3)}
    if name == "arouse":
        return {"head": beat(d / 2, d, rotate=20), "wingB": beat(d / 2, d, rotate=-20),
                "wingF": beat(d / 2, d, rotate=20), "body": beat(d / 2, d, scale=[1.03, 1.05])}
    if name in ("smash", "smashLeft"):
        return {"body": strike(t, d, {"rotate": 10}, {"rotate": -4}),
                "legF": strike(t, d, {"rotate": 28}, {"rotate": -10}),
                "head": strike(t, d, {"rotate": 10}, {"rotate": -10}),
                "wingB": strike(t, d, {"rotate": -18}, {"rotate": 6}),
                "wingF": strike(t, d, {"rotate": 18}, {"rotate": -6})}
    if name in ("flyDown", "escape"):
        # Its raised wings beat; coming down it reaches for the ground, flying off it tucks its legs.
        n = 3 if name == "flyDown" else 4
        legs = -20 if name == "escape" else 10
        return {"wingB": beats(d, n, -14, 16), "wingF": beats(d, n, 14, -16),
                "legB": [k(0), k(0.5 * d, rotate=legs), k(d, rotate=legs)],
                "legF": [k(0), k(0.5 * d, rotate=legs), k(d, rotate=legs)],
                "tail": wave(d, 8), "head": beat(d / 2, d, rotate=6)}
    if name == "flyUp":
        # Flown off, its shadow shrinks as it climbs.
        return {"shade": [k(0, scale=1.2), k(0.7 * d, scale=[0.6, 0.5]), k(d, scale=[0.5, 0.4])]}
    if name in ("hit", "takeDamage"):
        return {"head": beat(0.25 * d, d, rotate=16), "body": beat(0.25 * d, d, rotate=5),
                "tail": beat(0.25 * d, d, rotate=-10)}
    return {}


def pine_poses(clip, kind, d, w, h):
    name = clip["name"]
    t = rigs.moment(clip)
    sway = {"tier0": wave(d, 1.5, 0), "tier1": wave(d, 2.5, 0.1), "tier2": wave(d, 3.5, 0.2)}
    if name == "idle":
        return {**sway, "skull": wave(d, 6, 0.3), "face": [k(0), k(d / 2, offset=[0, 0.008 * h]), k(d)]}
    if name == "sleep":
        # Buried in snow it breathes slowly, the snow heaving with it.
        breath = [k(0, scale=1), k(d / 2, scale=[1.01, 1.04]), k(d, scale=1)]
        return {"snow": breath, "tier1": [dict(x) for x in breath], "face": [k(0), k(d / 2, offset=[0, 0.01 * h]), k(d)]}
    if name == "alert":
        # Stirring: the snow shudders and its top boughs shake it off.
        shake = [k(0)] + [k(i * d / 8, rotate=1.5 if i % 2 else -1.5) for i in range(1, 8)] + [k(d)]
        return {"snow": [k(0, scale=1)] + [k(i * d / 6, scale=[1, 1.03 if i % 2 else 0.98]) for i in range(1, 6)]
                + [k(d, scale=1)], "tier2": shake, "tier1": [dict(x) for x in shake]}
    if name in ("run", "run_back"):
        # It leans into its stride as the roots swing under it; walking away it shows its back, leaning the other way.
        lean = 6 if name == "run" else -6
        return {"rootB": rigs.swing(d, 20), "rootF": rigs.swing(d, -20), "rootM": rigs.bob(d, 0.01 * h),
                "trunk": [k(0, rotate=lean), k(d / 4, rotate=lean, offset=[0, 0.02 * h]), k(d / 2, rotate=lean),
                          k(3 * d / 4, rotate=lean, offset=[0, 0.02 * h]), k(d, rotate=lean)],
                "skull": rigs.swing(d, 10), **sway}
    if name == "wakeup":
        shake = [k(0)] + [k(i * t / 6, rotate=2 if i % 2 else -2) for i in range(1, 6)] + [k(t)]
        return {"trunk": shake + [k(d)],
                "tier0": beat(t, d, scale=1.08), "tier1": beat(t, d, scale=1.06), "tier2": beat(t, d, rotate=8),
                "face": beat(t, d, scale=1.2)}
    if name == "attack_ghost":
        return {"trunk": strike(t, d, {"rotate": -4}, {"rotate": 6}),
                "tier2": beat(t, d, offset=[0, 0.04 * h]), "tier1": beat(t, d, rotate=-5),
                "face": beat(t, d, scale=1.15)}
    if name == "attack_roots":
        return {"trunk": strike(t, d, {"scale": [1.05, 0.9]}, {"scale": [0.97, 1.06]}),
                "rootB": beat(t, d, rotate=-30), "rootF": beat(t, d, rotate=30), "rootM": beat(t, d, scale=[1, 1.3])}
    if name == "die":
        # It sways back and falls over on its side (counter-clockwise, as its fallen picture lies), bouncing once.
        return {"trunk": [k(0), k(0.2 * d, rotate=-5), k(0.7 * d, rotate=84), k(0.8 * d, rotate=77), k(d, rotate=80)],
                "tier2": [k(0), k(0.7 * d, rotate=-6), k(0.85 * d, rotate=4), k(d)]}
    if name == "attack_skull":
        return {"skull": strike(t, d, {"rotate": 60}, {"rotate": -40}), "tier0": beat(t, d, rotate=-4)}
    return {}


def whale_poses(clip, kind, d, w, h):
    """The whale faces left: turning clockwise lifts its nose."""
    name = clip["name"]
    t = rigs.moment(clip)
    if name == "appear":
        return {"body": [k(0, rotate=-12, offset=[0, -0.25 * h]), k(0.7 * d, rotate=4), k(d)],
                "tail": [k(0, rotate=20), k(0.5 * d, rotate=-15), k(d)]}
    if name == "idle_attack":
        return {"body": rigs.bob(d, 0.03 * h), "tail": rigs.swing(d, 12), "head": rigs.swing(d, 3)}
    if name == "attack":
        return {"head": strike(t, d, {"rotate": -12}, {"rotate": 8}),
                "body": strike(t, d, {"scale": [1, 1.06]}, {"scale": [1.05, 0.95]}),
                "tail": beat(t, d, rotate=-15)}
    if name == "disappear":
        return {"body": [k(0), k(d, rotate=15, offset=[0, -0.1 * h])], "tail": [k(0), k(0.6 * d, rotate=-25), k(d)]}
    return {}


def ball_poses(clip, kind, d, w, h):
    if clip["name"] == "broken":
        # The splash spreads out flat from where the ball burst.
        return {"ball": [k(0, scale=[0.7, 1.2]), k(0.3 * d, scale=[1.15, 0.9]), k(d, scale=[1.3, 0.7])]}
    if clip["name"] == "run":
        return {"ball": [k(0, scale=[1.06, 0.94]), k(d / 2, scale=[0.97, 1.03], offset=[0, 0.08 * h]),
                         k(d, scale=[1.06, 0.94])]}
    return {}


def box_poses(clip, kind, d, w, h):
    """Boxes rattle while they wait, drop and land, and burst their lids
    open at the clip's moment."""
    name = clip["name"]
    t = rigs.moment(clip)
    if name == "idle":
        return {"crate": [k(0), k(0.2 * d, rotate=3), k(0.3 * d, rotate=-3), k(0.4 * d), k(d)],
                "lid": [k(0), k(0.25 * d, rotate=12, offset=[0, 0.03 * h]), k(0.45 * d), k(d)]}
    if name == "appear":
        return {"crate": [k(0, "linear", offset=[0, 0.6 * h]), k(0.6 * d, scale=[1.15, 0.85]),
                          k(0.8 * d, scale=[0.96, 1.05]), k(d, scale=1)],
                "lid": [k(0), k(0.6 * d, rotate=10), k(d)]}
    if name in ("unbox", "explode", "attack"):
        opened = [k(0), k(0.6 * t, "linear", rotate=-4), k(t, rotate=70, offset=[0, 0.1 * h])]
        lid = opened + ([k(d, rotate=70, offset=[0, 0.1 * h])] if name == "unbox" else [k(d)])
        return {"crate": strike(t, d, {"scale": [1.1, 0.88]}, {"scale": [0.94, 1.08]}), "lid": lid}
    if name == "disappear":
        return {"crate": [k(0, scale=1), k(d, scale=[0.6, 0.2])], "lid": [k(0), k(d, rotate=-6)]}
    if name == "idleOpen":
        # Burst open, its planks bob in the light it lets out.
        return {"lid": wave(d, 0.03 * h, 0, "y"), "crate": [k(0, scale=1), k(d / 2, scale=[1.03, 0.97]), k(d, scale=1)]}
    if name == "broken":
        # Its planks burst apart: the top ones thrown up and tumbling, the bottom ones spread and falling flat.
        return {"lid": [k(0, scale=0.8), k(0.4 * d, rotate=-25, offset=[0, 0.3 * h], scale=1.05),
                        k(d, rotate=-40, offset=[0, 0.1 * h], scale=1.05)],
                "crate": [k(0, scale=[0.8, 1.1]), k(0.4 * d, scale=[1.15, 0.95]), k(d, scale=[1.25, 0.8])]}
    return {}


FINGERS = ("finger0", "finger1", "finger2", "finger3")


def hand_poses(clip, kind, d, w, h):
    """The hand hovers flexing its fingers as it flies; to slam it rises
    clenching them into a fist and comes down flat, fingers spread, on the
    clip's moment; dying, it cracks and sinks, its fingers falling open."""
    name = clip["name"]
    if name == "idle":
        out = {f: wave(d, 6, i * 0.15) for i, f in enumerate(FINGERS)}
        out["palm"] = wave(d, 0.03 * h, 0.0, "y")
        out["shade"] = [k(0, scale=1), k(d / 4, scale=0.92), k(3 * d / 4, scale=1.06), k(d, scale=1)]
        return out
    if name == "slam":
        t = 0.5625 * d  # with the body's slam event, 0.45 s into its 0.8 s clip
        fist = [k(0, scale=1), k(0.7 * t, "linear", scale=[1, 0.45]), k(t, scale=[1.1, 1.05]), k(d, scale=1)]
        out = {f: [dict(x) for x in fist] for f in FINGERS}
        for f, spread in zip(FINGERS, (-10, -4, 4, 10)):
            out[f][2]["rotate"] = spread
        out["palm"] = [k(0), k(0.7 * t, "linear", offset=[0, 0.22 * h], scale=1.15),
                       k(t, offset=[0, -0.02 * h], scale=[1.08, 0.92]), k(0.8 * d, scale=1), k(d)]
        out["shade"] = [k(0, scale=1), k(0.7 * t, "linear", scale=0.7), k(t, scale=1.15), k(d, scale=1)]
        return out
    if name == "die":
        out = {f: [k(0), k(0.5 * d, rotate=r, offset=[0, -0.05 * h]), k(d, rotate=r, offset=[0, -0.08 * h])]
               for f, r in zip(FINGERS, (-30, -12, 12, 30))}
        out["palm"] = [k(0), k(0.1 * d, rotate=3), k(0.2 * d, rotate=-3),
                       k(d, offset=[0, -0.1 * h], scale=[1.05, 0.9])]
        return out
    return {}


POSES = {"hand": hand_poses, "stone_boss": stone_boss_poses, "tentacle": tentacle_poses, "dome": dome_poses, "dragon": dragon_poses,
         "wyrm": wyrm_poses, "pine": pine_poses, "whale": whale_poses, "ball": ball_poses, "box": box_poses}


# The hurt flinch of each family (see rigs.HURTS): the keys add to whatever
# pose plays, so they start and end at rest. A big figure recoils less, and
# parts that take the blow squash rather than swing.
def stone_boss_hurt(d, w, h):
    return {"body": rigs.recoil(d, offset=[0, -0.01 * h], scale=[1.01, 0.98]),
            "eye": rigs.recoil(d, scale=[1.1, 0.7])}


def tentacle_hurt(d, w, h):
    return {s: rigs.recoil(d, rotate=r) for s, r in (("seg1", -5), ("seg2", -8), ("seg3", -11), ("tip", -14))}


def dome_hurt(d, w, h):
    return {"dome": rigs.recoil(d, offset=[0, -0.03 * h], scale=[1.04, 0.96]),
            "eyeL": rigs.recoil(d, scale=[1, 0.3]), "eyeR": rigs.recoil(d, scale=[1, 0.3])}


def dragon_hurt(d, w, h):
    return {"body": rigs.recoil(d, offset=[-0.04 * w, 0], scale=[1.03, 0.97]), "head": rigs.recoil(d, rotate=14),
            "tail": rigs.recoil(d, rotate=-8)}


def pine_hurt(d, w, h):
    return {"trunk": rigs.recoil(d, offset=[-0.03 * w, 0]), "tier1": rigs.recoil(d, rotate=4),
            "tier2": rigs.recoil(d, rotate=7), "face": rigs.recoil(d, scale=[1.12, 0.85])}


def whale_hurt(d, w, h):
    # It faces left: the blow pushes it right.
    return {"body": rigs.recoil(d, offset=[0.04 * w, 0], scale=[1.03, 0.96]), "head": rigs.recoil(d, rotate=-8)}


def ball_hurt(d, w, h):
    return {"ball": rigs.recoil(d, scale=[1.15, 0.85])}


def box_hurt(d, w, h):
    return {"crate": rigs.recoil(d, scale=[1.1, 0.9]), "lid": rigs.recoil(d, rotate=14, offset=[0, 0.04 * h])}


def hand_hurt(d, w, h):
    return {"palm": rigs.recoil(d, offset=[0, -0.04 * h], scale=[1.06, 0.92]),
            **{f: rigs.recoil(d, rotate=r) for f, r in zip(FINGERS, (-12, -5, 5, 12))}}


HURTS = {"stone_boss": stone_boss_hurt, "tentacle": tentacle_hurt, "dome": dome_hurt, "dragon": dragon_hurt,
         "wyrm": dragon_hurt, "pine": pine_hurt, "whale": whale_hurt, "ball": ball_hurt, "box": box_hurt,
         "hand": hand_hurt}


# The Eyestone's weapons are units of their own on its one skeleton: each
# flinches alone on its own hit, through its clip "hurt_<part>".
def stone_boss_part_hurts(d, w, h):
    def pod(lean):
        return {"rotate": lean, "scale": [1.12, 0.86]}
    return {"hurt_axit": {"axit": rigs.recoil(d, **pod(6))}, "hurt_bubble": {"bubble": rigs.recoil(d, **pod(-6))},
            "hurt_laser": {"laser": rigs.recoil(d, offset=[0, -0.02 * h], scale=[1.1, 0.85])},
            "hurt_eye": {"eye": rigs.recoil(d, scale=[1.15, 0.55]),
                         "body": rigs.recoil(d, offset=[0, -0.01 * h], scale=[1.01, 0.98])}}


PART_HURTS = {"stone_boss": stone_boss_part_hurts}

"""The stage bosses and what they leave on the field: the Eyestone's stone
body (asleep, awake and fallen) with its flying hands and its bubbles, and
the roots, the hole and the vines of the roots family. One hundred pixels
are one field unit; the body's picture fills its skeleton's 7 x 5 box."""

import math
import re

from svg import Doc, INK, lighten, darken
from units import STONE, STONE_DARK

MOSS = "#6f8f4e"
EYE = "#d8342c"
EYE_GLOW = "#ffb15a"
BARK = "#6b4a2f"
LEAF = "#4f8a3a"
BUBBLE = "#dff3ff"


def crack(d, x, y, length, turn):
    pts = [(x, y)]
    for i in range(4):
        a = math.radians(turn + (25 if i % 2 else -25))
        x, y = x + math.cos(a) * length / 4, y + math.sin(a) * length / 4
        pts.append((x, y))
    d.polyline(pts, darken(STONE_DARK, 0.3), 3)


def eyestone(state, lost=frozenset(), only=None):
    """The boss's body on a 700 x 500 box: a rock head with its single eye,
    two shoulder launchers and the laser battery under its jaw. `lost` names
    the parts already destroyed, drawn broken: "shoulder_left" (the left
    hand gone, on the boss's left, the picture's right), "shoulder_right",
    "shoulders", "axit", "bubble", "laser". `only` names the layers drawn
    (of EYESTONE_LAYERS; default all): the rig moves each on its own."""
    d = Doc(700, 500)

    def want(layer):
        return only is None or layer in only

    if want("rock"):
        d.ellipse(350, 470, 300, 26, "#000000", line=0, flat=True, opacity=0.25)
        rock = STONE if state != "dead" else darken(STONE, 0.25)
        d.path("M90 460 L120 250 L210 120 L350 70 L490 120 L580 250 L610 460 Z", rock)
        for x, y, t in ((170, 300, 60), (520, 330, 120), (300, 400, 10), (430, 180, 80)):
            crack(d, x, y, 90, t)
        d.ellipse(200, 200, 60, 18, MOSS, line=2, opacity=0.85)
        d.ellipse(520, 380, 50, 14, MOSS, line=2, opacity=0.85)
        for x, side in ((590, "shoulder_left"), (110, "shoulder_right")):
            if side in lost or "shoulders" in lost:
                broken_shoulder(d, x)
    # The shoulder launchers: the acid pod on its right, the bubble pod on its left.
    if want("axit"):
        if "axit" in lost:
            broken_pod(d, 190, "#7fae4a", "#9be04a")
        else:
            d.ellipse(190, 330, 62, 48, "#7fae4a")
            d.circle(190, 320, 18, darken("#7fae4a", 0.4))
    if want("bubble"):
        if "bubble" in lost:
            broken_pod(d, 510, lighten("#6fb7e8", 0.1), BUBBLE)
        else:
            d.ellipse(510, 330, 62, 48, lighten("#6fb7e8", 0.1))
            d.circle(510, 320, 18, BUBBLE)
    # The laser battery under the jaw.
    if want("laser"):
        if "laser" in lost:
            d.poly([(290, 426), (300, 392), (330, 404), (352, 380), (376, 402), (410, 390), (410, 426)], "#3a3d42")
            for x, y in ((318, 440), (362, 446), (396, 438)):
                d.rect(x - 8, y - 6, 16, 12, "#5b5f66", r=3)
            d.path("M330 380 Q320 350 338 330", "none", line=5, stroke="#8a8f96", opacity=0.6)
        else:
            d.rect(290, 380, 120, 46, "#5b5f66", r=8)
            for x in (310, 340, 370, 400):
                d.circle(x - 5, 403, 8, EYE if state == "awake" else "#3a3d42", line=2)
    # The eye.
    if want("eye"):
        if state == "asleep":
            d.path("M270 230 Q350 270 430 230", "none", line=8)
        elif state == "dead":
            d.line(300, 205, 400, 265, INK, 8)
            d.line(400, 205, 300, 265, INK, 8)
        else:
            d.ellipse(350, 235, 92, 62, d.glow(EYE_GLOW, 0.9), line=0)
            d.ellipse(350, 235, 70, 46, "#fff6e8")
            d.circle(350, 235, 30, EYE)
            d.circle(350, 235, 12, INK, line=0, flat=True)
    return d


EYESTONE_LAYERS = ("rock", "axit", "bubble", "laser", "eye")


def broken_shoulder(d, x):
    """A shoulder whose hand is gone: a torn socket and fallen stones."""
    d.ellipse(x, 300, 46, 34, darken(STONE_DARK, 0.35))
    d.ellipse(x, 304, 30, 20, "#1e1a17", line=0, flat=True)
    for dx, y, r in ((-40, 440, 16), (-10, 452, 11), (28, 446, 14)):
        d.circle(x + dx, y, r, STONE_DARK, line=2)


def broken_pod(d, x, shell, leak):
    """A shoulder launcher burst open: a split shell and what it held running out."""
    d.path("M%d 330 L%d 296 L%d 318 L%d 290 L%d 332 Q%d 380 %d 330 Z" % (x - 62, x - 36, x - 8, x + 20, x + 62, x, x - 62),
           darken(shell, 0.35))
    d.ellipse(x, 336, 34, 16, "#1e1a17", line=0, flat=True)
    d.path("M%d 346 Q%d 400 %d 430" % (x - 10, x - 20, x - 6), "none", line=10, stroke=leak, opacity=0.8)
    d.circle(x - 6, 436, 9, leak, line=0, flat=True, opacity=0.8)


# What each of the body's skins shows broken: a part's own skin shows the
# parts it waited on as lost too, and a skin of several ('+'-joined, which
# the body takes when one more part dies) shows every one of them.
EYESTONE_SKIN_LOSSES = {
    "hand_left_lost": {"shoulder_left"},
    "hand_right_lost": {"shoulder_right"},
    "hands_lost": {"shoulders"},
    "axit_lost": {"shoulders", "axit"},
    "bubble_lost": {"bubble"},
    "laser_lost": {"bubble", "laser"},
}


EYESTONE_LOOK_PARTS = re.compile(r"shoulder_left|shoulder_right|shoulders|axit|bubble|laser")


def eyestone_skin_look(skin):
    """The broken parts a skin name shows, as a sprite name's suffix."""
    lost = set().union(*(EYESTONE_SKIN_LOSSES[s] for s in skin.split("+")))
    if "shoulders" in lost:
        lost -= {"shoulder_left", "shoulder_right"}
    return "_".join(p for p in ("shoulder_left", "shoulder_right", "shoulders", "axit", "bubble", "laser") if p in lost)


def eyestone_skins():
    """Every skin the body can reach: the losses of the hands (either first,
    then both, or both at once; the acid launcher after both) with those of
    the bubble launcher (and the laser battery after it)."""
    first = [[], ["hand_left_lost"], ["hand_right_lost"]]
    hands = [[]] + [f + both for f in first for both in (["hands_lost"], ["hands_lost", "axit_lost"])] + first[1:]
    bubbles = [[], ["bubble_lost"], ["bubble_lost", "laser_lost"]]
    return sorted("+".join(sorted(h + b)) for h in hands for b in bubbles if h + b)


def eyestone_looks():
    """Each loss skin's picture name and the broken parts it shows."""
    return {"eyestone_lost_" + look: set(EYESTONE_LOOK_PARTS.findall(look))
            for look in sorted({eyestone_skin_look(s) for s in eyestone_skins()})}


def make_eyestone_skins():
    """The body as the deaths so far leave it, one picture per look."""
    return {name: eyestone("awake", lost) for name, lost in eyestone_looks().items()}


def make_eyestone_layers():
    """The awake body and each of its looks, layer by layer, for its rig."""
    looks = {"eyestone": set(), **eyestone_looks()}
    out = {name: {layer: eyestone("awake", lost, only={layer}) for layer in EYESTONE_LAYERS}
           for name, lost in looks.items()}
    for state in ("dead", "asleep"):
        out["eyestone_" + ("dead" if state == "dead" else "sleep")] = {
            layer: eyestone(state, only={layer}) for layer in EYESTONE_LAYERS}
    return out


# The hand's layers, for its rig: its shadow, its back and each finger.
EYESTONE_HAND_LAYERS = ("shadow", "palm", "finger0", "finger1", "finger2", "finger3")


def eyestone_hand(only=None):
    """A stone hand seen from above, its four fingers down. `only` names
    the layers drawn (of EYESTONE_HAND_LAYERS), all when None."""

    def drawn(layer):
        return only is None or layer in only

    d = Doc(160, 140)
    if drawn("shadow"):
        d.ellipse(80, 132, 60, 8, "#000000", line=0, flat=True, opacity=0.25)
    if drawn("palm"):
        d.path("M25 120 L20 60 Q40 20 80 20 Q120 20 140 60 L135 120 Z", STONE)
    for i, x in enumerate((45, 70, 95, 120)):
        if drawn("finger%d" % i):
            d.rect(x - 9, 96, 18, 34, STONE_DARK, r=6)
    if drawn("palm"):
        crack(d, 60, 50, 50, 30)
    return d


def make_eyestone_hand_layers():
    return {"eyestone_hand": {layer: eyestone_hand(only={layer}) for layer in EYESTONE_HAND_LAYERS}}


def bubble():
    d = Doc(60, 60)
    d.circle(30, 30, 26, d.glow(BUBBLE, 0.5), line=2.5)
    d.ellipse(21, 20, 8, 5, "#ffffff", line=0, flat=True, opacity=0.9)
    return d


def roots():
    """The roots that close round a tower point, 130 x 90."""
    d = Doc(130, 90)
    for i in range(7):
        a = math.radians(200 + i * 23)
        x0, y0 = 65 + math.cos(a) * 55, 70 + math.sin(a) * 22
        d.path("M%.0f %.0f Q%.0f %.0f %.0f %.0f" % (x0, y0 + 15, x0 + 6, y0 - 25, 65 + (x0 - 65) * 0.4, 20),
               "none", line=9, stroke=BARK)
        d.path("M%.0f %.0f Q%.0f %.0f %.0f %.0f" % (x0, y0 + 15, x0 + 6, y0 - 25, 65 + (x0 - 65) * 0.4, 20),
               "none", line=4, stroke=lighten(BARK, 0.3))
    return d


def hole():
    d = Doc(130, 80)
    d.ellipse(65, 45, 58, 28, darken(BARK, 0.2))
    d.ellipse(65, 48, 44, 20, "#1b120c", line=0, flat=True)
    for x, y in ((15, 40), (112, 44), (40, 70), (92, 68)):
        d.circle(x, y, 7, STONE_DARK, line=2)
    return d


def vines():
    d = Doc(100, 100)
    for i in range(3):
        y = 25 + i * 25
        d.path("M10 %d Q50 %d 90 %d" % (y, y - 18, y), "none", line=7, stroke=darken(LEAF, 0.2))
        for x in (28, 52, 76):
            d.ellipse(x, y - 8, 8, 4, LEAF, line=1.5)
    return d


PINE = "#2f6b45"
SNOW = "#f4f8ff"
FROST_EYE = "#7fd8ff"


def pinett(state, only=None, upright=False):
    """Pinett, the pine spirit, on its skeleton's 240 x 240 box: three tiers
    of snow-capped boughs over a trunk that walks on its roots, two frost
    eyes and a skull hung at its side. Asleep it is buried in snow with its
    eyes shut; running it leans into its stride; from behind its face is
    hidden; fallen it lies grey on its side (`upright`: grey but standing,
    for the rig to lay down). `only` names the layers drawn (of
    PINETT_LAYERS; default all)."""
    d = Doc(240, 240)

    def want(layer):
        return only is None or layer in only

    if want("shadow"):
        d.ellipse(120, 232, 80, 9, "#000000", line=0, flat=True, opacity=0.25)
    turn = 0 if upright else {"run": -6, "run_back": 6, "dead": -80}.get(state, 0)
    if turn:
        d.group("rotate(%d 120 225)" % turn)
    pine = darken(PINE, 0.35) if state == "dead" else PINE
    snow = "#c9ccd2" if state == "dead" else SNOW
    # The roots it walks on.
    stride = 14 if state in ("run", "run_back") else 0
    for i, (x0, dx) in enumerate(((95, -28 - stride), (120, 0), (145, 28 + stride))):
        if want("roots") or want("root%d" % i):
            d.path("M%d 200 Q%d 222 %d 228" % (x0, x0 + dx / 2, x0 + dx), "none", line=8, stroke=BARK)
    if want("trunk"):
        d.rect(102, 160, 36, 50, BARK, r=6)
    for i, (w, y) in enumerate(((100, 176), (80, 122), (58, 72))):
        if not want("tier%d" % i):
            continue
        d.poly([(120 - w, y), (120, y - 70), (120 + w, y)], lighten(pine, 0.06 * i))
        d.path("M%d %d Q120 %d %d %d Q120 %d %d %d Z" % (120 - w * 0.55, y - 32, y - 60, 120 + w * 0.55, y - 32,
                                                      y - 48, 120 - w * 0.55, y - 32), snow, line=2)
    if state == "asleep":
        # Buried to the brows in snow, eyes shut.
        if want("snow"):
            d.path("M20 230 Q40 150 120 138 Q200 150 220 230 Z", SNOW)
        if want("face"):
            for x in (100, 140):
                d.path("M%d 112 Q%d 118 %d 112" % (x - 10, x, x + 10), "none", line=4)
    elif state != "run_back":
        eye = "#5d6470" if state == "dead" else FROST_EYE
        if want("face"):
            for x in (104, 136):
                if state != "dead":
                    d.circle(x, 112, 13, d.glow(FROST_EYE, 0.7), line=0)
                d.circle(x, 112, 7, eye, line=2)
            d.path("M106 134 L113 128 L120 134 L127 128 L134 134", "none", line=3)
        # The skull charm at its side.
        if want("skull"):
            d.circle(186, 168, 13, "#efe8d8")
            for x in (181, 191):
                d.circle(x, 166, 3, INK, line=0, flat=True)
            d.line(176, 150, 186, 155, INK, 2)
    if turn:
        d.end()
    return d


PINETT_LAYERS = ("shadow", "root0", "root1", "root2", "trunk", "tier0", "tier1", "tier2", "face", "skull", "snow")


def make_pinett_layers():
    return {"pinett": {layer: pinett("awake", only={layer}) for layer in PINETT_LAYERS},
            "pinett_dead": {layer: pinett("dead", only={layer}, upright=True) for layer in PINETT_LAYERS},
            "pinett_run_back": {layer: pinett("run_back", only={layer}, upright=True) for layer in PINETT_LAYERS},
            "pinett_sleep": {layer: pinett("asleep", only={layer}) for layer in PINETT_LAYERS}}


def pinett_wall():
    """The ice wall Pinett sleeps behind, 300 x 160."""
    d = Doc(300, 160)
    d.ellipse(150, 150, 140, 10, "#000000", line=0, flat=True, opacity=0.2)
    for i, (x, h) in enumerate(((30, 90), (75, 130), (125, 110), (175, 140), (225, 100), (268, 80))):
        d.poly([(x - 30, 150), (x - 18, 150 - h), (x + 6, 150 - h - 14), (x + 28, 150)],
               lighten("#a9d8f0", 0.08 * (i % 3)), line=2.5)
        d.line(x - 8, 140, x, 150 - h + 10, "#ffffff", 3, opacity=0.7)
    return d


def make_pinett_units():
    return {
        "pinett": pinett("awake"),
        "pinett_sleep": pinett("asleep"),
        "pinett_run_back": pinett("run_back"),
        "pinett_dead": pinett("dead"),
        "pinett_wall": pinett_wall(),
    }


def make_units():
    return {
        **make_pinett_units(),
        **make_eyestone_skins(),
        "eyestone": eyestone("awake"),
        "eyestone_sleep": eyestone("asleep"),
        "eyestone_dead": eyestone("dead"),
        "eyestone_hand": eyestone_hand(),
        "bubble_boss": bubble(),
        "roots_pinett": roots(),
        "hole_tower_point": hole(),
        "vines": vines(),
    }


STEEL = "#7d8a96"
STEEL_DARK = "#4e5964"
RIVET = "#c9d2da"
SEA_FOAM = "#e8f6ff"
DRAGON = "#7a2f8f"
DRAGON_BELLY = "#e0b25a"
DRAGON_WING = "#4d1f5c"


def octopus(state, only=None):
    """The MachineOctopus's body on a 400 x 300 box: a riveted steel dome
    with two round portholes, half in the water; asleep only the top of the
    dome shows above the waves. `only` names the layers drawn (of
    OCTOPUS_LAYERS; default all): the portholes' eyes open and shut on
    their own."""
    d = Doc(400, 300)

    def want(layer):
        return only is None or layer in only

    steel = STEEL if state != "dead" else darken(STEEL, 0.3)
    top = 150 if state == "asleep" else 40
    if want("dome"):
        d.path("M40 260 Q40 %d 200 %d Q360 %d 360 260 Z" % (top, top, top), steel)
        d.path("M70 250 Q80 %d 200 %d" % (top + 40, top + 30), "none", line=6, stroke=lighten(steel, 0.35))
        for i in range(7):
            x = 70 + i * 43
            d.circle(x, 235, 7, RIVET, line=2)
    if state != "asleep":
        for cx, eye in ((140, "eyeL"), (260, "eyeR")):
            if want("dome"):
                d.circle(cx, 150, 34, STEEL_DARK)
            if not want(eye):
                continue
            if state == "awake":
                d.circle(cx, 150, 24, d.glow("#ffd24a", 0.9), line=2)
                d.circle(cx, 150, 9, INK, line=0, flat=True)
            else:
                d.line(cx - 18, 132, cx + 18, 168, INK, 6)
                d.line(cx + 18, 132, cx - 18, 168, INK, 6)
        if want("dome"):
            d.rect(170, 190, 60, 24, STEEL_DARK, r=6)
    # The waterline over the dome's foot.
    if want("water"):
        for i in range(5):
            x = 20 + i * 80
            d.path("M%d 262 Q%d 244 %d 262 Q%d 280 %d 262" % (x, x + 20, x + 40, x + 60, x + 80), SEA_FOAM, line=2,
                   opacity=0.9)
    return d


OCTOPUS_LAYERS = ("dome", "eyeL", "eyeR", "water")


def make_octopus_layers():
    return {name: {layer: octopus(state, only={layer}) for layer in OCTOPUS_LAYERS}
            for name, state in (("octopus_body", "awake"), ("octopus_body_dead", "dead"),
                                ("octopus_body_sleep", "asleep"))}


def octopus_tentacle(hidden):
    """A tentacle on a 120 x 220 box: a jointed steel arm with its tip
    curled over the water (hidden: only its ripple shows)."""
    d = Doc(120, 220)
    d.ellipse(60, 205, 50, 12, SEA_FOAM, line=2, opacity=0.85)
    if hidden:
        d.ellipse(60, 205, 30, 6, lighten("#3f8fcc", 0.3), line=0, flat=True)
        return d
    pts = [(60, 205), (52, 160), (64, 115), (54, 70), (70, 35)]
    d.polyline(pts, INK, 40)
    d.polyline(pts, STEEL, 34)
    for x, y in pts[1:-1]:
        d.ellipse(x, y, 20, 8, STEEL_DARK, line=2)
    d.path("M70 35 Q100 10 88 -2 Q70 8 80 30", STEEL, line=3)
    for x, y in ((48, 180), (58, 138), (50, 92)):
        d.circle(x + 14, y, 5, RIVET, line=1.5)
    return d


def splash():
    d = Doc(160, 90)
    for i, (x, h) in enumerate(((30, 40), (55, 70), (80, 85), (105, 65), (130, 38))):
        d.path("M%d 85 Q%d %d %d %d Q%d %d %d 85" % (x - 14, x - 10, 85 - h, x, 85 - h, x + 10, 85 - h, x + 14),
               SEA_FOAM, line=2.5, opacity=0.9)
    d.ellipse(80, 84, 74, 8, lighten("#3f8fcc", 0.45), line=0, flat=True, opacity=0.8)
    return d


def ghidorad(state, only=None):
    """Ghidorad2 on a 360 x 300 box, facing left: a winged purple dragon
    with a golden belly; `state` is "stand", "fly" (wings raised high) or
    "dead" (folded, eyes crossed). `only` names the layers drawn (of
    GHIDORAD2_LAYERS; default all)."""
    d = Doc(360, 300)

    def want(layer):
        return only is None or layer in only

    if want("shadow"):
        d.ellipse(180, 288, 120, 12, "#000000", line=0, flat=True, opacity=0.25)
    body = DRAGON if state != "dead" else darken(DRAGON, 0.3)
    wing_top = 10 if state == "fly" else 70
    if state != "dead":
        if want("wing_far"):
            d.path("M200 150 L270 %d L300 %d L330 %d L300 150 Z" % (wing_top, wing_top + 30, wing_top + 10),
                   DRAGON_WING)
        if want("wing_near"):
            d.path("M180 150 L150 %d L120 %d L90 %d L150 165 Z" % (wing_top + 10, wing_top + 40, wing_top + 30),
                   DRAGON_WING)
    # The tail behind, to the right.
    if want("tail"):
        d.path("M240 230 Q320 250 340 200 Q350 180 330 190 Q310 235 240 210 Z", body)
    if want("body"):
        d.ellipse(200, 200, 80, 60, body)
        d.ellipse(190, 215, 50, 35, DRAGON_BELLY, line=2)
    # Legs.
    for x, leg in ((160, "leg_front"), (230, "leg_back")):
        if want(leg):
            d.rect(x - 14, 240, 28, 42, body, r=8)
    # The neck and the head, to the left.
    if want("head"):
        d.path("M150 180 Q110 120 90 100 L120 90 Q150 130 180 165 Z", body)
        d.ellipse(85, 90, 44, 28, body)
        d.path("M50 96 L20 104 L52 108 Z", DRAGON_BELLY, line=2)
        for x in (78, 102):
            d.path("M%d 66 L%d 40 L%d 64 Z" % (x, x + 6, x + 12), DRAGON_BELLY, line=2)
        if state == "dead":
            d.line(66, 80, 82, 94, INK, 5)
            d.line(82, 80, 66, 94, INK, 5)
        else:
            d.circle(74, 86, 9, d.glow("#ffb15a", 0.9), line=2)
            d.circle(72, 86, 4, INK, line=0, flat=True)
    return d


GHIDORAD2_LAYERS = ("shadow", "wing_far", "wing_near", "tail", "body", "leg_front", "leg_back", "head")


def facing_right(doc):
    """The picture mirrored: units face right, and their body turns them."""
    d = Doc(doc.width, doc.height)
    d.embed(doc, doc.width, 0, 1, flip=True)
    return d


def heal_glow():
    d = Doc(200, 200)
    d.circle(100, 100, 90, d.glow("#9dff8a", 0.45), line=0)
    for a in range(0, 360, 60):
        x, y = 100 + math.cos(math.radians(a)) * 60, 100 + math.sin(math.radians(a)) * 60
        d.rect(x - 6, y - 18, 12, 36, "#cfffc2", line=2, r=3)
        d.rect(x - 18, y - 6, 36, 12, "#cfffc2", line=2, r=3)
    return d


def make_ghidorad2_layers():
    return {name: {layer: facing_right(ghidorad(state, only={layer})) for layer in GHIDORAD2_LAYERS}
            for name, state in (("ghidorad2", "stand"), ("ghidorad2_fly", "fly"), ("ghidorad2_dead", "dead"))}


def make_sea_and_sky_bosses():
    """The MachineOctopus and Ghidorad2 with what they show on the field."""
    return {
        "octopus_body": octopus("awake"),
        "octopus_body_sleep": octopus("asleep"),
        "octopus_body_dead": octopus("dead"),
        "octopus_tentacle": octopus_tentacle(False),
        "octopus_tentacle_hidden": octopus_tentacle(True),
        "octopus_splash": splash(),
        "ghidorad2": facing_right(ghidorad("stand")),
        "ghidorad2_fly": facing_right(ghidorad("fly")),
        "ghidorad2_dead": facing_right(ghidorad("dead")),
        "ghidorad2_heal": heal_glow(),
    }

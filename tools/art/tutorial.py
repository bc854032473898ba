"""The first map's set pieces: the tutorial dragon (standing, breathing fire,
flying, struck, and the shadow it leaves when it has flown off), its fires,
and the ship that lands the hero and the musketeers. One hundred pixels are
one field unit."""

from svg import Doc, darken, lighten
from icons import WOOD
from units import eyes

SCALE = "#3f8f5a"
BELLY = "#e6c98a"
WING = "#2f6b47"
FLAME = "#ff8a2a"
FLAME_CORE = "#ffe07a"


def _wings(d, up, want):
    if up:
        if want("wing_back"):
            d.path("M120 110 C90 40 40 10 20 30 C50 50 60 80 80 120 Z", WING)
        if want("wing_front"):
            d.path("M180 110 C210 40 260 10 280 30 C250 50 240 80 220 120 Z", WING)
    else:
        if want("wing_back"):
            d.path("M110 120 C70 90 30 100 20 130 C50 128 70 140 90 150 Z", WING)
        if want("wing_front"):
            d.path("M190 120 C230 90 270 100 280 130 C250 128 230 140 210 150 Z", WING)


def _body(d, wings_up=False, mouth_open=False, struck=False, only=None):
    def want(layer):
        return only is None or layer in only

    if want("shadow"):
        d.ellipse(150, 228, 90, 10, "#000000", opacity=0.18)  # its shadow
    _wings(d, wings_up, want)
    if want("tail"):
        d.path("M60 200 C40 210 20 206 8 190 C30 196 44 190 62 184 Z", SCALE)  # the tail
    if want("legs_back"):
        d.path("M80 224 L86 190 M120 226 L118 196", "none", line=12)
    if want("legs_front"):
        d.path("M180 226 L182 196 M220 224 L214 190", "none", line=12)
    if want("body"):
        d.path("M70 200 C60 140 100 110 150 110 C200 110 240 140 230 200 Z", SCALE)
        d.path("M110 196 C110 160 130 140 150 140 C170 140 190 160 190 196 Z", BELLY, line=2)
        for x in (120, 150, 180):
            d.poly([(x - 10, 112), (x, 92), (x + 10, 112)], darken(SCALE, 0.2), line=2)  # back spikes
    if not want("head"):
        return
    head = darken(SCALE, 0.1) if not struck else darken(SCALE, 0.25)
    d.path("M196 126 C204 92 232 74 258 82 C284 90 292 112 280 128 C266 140 226 142 196 126 Z", head)
    d.poly([(236, 80), (244, 56), (252, 82)], "#efe6d0", line=2)  # horns
    d.poly([(256, 84), (270, 62), (272, 90)], "#efe6d0", line=2)
    eyes(d, 248, 266, 104, 4)
    if struck:
        d.path("M238 92 L262 120 M262 92 L240 118", "none", line=3, stroke="#7a1f1f")  # the scar of Andor's blow
    if mouth_open:
        d.path("M266 122 L296 112 L292 132 Z", "#7a1f1f", line=2)
    else:
        d.path("M262 124 Q276 130 288 122", "none", line=2.5)


def dragon(**kw):
    d = Doc(300, 240)
    _body(d, **kw)
    return d


DRAGON_LAYERS = ("shadow", "wing_back", "wing_front", "tail", "legs_back", "legs_front", "body", "head")


def make_dragon_layers():
    """The standing dragon, its struck look and its raised wings, layer by
    layer, for its rig."""
    return {"ghidorad": {layer: dragon(only={layer}) for layer in DRAGON_LAYERS},
            "ghidorad_struck": {layer: dragon(struck=True, only={layer}) for layer in DRAGON_LAYERS},
            "ghidorad_fly": {layer: dragon(wings_up=True, only={layer}) for layer in DRAGON_LAYERS},
            # Flown off: its shadow alone.
            "ghidorad_shadow": {layer: dragon_shadow() if layer == "shadow" else Doc(300, 240) for layer in DRAGON_LAYERS}}


def dragon_fire():
    d = Doc(300, 240)
    _body(d, mouth_open=True)
    d.path("M292 120 C260 150 250 190 270 236 C236 216 226 186 240 150 Z", d.glow(FLAME, 0.9), line=0)
    d.path("M290 124 C272 150 268 186 278 222 C256 204 252 180 262 152 Z", d.glow(FLAME_CORE, 1.0), line=0)
    return d


def dragon_shadow():
    d = Doc(300, 240)
    d.ellipse(150, 228, 70, 8, "#000000", opacity=0.12)
    return d


def fire(w=120, h=80):
    d = Doc(w, h)
    d.path("M%d %d C%d %d %d %d %d %d C%d %d %d %d %d %d Z" % (
        10, h - 6, 0, h * 0.5, w * 0.3, h * 0.4, w * 0.35, 4, w * 0.6, h * 0.3, w, h * 0.5, w - 10, h - 6),
        d.glow(FLAME, 0.85), line=0)
    d.path("M%d %d C%d %d %d %d %d %d Z" % (w * 0.3, h - 8, w * 0.3, h * 0.5, w * 0.7, h * 0.5, w * 0.7, h - 8),
           d.glow(FLAME_CORE, 1.0), line=0)
    return d


def ship(open_door=False):
    d = Doc(420, 300)
    hull = "#7a4a2a"
    d.path("M40 250 Q210 300 380 250 Q210 280 40 250 Z", "#2f7fa8", line=2)  # the water at its keel
    d.line(170, 40, 170, 190, WOOD, 10)  # masts
    d.line(270, 70, 270, 190, WOOD, 8)
    d.path("M176 50 C240 70 240 150 176 170 Z", "#f0e6d0")  # sails
    d.path("M276 80 C320 96 320 160 276 172 Z", "#f0e6d0")
    d.path("M30 180 L390 180 L350 260 L70 260 Z", hull)
    d.rect(60, 186, 300, 14, lighten(hull, 0.25), r=4, line=2)
    for x in (110, 170, 230, 290):
        d.circle(x, 226, 9, darken(hull, 0.4), line=2)  # portholes
    door = "#3a2414" if open_door else darken(hull, 0.2)
    d.rect(320, 206, 34, 44, door, r=4, line=2.5)
    if open_door:
        d.poly([(320, 250), (354, 250), (390, 290), (330, 290)], lighten(WOOD, 0.1), line=2)  # the gangway
    return d


def make_units():
    return {
        "ghidorad": dragon(),
        "ghidorad_struck": dragon(struck=True),
        "ghidorad_fly": dragon(wings_up=True),
        "ghidorad_fire": dragon_fire(),
        "ghidorad_shadow": dragon_shadow(),
        "ship_map1": ship(),
        "ship_map1_open": ship(open_door=True),
    }


def make_effects():
    return {"ghidorad_burn": fire(), "ghidorad_spread_fire": fire(80, 60)}


def bubble(w, h, tail_left, fill):
    d = Doc(w, h)
    tail = [(60, h - 30), (40, h - 2), (100, h - 30)] if tail_left else [(w - 100, 30), (w - 40, 2), (w - 60, 30)]
    d.rect(6, 20 if not tail_left else 6, w - 12, h - 36, fill, r=28, line=4)
    d.poly(tail, fill, line=0)
    return d


def make_hud():
    return {
        "tutorial_bubble_girl": bubble(620, 180, True, "#fffaf0"),
        "tutorial_bubble_dragon": bubble(620, 180, False, "#fff1e6"),
    }

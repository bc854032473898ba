"""The ice tower with its snow units, and the silk, slash, icicle and
snowball shots. One hundred pixels are one field unit; shots carry their
own colours (their templates tint only the web strand)."""

import math

from svg import Doc, INK, star_points, lighten, darken

W = "#ffffff"
SNOW = "#f4f9ff"
SNOW_SHADE = "#cfe3f2"
FROST = "#bfe8ff"
SILK = "#f2f2f2"
STEEL_EDGE = "#dfe8f0"


def slash():
    """A crescent of steel light, its open side behind it (the slash flies +x)."""
    d = Doc(90, 90)
    d.circle(45, 45, 44, d.glow(FROST, 0.5), line=0)
    d.path("M30 8 C70 14 86 40 80 62 C74 80 52 88 34 84 C58 74 66 56 62 40 C58 24 46 14 30 8 Z",
           STEEL_EDGE, line=4)
    d.path("M40 18 C62 26 72 42 68 58", "none", line=3, stroke=W)
    return d


def snowball_roll():
    d = Doc(75, 75)
    d.ellipse(37.5, 70, 26, 4, "#000000", line=0, flat=True, opacity=0.25)
    d.circle(37.5, 37.5, 32, SNOW, line=5)
    d.path("M14 46 C24 56 50 60 64 44", "none", line=3, stroke=SNOW_SHADE)
    for x, y in ((28, 26), (48, 30), (40, 50)):
        d.circle(x, y, 3, SNOW_SHADE, line=0)
    d.ellipse(26, 22, 8, 5, W, line=0, flat=True, opacity=0.9)
    return d


def snowball_break():
    d = Doc(90, 70, (0, 0, 100, 78))
    d.ellipse(50, 44, 46, 30, d.glow(W, 0.7), line=0)
    for x, y, r in ((24, 50, 11), (46, 40, 14), (70, 48, 12), (36, 62, 8), (62, 64, 9), (84, 38, 6), (14, 34, 6)):
        d.circle(x, y, r, SNOW, line=2.5)
    for x, y in ((30, 16), (60, 12), (80, 22)):
        d.poly(star_points(x, y, 5, 2, 6), W, line=1.2)
    return d


def silk_strand():
    d = Doc(60, 15, (0, 0, 100, 25))
    d.polyline([(2, 12), (30, 9), (60, 14), (98, 12)], INK, 7)
    d.polyline([(2, 12), (30, 9), (60, 14), (98, 12)], SILK, 4)
    d.circle(94, 12, 6, SILK, line=2)
    return d


def web(d, cx, cy, rx, ry, spokes, rings, width):
    for i in range(spokes):
        a = math.radians(i * 360.0 / spokes)
        d.line(cx, cy, cx + rx * math.cos(a), cy + ry * math.sin(a), SILK, width)
    for k in range(1, rings + 1):
        f = k / float(rings)
        pts = [(cx + rx * f * math.cos(math.radians(i * 360.0 / spokes)),
                cy + ry * f * math.sin(math.radians(i * 360.0 / spokes))) for i in range(spokes + 1)]
        d.polyline(pts, SILK, width)


def silk_web_ball():
    d = Doc(50, 50, (0, 0, 100, 100))
    d.circle(50, 50, 40, "#d9d9d9", line=5)
    web(d, 50, 50, 36, 36, 8, 3, 2.5)
    d.ellipse(38, 36, 9, 6, W, line=0, flat=True, opacity=0.8)
    return d


def silk_web():
    d = Doc(220, 160)
    d.ellipse(110, 80, 106, 76, "#ffffff", line=0, flat=True, opacity=0.12)
    web(d, 110, 80, 104, 74, 12, 5, 2.2)
    return d


def icicle():
    """Point down: the template hangs it by its top."""
    d = Doc(35, 90, (0, 0, 40, 100))
    d.poly([(4, 2), (36, 2), (22, 98), (18, 98)], FROST, line=3)
    d.line(14, 8, 19, 86, W, 2, opacity=0.85)
    return d


def icicle_broken():
    d = Doc(90, 50, (0, 0, 100, 56))
    d.ellipse(50, 44, 44, 8, "#000000", line=0, flat=True, opacity=0.2)
    for x, y, a in ((20, 38, 20), (40, 30, -35), (58, 40, 70), (78, 32, -10), (48, 46, 5)):
        d.group("rotate(%d %g %g)" % (a, x, y))
        d.poly([(x - 8, y + 4), (x - 2, y - 8), (x + 8, y + 2)], FROST, line=2)
        d.end()
    return d


def make_shots():
    return {
        "slash": slash(),
        "snowball_roll": snowball_roll(),
        "silk_strand": silk_strand(),
        "silk_web_ball": silk_web_ball(),
        "icicle": icicle(),
    }


def make_effects():
    return {
        "snowball_break": snowball_break(),
        "silk_web": silk_web(),
        "icicle_broken": icicle_broken(),
    }


# The ice tower: a stone plinth that grows into a frosted spire of ice
# blocks; the crystal that throws the balls is a picture of its own, which
# the template places on top. Branch 1 (the heavy line, rolling snowballs)
# is broad with a snow ramp; branch 2 (the quick line, snowmen) slender with
# icicle fins.

STONE = "#a9a39a"
STONE_DARK = "#857f76"
ICE = "#bfe3f5"
ICE_DARK = "#8cc3e0"
ICE_SIZES = {1: (100, 120), 2: (105, 130), 3: (110, 140), "b1": (115, 150), "b2": (115, 150)}


def ice_block(d, x, y, w, h):
    d.rect(x, y, w, h, ICE, line=2.5, r=2)
    d.line(x + 3, y + 3, x + w * 0.4, y + 3, W, 2, opacity=0.8)


def ice_tower(level):
    w, h = ICE_SIZES[level]
    ground = h - h * 0.1
    cx = w / 2.0
    d = Doc(w, h)
    d.ellipse(cx, ground + 2, w * 0.4, 6, "#000000", line=0, flat=True, opacity=0.25)
    plinth = 22 if level in (1, 2) else 26
    half = w * 0.34
    d.path("M%g %g L%g %g L%g %g L%g %g Z" % (cx - half - 4, ground, cx - half, ground - plinth, cx + half,
                                             ground - plinth, cx + half + 4, ground), STONE)
    d.line(cx - half + 4, ground - plinth / 2, cx + half - 4, ground - plinth / 2, STONE_DARK, 1.5)
    rows = {1: 2, 2: 3, 3: 4, "b1": 4, "b2": 5}[level]
    top = ground - plinth
    block_h = (top - 26) / float(rows)
    for i in range(rows):
        bw = w * (0.5 - 0.05 * i) if level != "b1" else w * (0.6 - 0.06 * i)
        y = top - (i + 1) * block_h
        ice_block(d, cx - bw / 2, y, bw, block_h)
    spire_top = top - rows * block_h
    if level == "b1":
        # A snow ramp down one side, where the snowballs are rolled.
        d.path("M%g %g C%g %g %g %g %g %g L%g %g Z" % (cx + 8, spire_top + 6, cx + 30, spire_top + 20, cx + 44,
                                                        ground - 20, cx + 52, ground, cx + 20, ground),
               SNOW, line=2.5)
        for x, y in ((cx + 34, ground - 8), (cx + 44, ground - 4)):
            d.circle(x, y, 5, SNOW, line=2)
    elif level == "b2":
        for dx in (-1, 1):
            d.poly([(cx + dx * 14, spire_top + 20), (cx + dx * 34, spire_top + 8), (cx + dx * 18, spire_top + 40)],
                   ICE_DARK, line=2)
    if level in (3, "b1", "b2"):
        for dx in (-1, 1):
            d.poly([(cx + dx * (half - 6), top), (cx + dx * (half - 2), top - 16), (cx + dx * (half + 2), top)],
                   ICE_DARK, line=2)
    d.rect(cx - 10, spire_top - 4, 20, 8, "#e8f6ff", r=2, line=2)
    return d


def ice_crystal():
    """The throwing crystal above the spire: a faceted shard in a glow."""
    d = Doc(42, 50)
    d.ellipse(21, 25, 20, 24, d.glow(FROST, 0.6), line=0)
    d.poly([(21, 3), (35, 20), (28, 46), (14, 46), (7, 20)], ICE, line=2.5)
    d.poly([(21, 3), (24, 24), (21, 46), (18, 24)], W, line=1.2, opacity=0.7)
    return d


def tower_snow():
    """Snow heaped round the plinth: shown once the tower's last skill is bought."""
    d = Doc(120, 50)
    d.path("M4 46 C14 18 34 30 44 20 C56 8 70 26 80 18 C92 10 108 26 116 46 Z", SNOW, line=2.5)
    for x, y in ((28, 34), (62, 28), (94, 34)):
        d.circle(x, y, 3, SNOW_SHADE, line=0)
    return d


def face(d, cx, cy, s):
    for dx in (-1, 1):
        d.circle(cx + dx * 5 * s, cy, 2.2 * s, INK, line=0)
    d.poly([(cx, cy + 3 * s), (cx + 9 * s, cy + 5 * s), (cx, cy + 7 * s)], "#f08a2a", line=1.2)


def snowball_unit():
    d = Doc(55, 55)
    d.ellipse(27.5, 52, 20, 3, "#000000", line=0, flat=True, opacity=0.25)
    d.circle(27.5, 28, 24, SNOW, line=4)
    d.path("M10 36 C18 46 38 48 46 36", "none", line=2.5, stroke=SNOW_SHADE)
    face(d, 27.5, 24, 1.1)
    d.ellipse(19, 16, 6, 4, W, line=0, flat=True, opacity=0.9)
    return d


def snowman_unit():
    d = Doc(60, 85)
    d.ellipse(30, 82, 22, 3, "#000000", line=0, flat=True, opacity=0.25)
    d.circle(30, 62, 20, SNOW, line=3.5)
    d.circle(30, 32, 14, SNOW, line=3.5)
    for y in (56, 64, 72):
        d.circle(30, y, 2, INK, line=0)
    face(d, 30, 30, 0.9)
    d.rect(18, 10, 24, 6, "#3f3f4a", line=2)  # a hat brim
    d.rect(22, 0, 16, 12, "#3f3f4a", line=2)
    d.line(16, 48, 4, 38, "#7a4c26", 3)  # stick arms
    d.line(44, 48, 56, 38, "#7a4c26", 3)
    d.path("M18 42 C26 46 34 46 42 42", "none", line=4, stroke="#d94a4a")  # a scarf
    return d


def make_towers():
    out = {"tower_ice_%d" % lv: ice_tower(lv) for lv in (1, 2, 3)}
    out["tower_ice_b1"] = ice_tower("b1")
    out["tower_ice_b2"] = ice_tower("b2")
    out["tower_ice_crystal"] = ice_crystal()
    out["tower_ice_snow"] = tower_snow()
    return out


def make_units():
    return {"snowball_unit": snowball_unit(), "snowman_unit": snowman_unit()}

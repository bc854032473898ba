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

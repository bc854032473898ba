"""The HUD, menu and ring icons, the currencies and rewards, the battle items
and the equipment: 64 x 64 pictures on the icon grid (a 4-pixel margin, the
subject inside the 56-pixel square, outlines 3 pixels)."""

import math

from svg import Doc, INK, star_points, regular, lighten, darken

GOLD = "#f2c14e"
LIFE = "#e0454b"
SKY = "#5aa7e6"
STEEL = "#a7b4c2"
WOOD = "#a86f3c"
GEM = "#3fc6a0"
CRYSTAL = "#8b6cf0"
ALLY = "#3f7fd6"
GREEN = "#58b85a"

# The build ring's kinds: each has its own medallion colour and glyph.
KIND_COLOURS = {
    "archer": "#4f9d4a",
    "trooper": "#4a78c2",
    "turret": "#d9822b",
    "wizard": "#8a54c9",
    "ice": "#6cc6e8",
    "electric": "#e8c22e",
    "alien": "#7bd13f",
    "golem": "#8f7a62",
}


def icon():
    return Doc(64, 64)


# Glyphs: each draws its subject centred on (32, 32) inside about 40 pixels,
# so that it sits inside a medallion or alone.

def glyph_coin(d, cx=32, cy=32, r=20, colour=GOLD):
    d.circle(cx, cy, r, colour)
    d.circle(cx, cy, r * 0.68, lighten(colour, 0.15), line=2)
    d.rect(cx - r * 0.12, cy - r * 0.42, r * 0.24, r * 0.84, darken(colour, 0.25), line=0, flat=True)


def glyph_heart(d, cx=32, cy=32, s=1.0, colour=LIFE):
    d.group("translate(%g %g) scale(%g)" % (cx, cy, s))
    d.path("M0 18 C-10 10 -22 2 -22 -7 C-22 -16 -12 -21 -5 -16 C-2 -14 -1 -12 0 -10 C1 -12 2 -14 5 -16 "
           "C12 -21 22 -16 22 -7 C22 2 10 10 0 18 Z", colour)
    d.ellipse(-10, -8, 5, 3.5, "#ffffff", line=0, flat=True, opacity=0.55)
    d.end()


def glyph_skull(d, cx=32, cy=30, s=1.0, colour="#ece6d6"):
    d.group("translate(%g %g) scale(%g)" % (cx, cy, s))
    d.path("M-16 2 C-16 -12 -8 -18 0 -18 C8 -18 16 -12 16 2 C16 8 12 10 10 11 L10 17 L-10 17 L-10 11 "
           "C-12 10 -16 8 -16 2 Z", colour)
    d.ellipse(-6.5, 0, 4.5, 5, INK, line=0, flat=True)
    d.ellipse(6.5, 0, 4.5, 5, INK, line=0, flat=True)
    d.poly([(0, 5), (-2.5, 10), (2.5, 10)], INK, line=0, flat=True)
    d.end()


def glyph_wave(d):
    # Three crossed pennants on a pole: the call of a wave.
    d.rect(17, 10, 4, 46, WOOD, r=1.5)
    d.path("M21 12 L52 18 L40 25 L52 32 L21 36 Z", LIFE)
    d.circle(19, 9, 4, GOLD)
    d.path("M26 20 L38 22", "none", line=2)


def glyph_flag(d, colour=ALLY):
    d.rect(18, 8, 4, 48, WOOD, r=1.5)
    d.path("M22 10 C32 6 40 16 50 12 L50 32 C40 36 32 26 22 30 Z", colour)
    d.ellipse(20, 56, 10, 3, darken(WOOD, 0.3), line=0, flat=True, opacity=0.6)


def glyph_stage(d):
    # A map sheet with a marked route.
    d.path("M8 16 L24 10 L40 16 L56 10 L56 48 L40 54 L24 48 L8 54 Z", "#e9d8a6")
    d.path("M24 10 L24 48 M40 16 L40 54", "none", line=2)
    d.polyline([(14, 44), (22, 36), (32, 40), (44, 26)], LIFE, 3.5)
    d.path("M44 26 l-4 -7 a4.5 4.5 0 1 1 8 0 Z", LIFE, line=2)


def glyph_gem(d, cx=32, cy=32, s=1.0, colour=GEM):
    d.group("translate(%g %g) scale(%g)" % (cx, cy, s))
    d.poly([(-20, -6), (-10, -18), (10, -18), (20, -6), (0, 20)], colour)
    d.poly([(-20, -6), (20, -6)], "none", line=2)
    d.path("M-10 -18 L-6 -6 L0 20 L6 -6 L10 -18", "none", line=2)
    d.poly([(-10, -18), (-6, -6), (-20, -6)], lighten(colour, 0.45), line=0, flat=True, opacity=0.8)
    d.end()


def glyph_crystal(d, cx=32, cy=32, s=1.0, colour=CRYSTAL):
    d.group("translate(%g %g) scale(%g)" % (cx, cy, s))
    d.poly([(-15, 4), (-10, -8), (-5, 14)], darken(colour, 0.1))
    d.poly([(15, 2), (10, -10), (5, 14)], darken(colour, 0.1))
    d.poly([(0, -22), (8, -8), (5, 18), (-5, 18), (-8, -8)], colour)
    d.poly([(0, -22), (-8, -8), (-5, 18), (0, 18)], lighten(colour, 0.35), line=0, flat=True, opacity=0.7)
    d.end()


def glyph_badge(d, cx=32, cy=32, s=1.0):
    # A medal on a ribbon: what abilities are bought with.
    d.group("translate(%g %g) scale(%g)" % (cx, cy, s))
    d.poly([(-12, -22), (-2, -22), (4, -4), (-6, -4)], ALLY)
    d.poly([(12, -22), (2, -22), (-4, -4), (6, -4)], LIFE)
    d.circle(0, 8, 14, GOLD)
    d.poly(star_points(0, 8, 9, 4), lighten(GOLD, 0.4), line=2)
    d.end()


def glyph_star(d, cx=32, cy=33, r=24, colour="#ffffff"):
    d.poly(star_points(cx, cy, r, r * 0.45), colour)
    d.poly(star_points(cx - r * 0.1, cy - r * 0.12, r * 0.45, r * 0.2), "#ffffff", line=0, flat=True, opacity=0.6)


def glyph_pause(d):
    d.rect(17, 14, 11, 36, "#f4f1e8", r=3)
    d.rect(36, 14, 11, 36, "#f4f1e8", r=3)


def glyph_speed(d, steps):
    """One play mark per step of game speed."""
    w = 22
    left = 32 - (w + (steps - 1) * 20) / 2.0
    for i in range(steps):
        x = left + i * 20
        d.poly([(x, 14), (x + w, 32), (x, 50)], "#f4f1e8")


def glyph_plus(d, colour="#f4f1e8", cx=32, cy=32, s=1.0):
    d.group("translate(%g %g) scale(%g)" % (cx, cy, s))
    d.path("M-6 -20 L6 -20 L6 -6 L20 -6 L20 6 L6 6 L6 20 L-6 20 L-6 6 L-20 6 L-20 -6 L-6 -6 Z", colour)
    d.end()


def glyph_arrow_up(d, colour=GREEN, cx=32, cy=32, s=1.0):
    d.group("translate(%g %g) scale(%g)" % (cx, cy, s))
    d.poly([(0, -22), (20, 0), (8, 0), (8, 20), (-8, 20), (-8, 0), (-20, 0)], colour)
    d.end()


def glyph_lock(d, colour=STEEL):
    d.path("M21 28 L21 20 C21 8 43 8 43 20 L43 28", "none", line=7)
    d.path("M21 28 L21 20 C21 8 43 8 43 20 L43 28", "none", line=3, stroke=lighten(colour, 0.2))
    d.rect(14, 27, 36, 27, GOLD, r=4)
    d.circle(32, 38, 4, INK, line=0, flat=True)
    d.rect(30.5, 39, 3, 9, INK, line=0, flat=True)


def glyph_bow(d):
    d.path("M22 8 C44 16 44 48 22 56", "none", line=7)
    d.path("M22 8 C44 16 44 48 22 56", "none", line=4, stroke=WOOD)
    d.line(22, 8, 22, 56, "#f4f1e8", 1.5)
    d.line(12, 32, 52, 32, INK, 3)
    d.poly([(52, 32), (44, 27), (44, 37)], STEEL, line=2)
    d.poly([(12, 32), (7, 27), (10, 32), (7, 37)], LIFE, line=1.5)


def glyph_swords(d):
    # Two broad swords crossed point up, hilts apart at the bottom.
    for flip in (1, -1):
        d.group("translate(32 32) scale(%d 1) rotate(-38)" % flip)
        d.path("M-4.5 -26 L0 -32 L4.5 -26 L4.5 10 L-4.5 10 Z", "#e4ebf2")
        d.line(0, -24, 0, 8, "#9aa7b4", 1.8)
        d.rect(-11, 10, 22, 5, GOLD, r=2, line=2.5)
        d.rect(-2.5, 15, 5, 10, WOOD, r=1.5, line=2)
        d.circle(0, 27, 3.5, GOLD, line=2)
        d.end()


def glyph_shield(d, colour=ALLY, cx=32, cy=32, s=1.0):
    d.group("translate(%g %g) scale(%g)" % (cx, cy, s))
    d.path("M0 -22 L18 -16 C18 2 12 14 0 22 C-12 14 -18 2 -18 -16 Z", colour)
    d.path("M0 -14 L0 14 M-11 -4 L11 -4", "none", line=4, stroke=GOLD)
    d.end()


def glyph_cannon(d):
    d.group("rotate(-25 32 36)")
    d.rect(14, 26, 38, 14, "#5b5f66", r=5)
    d.rect(46, 24, 8, 18, "#6d727a", r=2)
    d.end()
    d.circle(24, 44, 10, WOOD)
    d.circle(24, 44, 3, INK, line=0, flat=True)


def glyph_wizard_hat(d):
    d.path("M12 46 C20 40 44 40 52 46 C44 52 20 52 12 46 Z", "#5c3794")
    d.path("M20 44 C26 30 28 18 40 8 C36 20 40 32 44 44 Z", "#7d4fc4")
    d.poly(star_points(33, 30, 6, 2.6), GOLD, line=1.5)


def glyph_snowflake(d, colour="#e9f7ff"):
    for a in (0, 60, 120):
        d.group("rotate(%d 32 32)" % a)
        d.rect(29, 8, 6, 48, colour, r=3, line=2.5)
        d.end()
    for a in range(0, 360, 60):
        d.group("rotate(%d 32 32)" % a)
        d.polyline([(26, 14), (32, 19), (38, 14)], INK, 2.5)
        d.end()
    d.circle(32, 32, 5, lighten(colour, 0.3), line=2)


def glyph_bolt(d, colour="#ffe14a", cx=32, cy=32, s=1.0):
    d.group("translate(%g %g) scale(%g)" % (cx, cy, s))
    d.poly([(4, -24), (-14, 4), (-2, 4), (-6, 24), (14, -6), (2, -6), (8, -24)], colour)
    d.end()


def glyph_alien(d):
    d.ellipse(32, 38, 24, 8, "#9aa7b3")
    d.path("M18 36 C18 20 46 20 46 36 Z", "#aef07a")
    d.ellipse(26, 30, 3, 4, INK, line=0, flat=True)
    d.ellipse(38, 30, 3, 4, INK, line=0, flat=True)
    for x in (16, 32, 48):
        d.circle(x, 40, 2.5, GOLD, line=1.5)
    d.line(32, 22, 32, 12, INK, 2.5)
    d.circle(32, 11, 3.5, LIFE, line=2)


def glyph_golem(d):
    # A stone golem's head: blocky, mossy on top, eyes of pale light.
    d.poly([(14, 22), (22, 10), (42, 8), (52, 20), (54, 44), (44, 56), (20, 56), (10, 42)], "#9a8c7a")
    d.path("M16 20 C24 12 40 10 50 18 L46 22 C38 16 26 16 18 24 Z", "#6fa34a", line=2)
    d.rect(16, 26, 32, 6, "#7d705f", r=2, line=2.5)  # the brow
    for x in (24, 40):
        d.rect(x - 5, 33, 10, 6, "#fff3b0", r=2, line=2)
    d.path("M22 48 L42 48", "none", line=3)
    d.path("M30 10 L26 22 M48 34 L44 40", "none", line=2, stroke="#6b5f50")


TOWERS_DRAWN = ("archer", "trooper", "turret", "wizard", "electric", "alien")

KIND_GLYPHS = {
    "archer": glyph_bow,
    "trooper": glyph_swords,
    "turret": glyph_cannon,
    "wizard": glyph_wizard_hat,
    "ice": glyph_snowflake,
    "electric": glyph_bolt,
    "alien": glyph_alien,
    "golem": glyph_golem,
}


def medallion(d, colour, r=28):
    d.circle(32, 32, r, colour)
    d.circle(32, 32, r - 5, darken(colour, 0.18), line=1.5)


def kind_icon(kind, marker=None, last=False):
    """A kind's medallion with its glyph; `marker` 1 or 2 gives a branch
    node (a sword for the heavy line, chevrons for the quick line), a
    number 1-4 with `marker_kind` 'ability' the ability pips."""
    d = icon()
    medallion(d, KIND_COLOURS[kind])
    d.group("translate(32 32) scale(0.78) translate(-32 -32)")
    KIND_GLYPHS[kind](d)
    d.end()
    if marker is not None:
        kind_marker(d, marker, last)
    return d


def kind_marker(d, marker, last):
    if marker in ("branch1", "branch2"):
        d.circle(50, 50, 12, "#f4f1e8" if not last else GOLD)
        if marker == "branch1":  # the heavy line: a sword point
            d.poly([(50, 40), (54, 50), (50, 60), (46, 50)], LIFE, line=2)
        else:  # the quick line: twin chevrons
            d.polyline([(44, 47), (50, 43), (56, 47)], GREEN, 3.5)
            d.polyline([(44, 55), (50, 51), (56, 55)], GREEN, 3.5)
        if last:
            d.poly(star_points(14, 14, 10, 4.5), GOLD, line=2)
    else:  # abilities 1-4: that many pips on a plate
        n = int(marker)
        d.rect(12, 48, 40, 12, "#3a2c22", r=6, line=2)
        for i in range(n):
            x = 32 + (i - (n - 1) / 2.0) * 9
            d.circle(x, 54, 3.2, GOLD, line=1.2)


def frame_disc(colour="#ffffff"):
    """A plain disc with a rim, drawn pale so the template's tint colours it."""
    d = icon()
    d.circle(32, 32, 29, colour)
    d.circle(32, 32, 23, darken(colour, 0.12), line=1.5)
    return d


def ring_outline(width=5, colour="#ffffff"):
    d = icon()
    d.circle(32, 32, 27, "none", line=width + 3)
    d.circle(32, 32, 27, "none", line=width, stroke=colour)
    return d


def make_icons():
    out = {}

    # Icons that are glyphs alone: each a list of (glyph, arguments).
    plain = {
        "icon_gold": [(glyph_coin, ())],
        "coin": [(glyph_coin, (32, 32, 20, "#fff4c2"))],  # tinted gold by its users
        "gold": [(glyph_coin, (26, 36, 16)), (glyph_coin, (38, 26, 16))],
        "icon_lives": [(glyph_heart, ())],
        "icon_wave": [(glyph_wave, ())],
        "icon_stage": [(glyph_stage, ())],
        "gem": [(glyph_gem, (32, 32, 1.2))],
        "crystal": [(glyph_crystal, (32, 32, 1.2))],
        "badges": [(glyph_badge, (32, 32, 1.2))],
        "gemLarge": [(glyph_gem, (24, 36, 0.9)), (glyph_gem, (40, 28, 1.0))],
        "crystalLarge": [(glyph_crystal, (22, 36, 0.85)), (glyph_crystal, (40, 30, 1.05))],
        "star": [(glyph_star, (32, 33, 24, "#fff3c4"))],
    }
    for name, glyphs in plain.items():
        d = icon()
        for fn, args in glyphs:
            fn(d, *args)
        out[name] = d
    d = icon()
    glyph_badge(d, 32, 32, 1.05)
    glyph_arrow_up(d, GREEN, 48, 16, 0.45)
    out["upgrade_point"] = d
    d = icon()  # battle-pass point: a ticket with a star
    d.path("M8 18 L56 18 L56 26 C52 26 52 38 56 38 L56 46 L8 46 L8 38 C12 38 12 26 8 26 Z", "#f08a3c")
    d.poly(star_points(32, 32, 10, 4.5), "#fff3c4", line=2)
    out["battlePassPoint"] = d
    d = icon()  # VIP point: a crown
    d.poly([(10, 46), (8, 18), (22, 30), (32, 12), (42, 30), (56, 18), (54, 46)], GOLD)
    d.rect(10, 44, 44, 8, darken(GOLD, 0.15), r=2)
    for x, c in ((22, LIFE), (32, GEM), (42, LIFE)):
        d.circle(x, 38, 3, c, line=1.5)
    out["vipPoint"] = d
    d = icon()  # clock
    d.circle(32, 34, 22, "#f4f1e8")
    d.rect(28, 6, 8, 6, STEEL, r=1)
    d.polyline([(32, 34), (32, 20)], INK, 3.5)
    d.polyline([(32, 34), (42, 38)], INK, 3.5)
    out["oclock"] = d
    d = icon()  # no adverts: a screen struck through
    d.rect(10, 14, 44, 32, "#5c6b7a", r=4)
    d.rect(15, 19, 34, 22, "#bfe3f5", r=2, line=2)
    d.circle(32, 32, 24, "none", line=8, stroke=INK)
    d.circle(32, 32, 24, "none", line=4.5, stroke=LIFE)
    d.line(15, 15, 49, 49, INK, 8)
    d.line(15, 15, 49, 49, LIFE, 4.5)
    out["noAds"] = d
    d = icon()  # a person
    d.circle(32, 20, 10, "#f0c9a0")
    d.path("M12 56 C12 38 52 38 52 56 Z", ALLY)
    out["person"] = d

    # Pause, speed and the HUD's round buttons.
    for name, fn in (("button_pause", glyph_pause), ("button_speed1", lambda d: glyph_speed(d, 1)),
                     ("button_speed2", lambda d: glyph_speed(d, 2))):
        d = icon()
        medallion(d, "#4b6a8c")
        d.group("translate(32 32) scale(0.7) translate(-32 -32)")
        fn(d)
        d.end()
        out[name] = d
    d = icon()
    medallion(d, "#4b6a8c")
    glyph_heart(d, 28, 34, 0.75)
    glyph_plus(d, GREEN, 46, 18, 0.42)
    out["button_plus_healthy"] = d
    d = icon()  # equipment: a backpack
    medallion(d, "#4b6a8c")
    d.rect(20, 20, 24, 28, WOOD, r=6)
    d.path("M24 20 C24 12 40 12 40 20", "none", line=3)
    d.rect(24, 32, 16, 10, lighten(WOOD, 0.2), r=2, line=2)
    out["button_equipment"] = d

    # The build ring, upgrade and branch icons of every kind.
    for kind in KIND_COLOURS:
        out["tower_%s_icon" % kind] = kind_icon(kind)
        # The branch names of the kinds drawn on the field are also their
        # towers' pictures there, drawn with the towers.
        for b in (1, 2) if kind not in TOWERS_DRAWN else ():
            out["tower_%s_branch%d" % (kind, b)] = kind_icon(kind, "branch%d" % b)
            out["tower_%s_branch%d_last" % (kind, b)] = kind_icon(kind, "branch%d" % b, last=True)
        for a in range(1, 5):
            out["tower_%s_ability%d" % (kind, a)] = kind_icon(kind, str(a))

    # Ring parts: pale so their tints colour them.
    out["ring_button"] = frame_disc("#f4f4f4")
    out["ring_add"] = frame_disc("#f4f4f4")
    out["ring_flag"] = frame_disc("#f4f4f4")
    out["ring_sell"] = frame_disc("#f4f4f4")
    out["ring_select"] = ring_outline(5)
    d = icon()
    d.circle(32, 32, 29, "#ffffff", line=2)
    out["ring_branch_on"] = d
    d = icon()
    d.circle(32, 32, 29, "#ffffff", line=0)
    out["ring_branch_off"] = d
    d = icon()
    glyph_plus(d, "#ffffff")
    out["plus"] = d
    d = icon()
    glyph_lock(d, "#ffffff")
    out["lock"] = d
    d = icon()
    glyph_lock(d)
    out["icon_lock"] = d
    d = icon()
    d.circle(32, 32, 20, "#ffffff")
    d.circle(26, 26, 7, "#ffffff", line=0, flat=True, opacity=0.7)
    out["pip"] = d
    d = icon()
    d.circle(32, 32, 20, "#ffffff")
    d.circle(32, 32, 10, "#d0d0d0", line=1.5)
    out["pip_off"] = d
    d = icon()  # panel: a rounded board with an inner bevel, tinted dark
    d.rect(3, 3, 58, 58, "#ffffff", r=10)
    d.rect(9, 9, 46, 46, "#e8e8e8", r=6, line=1.5)
    out["panel"] = d

    # Hero HUD parts.
    out["hero_portrait_select"] = ring_outline(6)
    out["hero_skill_select"] = ring_outline(6)
    d = icon()
    d.circle(32, 32, 26, "none", line=5, stroke="#fff3c4")
    for p in regular(32, 32, 26, 8):
        d.poly(star_points(p[0], p[1], 6, 2.5, 4), "#fff3c4", line=1.5)
    out["hero_skill_loaded"] = d
    d = icon()  # SOS: a warning triangle
    d.poly([(32, 6), (60, 56), (4, 56)], "#ffffff")
    d.rect(29, 22, 6, 18, INK, r=3, line=0, flat=True)
    d.circle(32, 47, 3.5, INK, line=0, flat=True)
    out["hero_sos"] = d
    out["direct_sos"] = d
    d = Doc(60, 70)  # a gravestone
    d.path("M12 66 L12 26 C12 6 48 6 48 26 L48 66 Z", "#a3a7ad")
    d.path("M30 20 L30 46 M21 29 L39 29", "none", line=5)
    d.path("M4 66 L56 66", "none", line=4)
    out["rip_die"] = d

    # Wave call buttons at the road entries.
    d = icon()
    medallion(d, "#4b6a8c")
    glyph_skull(d, 32, 30, 0.95)
    out["direct_idle"] = d
    d = icon()
    d.circle(32, 32, 29, "#ffffff")
    glyph_skull(d, 32, 30, 0.95)
    out["direct_active"] = d
    d = icon()
    d.circle(32, 32, 28, "#ffffff", line=0)
    out["direct_load"] = d
    d = icon()
    d.poly([(8, 20), (40, 20), (40, 8), (60, 32), (40, 56), (40, 44), (8, 44)], "#f4f1e8")
    out["direct_arrow"] = d
    d = icon()
    d.poly([(32, 4), (56, 32), (32, 60), (8, 32)], "#ffffff")
    d.rect(29, 16, 6, 22, INK, r=3, line=0, flat=True)
    d.circle(32, 46, 3.5, INK, line=0, flat=True)
    out["direct_indicator"] = d

    # The item bar.
    d = icon()
    d.rect(4, 4, 56, 56, "#ffffff", r=10)
    d.rect(9, 9, 46, 46, "#dcdcdc", r=7, line=1.5)
    out["item_slot"] = d
    d = icon()
    d.rect(4, 4, 56, 56, "none", r=10, line=8)
    d.rect(4, 4, 56, 56, "none", r=10, line=5, stroke="#ffffff")
    out["item_select"] = d
    d = icon()
    medallion(d, "#4b6a8c")
    d.poly([(20, 24), (44, 24), (32, 42)], "#f4f1e8")
    out["item_bar_toggle"] = d
    d = icon()
    d.circle(32, 32, 28, "#ffffff")
    d.path("M18 18 L46 46 M46 18 L18 46", "none", line=9)
    d.path("M18 18 L46 46 M46 18 L18 46", "none", line=5, stroke="#ffffff")
    out["item_cancel"] = d

    out.update(make_item_icons())
    out.update(make_equipment_icons())
    out.update(make_arena_icons())
    out["arrow"] = arrow_pointer()
    return out


# The arena's ranks climb through bronze, silver, gold, jade and amethyst,
# two ranks each; the second of a pair wears a crown.
ARENA_METALS = ["#b0703c", "#c9d2dc", "#f2c14e", "#3fc6a0", "#8b6cf0"]


def arena_emblem(rank):
    """Rank `rank` (1-10): a shield of its metal with as many chevrons as
    its step inside the metal (1 or 2), and a crown on the higher step."""
    metal = ARENA_METALS[(rank - 1) // 2]
    step = (rank - 1) % 2 + 1
    d = icon()
    d.path("M32 4 L56 12 L54 36 C52 48 42 56 32 60 C22 56 12 48 10 36 L8 12 Z", metal)
    d.path("M32 11 L49 17 L48 35 C46 44 40 50 32 53 C24 50 18 44 16 35 L15 17 Z", darken(metal, 0.2), line=1.5)
    for i in range(step):
        y = 40 - i * 11
        d.polyline([(21, y), (32, y - 8), (43, y)], "#f4f1e8", 5)
    if step == 2:
        d.poly([(22, 14), (24, 4), (28, 9), (32, 2), (36, 9), (40, 4), (42, 14)], GOLD, line=2)
    return d


def arena_medal(place):
    """The medal of position 1, 2 or 3 on a ribbon."""
    metal = {1: GOLD, 2: STEEL, 3: "#b0703c"}[place]
    d = icon()
    d.poly([(18, 4), (30, 4), (36, 28), (24, 28)], LIFE)
    d.poly([(46, 4), (34, 4), (28, 28), (40, 28)], ALLY)
    d.circle(32, 40, 19, metal)
    d.circle(32, 40, 13, darken(metal, 0.15), line=1.5)
    d.rect(29, 31 if place == 1 else 32, 6, 17, "#f4f1e8", r=2, line=1.5)
    for i in range(place - 1):
        d.rect(23 + i * 12, 47, 6, 6, "#f4f1e8", r=1, line=1.5)
    return d


def make_arena_icons():
    out = {}
    for rank in range(1, 11):
        out["arena_rank_%d" % rank] = arena_emblem(rank)
    for place in (1, 2, 3):
        out["arena_medal_%d" % place] = arena_medal(place)
    d = icon()
    glyph_arrow_up(d, GREEN)
    out["arena_up"] = d
    d = icon()
    d.group("rotate(180 32 32)")
    glyph_arrow_up(d, LIFE)
    d.end()
    out["arena_down"] = d
    return out


def arrow_pointer():
    d = icon()
    d.poly([(32, 58), (8, 30), (22, 30), (22, 6), (42, 6), (42, 30), (56, 30)], "#ffffff")
    return d


def item_hellfire(d):
    d.path("M32 58 C16 58 10 46 14 34 C16 40 20 42 22 40 C18 28 26 16 34 6 C34 18 44 22 46 32 "
           "C48 28 50 26 52 24 C56 40 50 58 32 58 Z", "#f0642b")
    d.path("M32 56 C24 56 20 48 24 40 C26 44 28 44 30 42 C28 36 32 30 36 26 C36 34 42 38 42 44 "
           "C42 52 38 56 32 56 Z", "#ffd04a", line=2)


def item_box(d, colour, mark):
    d.poly([(10, 24), (32, 14), (54, 24), (54, 48), (32, 58), (10, 48)], colour)
    d.path("M10 24 L32 34 L54 24 M32 34 L32 58", "none", line=2.5)
    d.poly([(10, 24), (32, 14), (54, 24), (32, 34)], lighten(colour, 0.25), line=2.5)
    mark(d)


def item_magic_hand(d, colour="#f3d3a8"):
    d.path("M18 56 L16 32 C16 28 22 28 22 32 L22 20 C22 16 28 16 28 20 L28 14 C28 10 34 10 34 14 L34 18 "
           "C34 14 40 14 40 18 L40 34 L44 28 C46 24 52 26 50 30 L42 48 C40 54 36 56 32 56 Z", colour)
    d.poly(star_points(48, 12, 7, 3), "#fff3c4", line=1.5)


def item_omen(d):
    # A hooded figure's summoning orb.
    d.circle(32, 34, 20, "#6a3fb5")
    d.circle(32, 34, 12, d.glow("#e5c8ff", 1.0), line=0)
    d.path("M20 14 L32 4 L44 14", "none", line=3)
    d.poly(star_points(32, 34, 7, 3), "#ffffff", line=1.5)


def item_stuny(d):
    d.ellipse(32, 44, 24, 10, "#8a8f99")
    d.ellipse(32, 40, 24, 10, "#b7bcc4")
    for x, y in ((20, 20), (32, 14), (44, 20)):
        d.poly(star_points(x, y, 7, 3), "#ffe14a", line=1.5)


def item_adyn(d):
    # A summoned warrior's helmet.
    d.path("M14 40 C14 20 50 20 50 40 L50 48 L40 48 L40 40 L24 40 L24 48 L14 48 Z", STEEL)
    d.path("M32 8 C36 14 36 20 32 24 C28 20 28 14 32 8 Z", LIFE)
    d.rect(22, 34, 20, 4, INK, line=0, flat=True)


ITEMS = {
    "hellfire": item_hellfire,
    "dynamicBox": lambda d: item_box(d, "#c8643a", lambda d: d.poly(star_points(32, 44, 7, 3), "#ffe14a", line=1.5)),
    "energyBox": lambda d: item_box(d, "#3f8fd1", lambda d: glyph_bolt(d, cx=33, cy=44, s=0.45)),
    "magicHand": item_magic_hand,
    "omen_clara": item_omen,
    "stuny": item_stuny,
    "adyn_sylar": item_adyn,
}


def make_item_icons():
    out = {}
    for item, fn in ITEMS.items():
        d = icon()
        d.rect(3, 3, 58, 58, "#3c4f66", r=12)
        d.group("translate(32 32) scale(0.82) translate(-32 -32)")
        fn(d)
        d.end()
        out["item_%s_avatar" % item] = d
    # What each item looks like where it is used on the field.
    for item, name in (("hellfire", "item_hellfire"), ("magicHand", "item_magic_hand"), ("omen_clara", "item_omen_clara"),
                       ("stuny", "item_stuny"), ("adyn_sylar", "item_adyn_sylar"), ("dynamicBox", "item_dynamic_box")):
        d = Doc(70, 70, (0, 0, 64, 64))
        ITEMS[item](d)
        out[name] = d
    d = Doc(70, 80, (0, 0, 64, 72))
    d.group("translate(0 6)")
    ITEMS["energyBox"](d)
    d.end()
    out["item_energy_box"] = d
    d = Doc(300, 300, (0, 0, 64, 64))
    d.circle(32, 32, 30, d.glow("#ffffff", 0.35), line=0)
    item_magic_hand(d, "#ffffff")
    out["magic_hand"] = d
    return out


def equipment(fn):
    d = icon()
    d.rect(3, 3, 58, 58, "#5a4636", r=12)
    d.group("translate(32 32) scale(0.82) translate(-32 -32)")
    fn(d)
    d.end()
    return d


def make_equipment_icons():
    def armor(d):
        d.path("M18 12 L26 8 C28 14 36 14 38 8 L46 12 L54 22 L46 28 L46 56 L18 56 L18 28 L10 22 Z", STEEL)
        d.path("M32 16 L32 54", "none", line=2)

    def thigh(d):
        d.path("M14 44 C8 30 22 10 38 16 C50 20 50 36 40 42 C34 46 26 46 22 50 Z", "#c9783e")
        d.line(22, 50, 12, 58, "#f4f1e8", 7)
        d.line(22, 50, 12, 58, INK, 1)
        d.circle(11, 58, 4, "#f4f1e8", line=2)

    def clock(d):
        d.circle(32, 34, 22, "#f4f1e8")
        d.path("M32 34 L32 20 M32 34 L42 40", "none", line=3.5)
        d.rect(28, 6, 8, 6, GOLD, r=1)

    def drink(d):
        d.path("M22 18 L42 18 L40 56 L24 56 Z", "#3fb0d9")
        d.rect(20, 12, 24, 7, "#e8e8e8", r=2)
        glyph_bolt(d, cx=32, cy=38, s=0.45)

    def gold(d):
        glyph_coin(d, 24, 40, 15)
        glyph_coin(d, 40, 34, 15)
        glyph_coin(d, 30, 22, 13)

    def greens(d):
        d.path("M32 58 C14 50 10 28 24 12 C26 24 30 30 32 34 C34 30 38 24 40 12 C54 28 50 50 32 58 Z", GREEN)
        d.path("M32 58 L32 30", "none", line=2.5)

    def ring(d):
        d.circle(32, 38, 16, "none", line=9)
        d.circle(32, 38, 16, "none", line=5.5, stroke=GOLD)
        glyph_gem(d, 32, 18, 0.5, LIFE)

    def shoes(d):
        d.path("M10 46 L14 20 L30 20 L32 34 C42 36 54 38 54 48 L54 52 L10 52 Z", WOOD)
        d.path("M10 52 L54 52", "none", line=4)
        d.path("M36 40 C40 34 46 34 50 30", "none", line=2.5, stroke="#ffffff")

    def skull(d):
        glyph_skull(d, 32, 32, 1.2)

    def stun(d):
        for x, y in ((18, 22), (32, 14), (46, 22)):
            d.poly(star_points(x, y, 8, 3.5), "#ffe14a", line=1.5)
        d.ellipse(32, 44, 18, 10, "#9aa3ad")

    kinds = {"armor": armor, "chickenThighs": thigh, "clock": clock, "energyDrink": drink, "gold": gold,
             "greenVegetables": greens, "ring": ring, "shoes": shoes, "skull": skull, "stun": stun}
    return {"equipment_%s_icon" % k: equipment(fn) for k, fn in kinds.items()}


def make_gift_icons(gifts):
    """The reward cells draw a gift by its preview template's name: the
    currencies' glyphs large, an item's avatar. Heroes and pets are drawn
    with their portraits."""
    glyphs = {
        "GemGift": lambda d: glyph_gem(d, 32, 32, 1.3),
        "CrystalGift": lambda d: glyph_crystal(d, 32, 32, 1.3),
        "BadgesGift": lambda d: glyph_badge(d, 32, 32, 1.2),
    }
    items = make_item_icons()
    reference = make_icons()
    out = {}
    for gift in gifts:
        name, kind = gift.get("prefabs"), gift.get("kind")
        if not name:
            continue
        if kind in glyphs:
            d = icon()
            glyphs[kind](d)
            out[name] = d
        elif kind == "BattlePassPointGift":
            out[name] = reference["battlePassPoint"]
        elif kind == "VipPointGift":
            out[name] = reference["vipPoint"]
        elif kind == "ItemGift" and "item_%s_avatar" % gift.get("itemID") in items:
            out[name] = items["item_%s_avatar" % gift["itemID"]]
    return out


VIP_METALS = ["#8d939c", "#b0703c", STEEL, GOLD, "#7fe0f0"]


def vip_emblem(level):
    """VIP level `level` (0-10): a laurel-framed medallion of its tier's metal
    (none, bronze, silver, gold, diamond for levels 0, 1-3, 4-6, 7-9, 10),
    as many stars as the step inside the tier, and a crown on level 10."""
    tier = 0 if level <= 0 else min(4, (level - 1) // 3 + 1)
    metal = VIP_METALS[tier]
    step = 0 if level <= 0 else ((level - 1) % 3 + 1 if level < 10 else 3)
    d = icon()
    for side in (-1, 1):
        for i in range(4):
            a = 0.55 + i * 0.42
            x = 32 + side * (22 * math.sin(a))
            y = 36 + 22 * math.cos(a)
            d.ellipse(x, y, 4.5, 2.6, GREEN, line=1.2)
    d.circle(32, 32, 19, metal)
    d.circle(32, 32, 14, darken(metal, 0.18), line=1.5)
    d.rect(23, 26, 18, 12, lighten(metal, 0.25), r=3, line=1.5)
    d.polyline([(26, 28), (32, 36), (38, 28)], INK, 3)
    for i in range(step):
        cx = 32 + (i - (step - 1) / 2) * 11
        d.poly(star_points(cx, 55, 5.5, 2.4), GOLD, line=1.2)
    if level >= 10:
        d.poly([(22, 14), (24, 4), (28, 9), (32, 2), (36, 9), (40, 4), (42, 14)], GOLD, line=2)
    return d


def hint_board():
    """The marker a closing board sends flying to its menu button: a golden
    glow with a four-pointed sparkle."""
    d = icon()
    d.circle(32, 32, 30, d.glow("#ffd34a"), line=0)
    d.poly(star_points(32, 32, 22, 5, 4), "#ffffff", line=2)
    return d


def premium_medal():
    """The premium board's medal: a gold medallion on two ribbon tails with a
    crown struck on it."""
    d = icon()
    d.poly([(22, 36), (16, 62), (26, 56), (31, 62), (32, 40)], "#c0392b", line=1.5)
    d.poly([(42, 36), (48, 62), (38, 56), (33, 62), (32, 40)], "#c0392b", line=1.5)
    d.circle(32, 28, 22, GOLD)
    d.circle(32, 28, 16, darken(GOLD, 0.15), line=1.5)
    d.poly([(21, 34), (22, 20), (27, 26), (32, 17), (37, 26), (42, 20), (43, 34)], lighten(GOLD, 0.3), line=1.5)
    return d


def make_vip_icons():
    return {"vip_emblem_%d" % level: vip_emblem(level) for level in range(0, 11)} | {"hint_board": hint_board(),
                                                                                      "premium_medal": premium_medal()}

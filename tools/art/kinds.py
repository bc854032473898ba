"""The turret, wizard and electric towers with their guns, casters and coils,
and the shots, bursts, beams and fields of the cannon, ball, lightning,
laser and field families. One hundred pixels are one field unit.

Each tower's mounted part (the turret's gun, the wizard's magician, the
electric tower's coil) is a picture of its own that the tower's template
places above the body, so the bodies leave their tops free for it. Shots
and effects that their templates tint are drawn in white and pale greys
(the tint gives the hue); the rest carry their own colours."""

import math

from svg import Doc, INK, star_points, regular, lighten, darken
from icons import GOLD, LIFE, STEEL, WOOD, ALLY, GREEN, CRYSTAL, KIND_COLOURS, glyph_bolt, glyph_skull
from units import STONE, STONE_DARK, WOOD_DARK, ROOF_HEAVY, ROOF_QUICK, stone_courses, pennant, crenels, flame

W = "#ffffff"
PALE = "#e6e6e6"
ORANGE = KIND_COLOURS["turret"]
PURPLE = KIND_COLOURS["wizard"]
YELLOW = KIND_COLOURS["electric"]
COPPER = "#c87533"
IRON = "#5b5f66"
SANDBAG = "#c9b27a"


def shadow(d, cx, cy, rx, ry=6):
    d.ellipse(cx, cy, rx, ry, "#000000", line=0, flat=True, opacity=0.25)


def rivets(d, x1, x2, y, n, r=1.8):
    for i in range(n):
        d.circle(x1 + (x2 - x1) * i / max(1, n - 1), y, r, lighten(STEEL, 0.2), line=1)


def trim_colour(level):
    return ROOF_HEAVY if level == "b1" else ROOF_QUICK if level == "b2" else GOLD


# The turret: a squat gun emplacement that grows from a timber stockade
# into a plated stone fort; its gun turns on top.

def turret_tower(level):
    d = Doc(110, 120)
    shadow(d, 55, 112, 46)
    if level == 1:
        d.rect(24, 44, 62, 66, WOOD)
        for x in range(34, 86, 10):
            d.line(x, 46, x, 108, WOOD_DARK, 1.5)
        d.line(24, 80, 86, 80, WOOD_DARK, 3)
        for x in range(22, 90, 16):  # sandbags round the gun pit
            d.ellipse(x + 8, 40, 10, 6, SANDBAG, line=2.5)
        d.rect(48, 60, 14, 8, INK, line=0, flat=True)
        pennant(d, 26, 34, ORANGE, 12)
        return d
    if level == 2:
        d.path("M18 110 L24 40 L86 40 L92 110 Z", STONE)
        stone_courses(d, 22, 40, 66, 70, 4)
        d.rect(14, 26, 82, 16, STEEL, r=4)
        rivets(d, 20, 90, 34, 8)
        d.poly([(46, 48), (64, 48), (64, 76), (55, 70), (46, 76)], ORANGE, line=2.5)
        d.circle(55, 58, 4, GOLD, line=1.5)
        d.path("M44 110 L44 92 C44 84 66 84 66 92 L66 110 Z", WOOD_DARK)
        return d
    heavy, quick = level == "b1", level == "b2"
    trim = trim_colour(level)
    body = darken(STONE, 0.14) if heavy else STONE
    if heavy:  # the rocket launcher's ledge on the right
        d.rect(80, 54, 28, 12, STONE_DARK, line=2.5)
        d.path("M84 66 L96 66 L90 84 Z", STONE_DARK, line=2.5)
    if quick:  # the mortar's ledge on the left
        d.rect(2, 58, 28, 12, STONE_DARK, line=2.5)
        d.path("M14 70 L26 70 L20 88 Z", STONE_DARK, line=2.5)
    d.path("M10 110 L16 36 L94 36 L100 110 Z", body)
    stone_courses(d, 14, 36, 82, 74, 5)
    d.rect(14, 42, 82, 8, trim, line=2.5)
    d.rect(8, 20, 94, 18, STEEL, r=5)
    d.rect(8, 20, 94, 6, lighten(STEEL, 0.25), r=3, line=1.5)
    rivets(d, 14, 96, 31, 10)
    d.path("M42 110 L42 90 C42 80 68 80 68 90 L68 110 Z", WOOD_DARK)
    d.line(42, 98, 68, 98, INK, 2)
    if heavy:
        # Red armour plates and a skull-marked shield: the heavy line.
        for x in (18, 72):
            d.poly([(x, 54), (x + 20, 54), (x + 18, 76), (x + 2, 76)], ROOF_HEAVY, line=2.5)
            rivets(d, x + 5, x + 15, 60, 2, 1.6)
        d.rect(50, 58, 10, 8, INK, line=0, flat=True)
    elif quick:
        # Green trim and a row of vents: the quick line.
        for x in (24, 38, 72, 86):
            d.rect(x - 3, 56, 6, 14, INK, line=0, flat=True)
        d.poly([(46, 54), (64, 54), (64, 78), (55, 72), (46, 78)], ROOF_QUICK, line=2.5)
        d.polyline([(50, 66), (55, 61), (60, 66)], W, 2.5)
    else:
        d.poly([(46, 54), (64, 54), (64, 80), (55, 74), (46, 80)], ALLY, line=2.5)
        d.path("M55 58 L55 72 M49 64 L61 64", "none", line=3, stroke=GOLD)
        pennant(d, 12, 20, ORANGE, 14)
        pennant(d, 98, 20, ORANGE, 14, -1)
    return d


def turret_gun(firing):
    """Twin barrels pointing up from a turning steel housing; firing, the
    barrels sit back and flash."""
    d = Doc(70, 50)
    top = 10 if firing else 3
    for x in (22, 40):
        d.rect(x, top, 9, 30, darken(STEEL, 0.25), r=2, line=2.5)
        d.rect(x - 1.5, top, 12, 6, IRON, r=2, line=2)
        if firing:
            d.poly(star_points(x + 4.5, top - 2, 9, 3.5, 6), "#fff3c4", line=1.5)
    d.path("M10 48 L12 32 C14 18 56 18 58 32 L60 48 Z", STEEL)
    d.path("M14 40 L56 40", "none", line=5, stroke=ORANGE)
    d.path("M14 40 L56 40", "none", line=1.5)
    d.ellipse(28, 28, 7, 3, W, line=0, flat=True, opacity=0.5)
    return d


def turret_launcher(firing):
    """A rocket pod of four on a bracket; one tube empties in a jet of fire."""
    d = Doc(50, 50)
    d.rect(20, 36, 10, 14, IRON, line=2.5)
    d.rect(6, 10, 38, 30, ROOF_HEAVY, r=5)
    for i, (x, y) in enumerate(((16, 19), (34, 19), (16, 32), (34, 32))):
        d.circle(x, y, 6, INK, line=0, flat=True)
        if firing and i == 0:
            continue
        d.poly([(x - 4, y + 2), (x, y - 8), (x + 4, y + 2)], lighten(STEEL, 0.15), line=1.5)
    if firing:
        d.circle(16, 8, 8, d.glow("#ffd27a", 0.9), line=0)
        flame(d, 16, 14, 14, "#ffb347", 0.8)
        for x, y, r in ((30, 6, 4), (38, 3, 3)):
            d.circle(x, y, r, "#d8d4cc", line=1.5, opacity=0.85)
    return d


def turret_mortar(firing):
    """A squat wide-mouthed mortar; firing, it flashes and puffs smoke."""
    d = Doc(60, 40)
    d.rect(10, 30, 40, 10, IRON, r=3)
    d.group("rotate(-18 30 30)")
    d.path("M16 32 L18 12 L42 12 L44 32 Z", darken(STEEL, 0.2))
    d.rect(15, 8, 30, 7, IRON, r=2, line=2.5)
    d.ellipse(30, 9, 12, 3, INK, line=0, flat=True)
    d.rect(16, 22, 28, 4, ROOF_QUICK, line=1.5)
    d.end()
    if firing:
        d.poly(star_points(26, 5, 10, 4, 7), "#fff3c4", line=1.5)
        for x, y, r in ((40, 6, 5), (48, 10, 4)):
            d.circle(x, y, r, "#d8d4cc", line=1.5, opacity=0.85)
    return d


# The wizard: a slender stone spire with a balcony where the magician
# stands; it grows banners, crystals and a gold trim with its level.

def wizard_tower(level):
    d = Doc(110, 130)
    shadow(d, 55, 122, 38)
    if level == 1:
        d.path("M38 120 L42 28 L68 28 L72 120 Z", STONE)
        stone_courses(d, 40, 28, 30, 92, 6)
        d.path("M48 120 L48 104 C48 96 62 96 62 104 L62 120 Z", WOOD_DARK)
        d.path("M50 56 C50 48 60 48 60 56 L60 66 L50 66 Z", "#ffd978", line=2)
        for x in (36, 74):
            d.line(x, 28, 55 + (x - 55) * 0.3, 40, WOOD_DARK, 3)
        d.rect(28, 14, 54, 14, WOOD)
        for x in range(34, 80, 8):
            d.line(x, 16, x, 26, WOOD_DARK, 1.5)
        d.path("M40 28 L40 44 L46 38 L52 44 L52 28 Z", PURPLE, line=2)
        return d
    if level == 2:
        d.path("M30 120 L34 32 L76 32 L80 120 Z", STONE)
        stone_courses(d, 32, 32, 46, 88, 6)
        d.path("M46 120 L46 102 C46 92 64 92 64 102 L64 120 Z", WOOD_DARK)
        for x in (28, 82):  # banners
            d.path("M%g 34 L%g 74 L%g 66 L%g 74 L%g 34 Z" % (x - 7, x - 7, x, x + 7, x + 7), PURPLE, line=2.5)
            d.poly(star_points(x, 48, 4.5, 2), GOLD, line=1.2)
        d.poly([(55, 52), (62, 62), (55, 78), (48, 62)], CRYSTAL, line=2.5)
        d.rect(22, 14, 66, 18, STONE_DARK)
        crenels(d, 22, 14, 66, 5, STONE_DARK, 6)
        return d
    heavy, quick = level == "b1", level == "b2"
    trim = trim_colour(level)
    cloth = ROOF_HEAVY if heavy else ROOF_QUICK if quick else PURPLE
    body = darken(STONE, 0.16) if heavy else STONE
    d.path("M22 120 L28 34 L82 34 L88 120 Z", body)
    stone_courses(d, 26, 34, 58, 86, 6)
    d.rect(26, 86, 58, 7, trim, line=2.5)
    d.path("M44 120 L44 100 C44 90 66 90 66 100 L66 120 Z", WOOD_DARK)
    d.path("M46 50 C46 38 64 38 64 50 L64 72 L46 72 Z", "#ffd978" if not heavy else "#ff9a4a", line=2.5)
    d.line(55, 40, 55, 72, INK, 2)
    for x in (20, 90):
        d.path("M%g 36 L%g 84 L%g 76 L%g 84 L%g 36 Z" % (x - 8, x - 8, x, x + 8, x + 8), cloth, line=2.5)
        d.poly(star_points(x, 52, 5, 2.2), GOLD, line=1.2)
    d.rect(14, 12, 82, 22, STONE_DARK)
    d.rect(14, 12, 82, 6, trim, line=2)
    if heavy:
        # Braziers burning at the balcony's corners: the fire line.
        for x in (14, 96):
            d.rect(x - 7, 4, 14, 8, IRON, r=2, line=2)
            flame(d, x, 6, 16, "#ff8a3a", 0.8)
    elif quick:
        # Vines and green crystals: the healing, quickening line.
        d.path("M30 118 C22 100 36 90 28 72 C22 58 34 50 30 36", "none", line=3, stroke="#3c7a38")
        d.path("M80 118 C88 100 74 90 82 72 C88 58 76 50 80 36", "none", line=3, stroke="#3c7a38")
        for x, y in ((26, 96), (34, 80), (26, 58), (84, 96), (76, 80), (84, 58)):
            d.ellipse(x, y, 5, 3, GREEN, line=1.5)
        for x in (8, 102):
            d.poly([(x, 2), (x + 6, 10), (x, 20), (x - 6, 10)], GREEN, line=2)
    else:
        for x, y in ((6, 44), (104, 44)):  # floating crystals
            d.circle(x, y, 8, d.glow(CRYSTAL, 0.6), line=0)
            d.poly([(x, y - 8), (x + 5, y), (x, y + 8), (x - 5, y)], CRYSTAL, line=2)
    return d


def wizard_magician(casting):
    """A bearded magician in a pointed hat with a staff; casting, he lifts
    the staff and its orb blazes."""
    d = Doc(50, 70)
    d.path("M12 68 L16 38 C18 32 32 32 34 38 L38 68 Z", PURPLE)
    d.path("M14 60 L36 60", "none", line=3, stroke=GOLD)
    d.circle(25, 30, 8, "#f0c9a0", line=2.5)
    d.path("M18 32 C18 44 32 44 32 32 C28 36 22 36 18 32 Z", "#e8e4dc", line=2)  # the beard
    d.circle(22, 29, 1.3, INK, line=0, flat=True)
    d.circle(28, 29, 1.3, INK, line=0, flat=True)
    d.path("M12 26 C20 22 30 22 38 26 C32 28 18 28 12 26 Z", darken(PURPLE, 0.2), line=2)
    d.path("M16 25 C22 16 26 8 34 2 C30 10 32 18 34 25 Z", PURPLE, line=2.5)
    d.poly(star_points(26, 17, 3.5, 1.5), GOLD, line=1)
    sx, sy = (42, 10) if casting else (42, 22)
    d.line(sx, sy, 42 if not casting else 40, 66 if not casting else 50, WOOD, 3.5)
    d.line(34, 46 if not casting else 40, sx, sy + 14, "#f0c9a0", 3.5)  # the arm
    r = 7 if casting else 5
    d.circle(sx, sy - 3, r + (6 if casting else 3), d.glow(CRYSTAL, 0.8), line=0)
    d.circle(sx, sy - 3, r, lighten(CRYSTAL, 0.2), line=2)
    if casting:
        for x, y in ((30, 4), (48, 0), (46, 18)):
            d.poly(star_points(x, y, 3.5, 1.4, 4), "#fff3c4", line=1)
    return d


# The electric tower: a mast that carries the coil, from a timber tripod to
# a plated lattice pylon; its coil is a picture of its own.

ELECTRIC_SIZES = {1: (100, 120), 2: (105, 130), 3: (110, 140), "b1": (115, 150), "b2": (115, 150)}


def lattice(d, cx, top, bottom, half_top, half_bottom, rings, ring_colour=COPPER):
    """A steel lattice mast narrowing upwards, with copper rings."""
    left = [(cx - half_bottom, bottom), (cx - half_top, top)]
    right = [(cx + half_bottom, bottom), (cx + half_top, top)]
    d.polyline(left, INK, 6)
    d.polyline(right, INK, 6)
    d.polyline(left, STEEL, 3)
    d.polyline(right, STEEL, 3)
    n = 4
    for i in range(n):
        y1 = bottom + (top - bottom) * i / n
        y2 = bottom + (top - bottom) * (i + 1) / n
        h1 = half_bottom + (half_top - half_bottom) * i / n
        h2 = half_bottom + (half_top - half_bottom) * (i + 1) / n
        d.line(cx - h1, y1, cx + h2, y2, INK, 2)
        d.line(cx + h1, y1, cx - h2, y2, INK, 2)
    for i in range(rings):
        y = top + (bottom - top) * (i + 1) / (rings + 1.5)
        h = half_top + (half_bottom - half_top) * (y - top) / (bottom - top)
        d.ellipse(cx, y, h + 6, 3.5, ring_colour, line=2)


def electric_tower(level):
    w, h = ELECTRIC_SIZES[level]
    ground = h - h * 0.1
    cx = w / 2.0
    d = Doc(w, h)
    shadow(d, cx, ground + 4, w * 0.38)
    if level == 1:
        for dx in (-28, 28):
            d.line(cx + dx, ground, cx + dx * 0.15, 26, INK, 7)
            d.line(cx + dx, ground, cx + dx * 0.15, 26, WOOD, 4)
        d.line(cx, ground - 2, cx, 26, INK, 7)
        d.line(cx, ground - 2, cx, 26, WOOD_DARK, 4)
        d.line(cx - 20, 78, cx + 20, 78, WOOD_DARK, 3)
        for y in (46, 54, 62):  # a wire coil wound round the tripod
            d.ellipse(cx, y, 10, 3, COPPER, line=1.8)
        d.rect(cx - 7, 22, 14, 6, "#e8e4dc", r=2, line=2)  # an insulator
        d.rect(cx - 9, 84, 18, 14, YELLOW, r=2, line=2)
        glyph_bolt(d, INK, cx, 91, 0.22)
        return d
    heavy, quick = level == "b1", level == "b2"
    base_top = ground - (30 if level == 2 else 40)
    body = darken(STONE, 0.14) if heavy else STONE
    half = w * (0.27 if level == 2 else 0.33)
    d.path("M%g %g L%g %g L%g %g L%g %g Z" % (cx - half - 4, ground, cx - half + 2, base_top, cx + half - 2, base_top,
                                             cx + half + 4, ground), body)
    stone_courses(d, cx - half + 2, base_top, 2 * half - 4, ground - base_top, 3 if level == 2 else 4)
    if level == 2:
        lattice(d, cx, 26, base_top, 5, 14, 2)
    elif heavy:
        # A thick coil column between two capacitor pylons: the heavy line.
        for dx in (-34, 34):
            d.rect(cx + dx - 6, base_top - 34, 12, 36, IRON, r=3)
            for y in (base_top - 26, base_top - 16, base_top - 6):
                d.ellipse(cx + dx, y, 8, 3, COPPER, line=1.5)
            d.circle(cx + dx, base_top - 38, 6, ROOF_HEAVY, line=2)
        d.rect(cx - 9, 28, 18, base_top - 28, IRON, r=3)
        for i in range(7):
            d.ellipse(cx, 36 + i * (base_top - 44) / 6.0, 14, 4, COPPER, line=2)
    elif quick:
        # A slender mast with side rods and small orbs: the quick line.
        lattice(d, cx, 26, base_top, 4, 12, 3)
        for dx in (-1, 1):
            d.line(cx + dx * 6, 60, cx + dx * 30, 48, INK, 4)
            d.line(cx + dx * 6, 60, cx + dx * 30, 48, STEEL, 2)
            d.circle(cx + dx * 30, 46, 7, d.glow(GREEN, 0.7), line=0)
            d.circle(cx + dx * 30, 46, 4.5, lighten(GREEN, 0.2), line=2)
    else:
        lattice(d, cx, 26, base_top, 5, 16, 3)
    if level != 2:
        d.rect(cx - half + 2, base_top, 2 * half - 4, 7, trim_colour(level), line=2.5)
    if level == 3:
        pennant(d, cx - half + 4, base_top, ALLY, 14)
        pennant(d, cx + half - 4, base_top, ALLY, 14, -1)
    d.rect(cx - 7, 20, 14, 8, "#e8e4dc", r=2, line=2)
    d.rect(cx - 11, ground - 24, 22, 16, YELLOW, r=2, line=2.5)
    glyph_bolt(d, INK, cx, ground - 16, 0.26)
    return d


def electric_coil():
    """The charged sphere on the mast, ringed in copper."""
    d = Doc(45, 45)
    d.circle(22.5, 22.5, 21, d.glow("#bfe8ff", 0.6), line=0)
    d.circle(22.5, 22.5, 12, "#d8dde3")
    d.ellipse(22.5, 24, 20, 6, "none", line=5)
    d.ellipse(22.5, 24, 20, 6, "none", line=2.5, stroke=COPPER)
    d.ellipse(18, 17, 4, 3, W, line=0, flat=True, opacity=0.8)
    for a in (-60, 30, 150):
        x = 22.5 + 16 * math.cos(math.radians(a))
        y = 22.5 + 16 * math.sin(math.radians(a))
        d.poly(star_points(x, y, 3.5, 1.3, 4), "#fff7b0", line=1)
    return d


def branch_last(picture):
    d = Doc(64, 64)
    d.fit(picture, 32, 33, 58)
    d.poly(star_points(13, 13, 11, 5), GOLD, line=2)
    return d


def make_towers():
    out = {}
    for kind, fn in (("turret", turret_tower), ("wizard", wizard_tower), ("electric", electric_tower)):
        for lv in (1, 2, 3):
            out["tower_%s_%d" % (kind, lv)] = fn(lv)
        for b in (1, 2):
            out["tower_%s_branch%d" % (kind, b)] = fn("b%d" % b)
            out["tower_%s_branch%d_last" % (kind, b)] = branch_last(fn("b%d" % b))
    out["turret_gun"] = turret_gun(False)
    out["turret_gun_fire"] = turret_gun(True)
    out["turret_launcher"] = turret_launcher(False)
    out["turret_launcher_fire"] = turret_launcher(True)
    out["turret_mortar"] = turret_mortar(False)
    out["turret_mortar_fire"] = turret_mortar(True)
    out["wizard_magician"] = wizard_magician(False)
    out["wizard_magician_cast"] = wizard_magician(True)
    out["tower_electric_coil"] = electric_coil()
    return out


# Shots. Balls are round with a highlight at the upper left and a motif
# that names their family; flying shots point right (bullets) or up
# (rockets, which the game turns along their flight).

def ball(size, fill=PALE, motif=None, glow=True):
    d = Doc(size, size, (0, 0, 100, 100))
    if glow:
        d.circle(50, 50, 49, d.glow(W, 0.6), line=0)
    d.circle(50, 50, 34, fill, line=7)
    if motif:
        motif(d)
    d.ellipse(38, 36, 10, 7, W, line=0, flat=True, opacity=0.85)
    return d


def motif_spiral(d):
    d.path("M50 50 C56 44 64 52 58 60 C50 68 36 60 38 48 C40 34 60 30 70 42", "none", line=5)


def motif_bolt(d):
    glyph_bolt(d, W, 50, 52, 1.0)


def motif_flake(d):
    for a in (0, 60, 120):
        d.group("rotate(%d 50 50)" % a)
        d.line(50, 26, 50, 74, INK, 5)
        d.end()


def motif_drip(d):
    for x, y in ((62, 80), (40, 84)):
        d.path("M%g %g C%g %g %g %g %g %g C%g %g %g %g %g %g Z" % (
            x, y - 14, x + 7, y - 4, x + 7, y + 4, x, y + 4, x - 7, y + 4, x - 7, y - 4, x, y - 14), PALE, line=4)


def motif_star(d):
    d.poly(star_points(50, 52, 20, 8), W, line=4)


def motif_cracks(d):
    d.path("M30 40 L44 50 L40 64 M58 30 L62 46 L74 52", "none", line=4)


def motif_leaf(d):
    d.path("M34 64 C34 44 50 34 68 34 C68 54 54 66 34 64 Z", W, line=4)
    d.line(36, 62, 60, 42, INK, 3)


def fire_ball(size):
    """A ball trailing flames to the left: it reads as thrown fire."""
    d = Doc(size, size, (0, 0, 100, 100))
    d.circle(56, 50, 46, d.glow(W, 0.7), line=0)
    d.path("M60 22 C40 20 20 30 4 50 C20 70 40 80 60 78 Z", PALE, line=6)
    d.path("M56 34 C44 34 30 40 20 50 C30 60 44 66 56 66 Z", W, line=0, flat=True, opacity=0.8)
    d.circle(60, 50, 26, W, line=6)
    d.ellipse(52, 42, 8, 5, W, line=0, flat=True)
    return d


def skull_shot():
    d = Doc(35, 35, (0, 0, 64, 64))
    d.circle(32, 32, 31, d.glow(W, 0.6), line=0)
    glyph_skull(d, 32, 31, 1.2, PALE)
    return d


def ghost_shot():
    d = Doc(40, 45, (0, 0, 80, 90))
    d.ellipse(40, 44, 38, 42, d.glow(W, 0.5), line=0)
    d.path("M14 80 L14 40 C14 16 66 16 66 40 L66 80 L57 72 L48 82 L40 72 L32 82 L23 72 Z", PALE, line=4)
    d.ellipse(31, 40, 5, 7, INK, line=0, flat=True)
    d.ellipse(49, 40, 5, 7, INK, line=0, flat=True)
    d.ellipse(40, 56, 5, 4, INK, line=0, flat=True)
    return d


def shell(size, heavy=False):
    """A cannon shell: a pale iron ball the template tints; the heavy one is
    banded and riveted."""
    d = Doc(size, size, (0, 0, 100, 100))
    d.circle(50, 52, 40, "#d4d4d4", line=7)
    if heavy:
        d.path("M12 46 C30 58 70 58 88 46", "none", line=9)
        d.path("M12 46 C30 58 70 58 88 46", "none", line=5, stroke="#f0f0f0")
        for x in (28, 50, 72):
            d.circle(x, 53 + (2 if x == 50 else 0), 4, W, line=2.5)
    d.ellipse(36, 34, 12, 8, W, line=0, flat=True, opacity=0.9)
    return d


def bomb(size):
    d = Doc(size, size, (0, 0, 100, 100))
    d.circle(46, 58, 36, "#d4d4d4", line=7)
    d.rect(54, 16, 18, 14, "#bdbdbd", r=3, line=5)
    d.path("M64 16 C66 6 76 4 82 10", "none", line=5)
    d.poly(star_points(84, 10, 12, 5, 6), W, line=3)
    d.ellipse(34, 44, 10, 7, W, line=0, flat=True, opacity=0.9)
    return d


def rocket(w, h, body=PALE, tip=None, fins=None, stripes=0, twist=False):
    """A rocket pointing up, a flame at its tail."""
    d = Doc(w, h, (0, 0, 40, 100))
    tip = tip or body
    fins = fins or body
    d.path("M11 84 C10 92 16 96 20 100 C24 96 30 92 29 84 Z", "#ffe08a", line=3)  # the tail's flame
    d.path("M16 86 C16 90 18 92 20 95 C22 92 24 90 24 86 Z", W, line=0, flat=True)
    d.poly([(8, 82), (2, 94), (14, 86)], fins, line=3)
    d.poly([(32, 82), (38, 94), (26, 86)], fins, line=3)
    d.path("M10 86 L10 30 C10 16 30 16 30 30 L30 86 Z", body, line=4)
    d.path("M10 34 C10 10 20 2 20 2 C20 2 30 10 30 34 C24 30 16 30 10 34 Z", tip, line=4)
    for i in range(stripes):
        y = 44 + i * 14
        if twist:
            d.line(10, y + 6, 30, y - 6, INK, 4)
        else:
            d.rect(10, y, 20, 5, LIFE, line=2)
    d.circle(20, 50, 5, "#7fc6ff", line=3)
    return d


def bullet(w, h, casing="#f0f0f0"):
    d = Doc(w, h, (0, 0, 100, 36))
    d.rect(0, 14, 40, 8, W, line=0, flat=True, opacity=0.6)  # the streak behind
    d.path("M34 6 L70 6 C90 6 98 14 98 18 C98 22 90 30 70 30 L34 30 Z", casing, line=5)
    d.line(56, 8, 56, 28, INK, 3)
    return d


def oar(w, h):
    """The shaker's oar: a wooden shaft with a broad blade, drawn lying right."""
    d = Doc(w, h, (0, 0, 100, 30))
    d.rect(4, 12, 58, 6, WOOD, line=3, r=3)
    d.path("M58 15 C64 4 90 3 97 9 C99 12 99 18 97 21 C90 27 64 26 58 15 Z", WOOD, line=4)
    d.line(66, 15, 92, 15, INK, 2)
    return d


def box(broken):
    """The box that lets enemies out: a chained crate with a red eye peering
    from a crack; broken, its planks fly apart."""
    d = Doc(70, 70)
    shadow(d, 35, 60, 28, 5)
    if not broken:
        d.rect(10, 18, 50, 42, WOOD, r=2)
        for y in (32, 46):
            d.line(12, y, 58, y, WOOD_DARK, 1.5)
        d.path("M10 18 L60 60 M60 18 L10 60", "none", line=4, stroke=IRON)
        d.rect(28, 34, 14, 10, INK, line=0, flat=True)
        d.circle(35, 39, 3, "#ff4a3a", line=1)
        d.rect(30, 12, 10, 8, GOLD, r=2, line=2)
        return d
    for x, y, a in ((14, 40, -30), (50, 36, 35), (26, 20, -60), (46, 18, 70)):
        d.group("rotate(%d %g %g)" % (a, x, y))
        d.rect(x - 12, y - 4, 24, 8, WOOD, r=1, line=2.5)
        d.end()
    d.circle(35, 40, 16, d.glow("#fff0c0", 0.8), line=0)
    for x, y in ((20, 56), (52, 58)):
        d.circle(x, y, 6, "#d8d4cc", line=2, opacity=0.8)
    return d


def whale_ball(broken):
    """The whale's great water ball; broken, a splash."""
    d = Doc(110, 90)
    shadow(d, 55, 80, 40, 6)
    if not broken:
        d.circle(55, 44, 38, "#5aa7e6", line=3.5, opacity=0.9)
        d.path("M24 50 C34 40 44 60 55 50 C66 40 76 60 86 50", "none", line=3, stroke="#e9f7ff")
        d.ellipse(42, 28, 10, 6, W, line=0, flat=True, opacity=0.8)
        for x, y, r in ((70, 30, 4), (76, 40, 2.5), (36, 60, 3)):
            d.circle(x, y, r, "#e9f7ff", line=1.5)
        return d
    d.ellipse(55, 72, 44, 12, "#5aa7e6", line=3, opacity=0.8)
    for x, y, r in ((24, 46, 7), (40, 30, 8), (62, 24, 9), (82, 40, 7), (52, 50, 6)):
        d.circle(x, y, r, "#8fd1ff", line=2.5)
    return d


def rock(w, h):
    d = Doc(w, h, (0, 0, 100, 90))
    d.poly([(14, 40), (30, 12), (62, 8), (88, 30), (92, 62), (70, 84), (30, 84), (10, 64)], "#9a8c7a", line=6)
    d.path("M36 30 L50 44 L44 62 M66 28 L70 44", "none", line=4, stroke="#6b5f50")
    d.path("M24 24 C34 14 52 12 62 14", "none", line=6, stroke="#6fa34a")
    return d


def ice_cannon_ball():
    d = Doc(40, 40, (0, 0, 100, 100))
    d.circle(50, 50, 48, d.glow("#bfe8ff", 0.7), line=0)
    d.poly(regular(50, 50, 36, 8, -22.5), "#bfe8ff", line=6)
    d.poly([(50, 20), (72, 50), (50, 80), (28, 50)], "#e9f7ff", line=3)
    d.ellipse(38, 34, 8, 5, W, line=0, flat=True)
    return d


def make_shots():
    out = {
        "cannonball": shell(45),
        "cannon_ball": shell(60, heavy=True),
        "ball_bomb": bomb(38),
        "rocket": rocket(30, 62, stripes=1),
        "rocket_pointer": rocket(20, 50, "#d0d4da", LIFE, LIFE),
        "rocket_twisted": rocket(16, 40, "#f2c14e", LIFE, LIFE, stripes=3, twist=True),
        "rocket_bloon_skill": rocket(24, 60, "#f4f1e8", "#3f7fd6", "#3f7fd6", stripes=2),
        "ice_cannon_ball": ice_cannon_ball(),
        "rock_golem": rock(45, 40),
        "rock_golem_small": rock(30, 28),
        "secret_box": box(False),
        "secret_box_broken": box(True),
        "whale_ball": whale_ball(False),
        "whale_ball_broken": whale_ball(True),
        "bullet_plain": bullet(22, 8),
        "bullet_cowboy": bullet(24, 9, "#e8d8a8"),
        "wizard_ball": ball(32, motif=motif_star),
        "ball_electric": ball(36, motif=motif_bolt),
        "ball_hypnosis": ball(35, motif=motif_spiral),
        "ball_ice": ball(30, motif=motif_flake),
        "acid_ball": ball(30, motif=motif_drip),
        "ball_thrown": ball(28, "#d8d8d8", motif_cracks, glow=False),
        "ball_vermando": ball(30, motif=motif_leaf),
        "pet_ball": ball(28),
        "shaker_oar": oar(40, 12),
        "fire_ball": fire_ball(40),
        "burn_ball": fire_ball(50),
        "skull": skull_shot(),
        "ghost": ghost_shot(),
    }
    return out


# Beams: drawn along their length (up for the struck bolts, which the game
# stretches between their two ends; right for the laser, which it tiles).

def zigzag(w, h, points, width, double=False):
    d = Doc(w, h)
    cx = w / 2.0
    # The game stretches a bolt to the distance it spans, which thins the
    # zigzag's slant: the strokes are heavy so that a long bolt still reads.
    d.rect(cx - w * 0.45, 0, w * 0.9, h, d.glow(W, 0.7), line=0)
    path = [(cx + dx * w, y * h) for dx, y in points]
    d.polyline(path, INK, width + 4)
    d.polyline(path, W, width)
    if double:
        path2 = [(cx - dx * w * 0.7, y * h) for dx, y in points]
        d.polyline(path2, INK, width * 0.6 + 2)
        d.polyline(path2, PALE, width * 0.6)
    return d


BOLT = [(0.05, 0), (-0.25, 0.18), (0.2, 0.36), (-0.2, 0.55), (0.25, 0.72), (-0.1, 0.88), (0.05, 1)]


def laser_beam():
    d = Doc(100, 30)
    d.rect(0, 0, 100, 30, d.glow(W, 0.0), line=0)
    d.rect(0, 3, 100, 24, W, line=0, flat=True, opacity=0.35)
    d.rect(0, 8, 100, 14, W, line=0, flat=True, opacity=0.7)
    d.rect(0, 12, 100, 6, W, line=0, flat=True)
    for x in (10, 45, 80):  # the scrolling pulses
        d.ellipse(x, 15, 8, 5, W, line=0, flat=True)
    return d


def laser_bolt():
    d = Doc(60, 20)
    d.ellipse(30, 10, 29, 9, d.glow(W, 0.7), line=0)
    d.path("M4 10 C20 4 44 4 56 10 C44 16 20 16 4 10 Z", W, line=2)
    return d


def make_beams():
    return {
        "lightning_bolt": zigzag(35, 100, BOLT, 6),
        "lightning_link": zigzag(40, 100, BOLT, 7, double=True),
        "wizard_chicken_beam": beam_with(30, 100, "feather"),
        "wizard_ghost_beam": beam_with(30, 100, "ghost"),
        "laser_beam": laser_beam(),
        "laser_bolt": laser_bolt(),
    }


def beam_with(w, h, kind):
    """The wizard's beams: a soft ray with its sign along it (feathers for
    the chicken spell, little ghosts for the ghost spell)."""
    d = Doc(w, h)
    cx = w / 2.0
    d.rect(cx - 10, 0, 20, h, d.glow(W, 0.6), line=0)
    d.rect(cx - 3, 0, 6, h, W, line=0, flat=True, opacity=0.9)
    for i, y in enumerate((16, 50, 84)):
        s = 1 if i % 2 else -1
        if kind == "feather":
            d.group("rotate(%d %g %g)" % (30 * s, cx, y))
            d.path("M%g %g C%g %g %g %g %g %g C%g %g %g %g %g %g Z" % (
                cx, y - 10, cx + 7, y - 4, cx + 6, y + 6, cx, y + 10, cx - 6, y + 6, cx - 7, y - 4, cx, y - 10),
                PALE, line=2)
            d.line(cx, y - 8, cx, y + 12, INK, 1.5)
            d.end()
        else:
            # A small ghost: a dome with a wavy hem and two dark eyes.
            g = 9
            d.path("M%g %g L%g %g C%g %g %g %g %g %g L%g %g L%g %g L%g %g L%g %g L%g %g Z" % (
                cx - g, y + g, cx - g, y - 2, cx - g, y - g * 1.5, cx + g, y - g * 1.5, cx + g, y - 2,
                cx + g, y + g, cx + g / 2.0, y + g * 0.6, cx, y + g, cx - g / 2.0, y + g * 0.6, cx - g, y + g),
                PALE, line=2)
            d.circle(cx - 3.5, y - 2, 1.8, INK, line=0, flat=True)
            d.circle(cx + 3.5, y - 2, 1.8, INK, line=0, flat=True)
    return d


# Bursts, fields and clouds.

def blast(w, h, points=12, inner=0.5, smoke=None, core=W):
    """A burst in an ellipse: a glow, a spiked ring, a hot core, puffs."""
    d = Doc(w, h, (0, 0, 100, 100 * h / float(w)))
    vh = 100 * h / float(w)
    d.group("translate(0 %g) scale(1 %g)" % (0, vh / 100.0))
    d.circle(50, 50, 49, d.glow(W, 0.7), line=0)
    d.poly(star_points(50, 50, 44, 44 * inner, points, -90 + 180.0 / points), PALE, line=2.5)
    d.poly(star_points(50, 50, 30, 30 * inner, points), W, line=2)
    d.circle(50, 50, 12, core, line=0, opacity=0.95)
    d.end()
    if smoke:
        for x, y, r in ((18, vh * 0.7, 8), (82, vh * 0.72, 7), (30, vh * 0.2, 6), (74, vh * 0.24, 6)):
            d.circle(x, y, r, smoke, line=2, opacity=0.85)
    return d


def hit_spark(size, points=8):
    d = Doc(size, size, (0, 0, 64, 64))
    d.circle(32, 32, 31, d.glow(W, 0.7), line=0)
    d.poly(star_points(32, 32, 28, 8, points), W, line=2)
    d.circle(32, 32, 6, W, line=0)
    return d


def field(w, h, rim=4, dash=None, inner=None):
    """A flat ring on the ground, seen at the field's slant; pale for its tint."""
    d = Doc(w, h)
    dash_attr = ' stroke-dasharray="%s"' % dash if dash else ""
    d.raw('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#ffffff" fill-opacity="0.35" stroke="#ffffff" '
          'stroke-width="%s"%s/>' % (w / 2.0, h / 2.0, w / 2.0 - rim, h / 2.0 - rim, rim, dash_attr))
    d.ellipse(w / 2.0, h / 2.0, w * 0.36, h * 0.36, "none", line=max(1.5, rim / 2.0), stroke=W, opacity=0.7)
    if inner:
        inner(d, w, h)
    return d


def heal_mark(d, w, h):
    cx, cy, s = w / 2.0, h / 2.0, min(w, h) * 0.12
    d.path("M%g %g h%g v%g h%g v%g h%g v%g h%g v%g h%g v%g h%g Z" % (
        cx - s / 2, cy - s * 1.5, s, s, s, s, -s, s, -s, -s, -s, -s, s), W, line=2.5)


def flame_ring(d, w, h):
    for i in range(10):
        a = math.radians(i * 36)
        x = w / 2.0 + w * 0.42 * math.cos(a)
        y = h / 2.0 + h * 0.42 * math.sin(a) + h * 0.05
        flame(d, x, y, h * 0.14, W, 0.8)


def speed_marks(d, w, h):
    for dx in (-0.18, 0, 0.18):
        x = w * (0.5 + dx)
        d.polyline([(x - 8, h * 0.62), (x + 6, h * 0.5), (x - 8, h * 0.38)], INK, 7)
        d.polyline([(x - 8, h * 0.62), (x + 6, h * 0.5), (x - 8, h * 0.38)], W, 3.5)


def spiral_mark(d, w, h):
    cx, cy = w / 2.0, h / 2.0
    pts = [(cx + (4 + t * 1.6) * math.cos(t * 0.5) * (w / h), cy + (4 + t * 1.6) * math.sin(t * 0.5))
           for t in range(0, 34)]
    d.polyline(pts, W, 3, opacity=0.8)


def pool(w, h, bubbles):
    """A bubbling pool (lava, acid, burning ground): a blob, a lighter
    middle, bubbles."""
    d = Doc(w, h)
    cx, cy = w / 2.0, h / 2.0
    pts = []
    for i in range(12):
        a = math.radians(i * 30)
        r = 0.9 + 0.1 * (1 if i % 2 else -1)
        pts.append((cx + (w / 2.0 - 4) * r * math.cos(a), cy + (h / 2.0 - 4) * r * math.sin(a)))
    d.path("M%g %g " % pts[0] + " ".join("Q%g %g %g %g" % (
        pts[i][0], pts[i][1], (pts[i][0] + pts[(i + 1) % 12][0]) / 2, (pts[i][1] + pts[(i + 1) % 12][1]) / 2)
        for i in range(12)) + " Z", PALE, line=3)
    d.ellipse(cx, cy, w * 0.3, h * 0.26, W, line=0, flat=True, opacity=0.8)
    for x, y, r in bubbles:
        d.circle(w * x, h * y, r, W, line=2)
    return d


def black_cloud():
    d = Doc(120, 70)
    d.ellipse(60, 66, 46, 4, "#000000", line=0, flat=True, opacity=0.3)
    for x, y, r in ((30, 40, 18), (52, 28, 22), (78, 30, 20), (94, 44, 14), (60, 46, 18)):
        d.circle(x, y, r, "#4a4654")
    d.path("M18 50 C30 58 90 58 104 50", "none", line=0)
    for x in (42, 66):
        d.ellipse(x, 38, 4, 3, "#c9b8ff", line=0, flat=True, opacity=0.8)
    d.polyline([(70, 52), (64, 60), (70, 62), (66, 70)], "#fff3a0", 2.5)
    return d


def ice_spike():
    d = Doc(50, 80)
    d.ellipse(25, 74, 20, 5, "#000000", line=0, flat=True, opacity=0.25)
    for x, top, wdt in ((14, 34, 8), (36, 30, 9), (25, 4, 12)):
        d.poly([(x - wdt, 76), (x, top), (x + wdt, 76)], "#bfe8ff", line=2.5)
        d.line(x, top + 8, x - wdt * 0.4, 70, W, 2, opacity=0.8)
    return d


def tornado(fade):
    d = Doc(80, 100)
    d.ellipse(40, 92, 20, 5, W, line=0, flat=True, opacity=0.4)
    # A pale funnel behind the wind bands, narrowing to the ground.
    d.path("M6 12 C10 40 30 70 38 90 L42 90 C50 70 70 40 74 12 Z", W, line=0, flat=True,
           opacity=0.3 if not fade else 0.15)
    bands = [(40, 12, 34), (42, 30, 27), (38, 48, 20), (42, 64, 14), (40, 80, 8)]
    for i, (cx, y, rx) in enumerate(bands):
        if fade and i % 2:
            continue
        d.ellipse(cx, y, rx, 6 + rx * 0.12, "none", line=5, opacity=0.8 if not fade else 0.5)
        d.ellipse(cx, y, rx, 6 + rx * 0.12, "none", line=3, stroke=W, opacity=0.9 if not fade else 0.6)
    for x, y in ((12, 30), (68, 50), (24, 70)):
        d.poly(star_points(x, y, 5, 2, 6), W, line=1.2, opacity=0.9 if not fade else 0.5)
    return d


def burn_ball_broken():
    d = Doc(90, 90)
    d.circle(45, 45, 44, d.glow(W, 0.6), line=0)
    for i in range(7):
        a = math.radians(i * 360 / 7.0 + 10)
        x, y = 45 + 30 * math.cos(a), 45 + 30 * math.sin(a)
        d.poly([(x, y - 7), (x + 6, y + 3), (x - 4, y + 6)], PALE, line=2)
    flame(d, 45, 60, 30, W, 0.9)
    return d


def make_effects():
    return {
        "burst_big": blast(160, 110, 12, 0.5, "#d8d4cc"),
        "burst_bomb": blast(200, 140, 14, 0.45, "#d8d4cc"),
        "explosion_bombard": bombard_blast(),
        "explosion_rock": rock_dust(),
        "fire_ball_hit": blast(80, 80, 10, 0.45),
        "pet_ball_burst": blast(60, 60, 8, 0.5),
        "skull_burst": blast(70, 70, 6, 0.35),
        "thrown_ball_burst": blast(55, 55, 7, 0.4),
        "wizard_ball_explosion": blast(80, 80, 8, 0.4),
        "wizard_branch2_hit": hit_spark(45, 6),
        "laser_explosion": blast(100, 100, 12, 0.4),
        "laser_end": hit_spark(40, 10),
        "lightning_hit_spark": hit_spark(50, 6),
        "bullet_hit_spark": hit_spark(35, 5),
        "rocket_hint_ring": target_ring(160, 110),
        "hypnosis_range": field(200, 140, 4, None, spiral_mark),
        "wizard_heal_circle": field(200, 140, 4, None, heal_mark),
        "wizard_burn_circle": field(400, 280, 6, "18 10", flame_ring),
        "wizard_speed_buff": field(140, 70, 3, None, speed_marks),
        "lava_pool": pool(130, 80, ((0.3, 0.45, 5), (0.62, 0.38, 4), (0.5, 0.62, 6), (0.78, 0.58, 3.5))),
        "acid_pool": pool(110, 70, ((0.32, 0.5, 4), (0.6, 0.4, 5), (0.7, 0.64, 3))),
        "burn_node": burn_node(),
        "burn_ball_broken": burn_ball_broken(),
        "black_cloud": black_cloud(),
        "ice_spike": ice_spike(),
        "tornado_ice": tornado(False),
        "tornado_ice_fade": tornado(True),
    }


def target_ring(w, h):
    d = field(w, h, 4, "12 8")
    cx, cy = w / 2.0, h / 2.0
    for x1, y1, x2, y2 in ((cx - w * 0.46, cy, cx - w * 0.2, cy), (cx + w * 0.2, cy, cx + w * 0.46, cy),
                           (cx, cy - h * 0.46, cx, cy - h * 0.2), (cx, cy + h * 0.2, cx, cy + h * 0.46)):
        d.line(x1, y1, x2, y2, INK, 6)
        d.line(x1, y1, x2, y2, W, 3)
    d.circle(cx, cy, 5, W, line=2)
    return d


def burn_node():
    d = pool(90, 60, ())
    for x, hgt in ((28, 24), (45, 34), (62, 26)):
        flame(d, x, 40, hgt, W, 0.8)
    return d


def bombard_blast():
    """The ring bombardment's blast: warm fire and dust, coloured (its
    template does not tint it)."""
    d = Doc(90, 70, (0, 0, 100, 78))
    d.ellipse(50, 40, 48, 36, d.glow("#ffd27a", 0.8), line=0)
    d.poly([(x, 40 + (y - 40) * 0.75) for x, y in star_points(50, 40, 44, 20, 10)], "#f0932b", line=2.5)
    d.poly([(x, 40 + (y - 40) * 0.75) for x, y in star_points(50, 40, 28, 12, 10, -72)], "#ffd84a", line=2)
    d.ellipse(50, 40, 10, 8, "#fff6d0", line=0)
    for x, y, r in ((16, 62, 7), (84, 60, 6), (30, 14, 5)):
        d.circle(x, y, r, "#a39a8c", line=2, opacity=0.85)
    return d


def rock_dust():
    d = Doc(140, 100)
    d.ellipse(70, 60, 66, 36, d.glow("#d9c9a8", 0.8), line=0)
    for x, y, r in ((40, 62, 16), (70, 50, 20), (100, 62, 15), (56, 74, 12), (88, 76, 11)):
        d.circle(x, y, r, "#c9b89a", line=2.5, opacity=0.9)
    for x, y, a in ((20, 40, 20), (120, 36, -30), (70, 16, 45), (36, 86, 60), (108, 88, -15)):
        d.group("rotate(%d %g %g)" % (a, x, y))
        d.poly([(x - 6, y + 4), (x - 2, y - 6), (x + 7, y - 2), (x + 4, y + 6)], "#9a8c7a", line=2)
        d.end()
    return d

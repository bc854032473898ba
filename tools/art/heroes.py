"""The heroes (body, skins, portraits and skill icons), the pets' pictures,
the reward cells' heroes and pets, and the built-in player avatars.

Every hero is one look (skin, hair, outfit, headgear, weapon) drawn three
ways: a full figure (the field body and the large picture), a head and
shoulders portrait on a disc (the avatar), and the hero's colour on the
medallions of its skill icons. A skin keeps the hero's headgear and weapon,
so it reads as the same hero, and changes the outfit, the trims and the
disc."""

import math

from svg import Doc, INK, star_points, regular, lighten, darken
from icons import (GOLD, LIFE, STEEL, WOOD, ALLY, GREEN, CRYSTAL, icon, medallion, glyph_heart, glyph_star,
                   glyph_shield, glyph_bolt, glyph_skull, glyph_gem)

SKIN_LIGHT = "#f3d3a8"
SKIN_TAN = "#d9a577"
SKIN_BROWN = "#a8734a"
FUR = "#b9773e"
PALE = "#f4f1e8"

# id: skin, hair, outfit, trim, headgear, weapon, disc; skins: (outfit, trim, disc).
HEROES = {
    "andor": dict(skin=SKIN_LIGHT, hair="#8a5a2b", outfit=ALLY, trim=GOLD, head="helm", weapon="sword",
                  disc="#3f6fc4", skins=[("#b33a3a", "#f2c14e", "#8c2f35")]),
    "arine": dict(skin=SKIN_LIGHT, hair="#e8d070", outfit="#f4f1e8", trim=GREEN, head="leaves", weapon="orb",
                  disc="#58b85a", skins=[]),
    "bloon": dict(skin=SKIN_TAN, hair="#e07a2e", outfit="#8d6a4a", trim=STEEL, head="goggles", weapon="balloon",
                  disc="#e0a23a", skins=[]),
    "cowboy": dict(skin=SKIN_TAN, hair="#7a4c26", outfit="#c8874a", trim="#e0454b", head="hat", weapon="gun",
                   disc="#b0703a", skins=[]),
    "dylan": dict(skin=SKIN_LIGHT, hair="#d8dde6", outfit="#3c3a54", trim="#8b6cf0", head="spikes", weapon="sword",
                  disc="#5a4c8c", skins=[("#1f5a5a", "#3fc6a0", "#2f7a70")]),
    "fariosArcher": dict(skin=SKIN_LIGHT, hair="#c9a04a", outfit="#3c9a4e", trim=WOOD, head="hood", weapon="bow",
                         disc="#2f7a46", skins=[]),
    "kamui": dict(skin=SKIN_LIGHT, hair="#2e2a36", outfit="#e8e2d4", trim="#c8323c", head="topknot",
                  weapon="katana", disc="#c8323c", skins=[("#2e2a36", "#f2c14e", "#3c3a44")]),
    "spiderman": dict(skin="#d8343c", hair="#d8343c", outfit="#2f5fb0", trim="#d8343c", head="mask", weapon="web",
                      disc="#2f5fb0", skins=[]),
    "stickmen": dict(skin=PALE, hair=PALE, outfit=PALE, trim="#e0454b", head="stick", weapon="stick",
                     disc="#7a8896", skins=[]),
    "wukong": dict(skin="#f0c89a", hair=FUR, outfit="#e0453a", trim=GOLD, head="monkey", weapon="staff",
                   disc="#f2a23a", skins=[("#3f7fd6", "#f4f1e8", "#3f6fc4")]),
}


# Wukong's second form: a dark-furred giant with bare fists.
GORILLA = dict(skin="#6b5a50", hair="#2e2622", outfit="#3d332e", trim=GOLD, head="monkey", weapon="none",
               disc="#5b4a40", skins=[])


def look(hero, form):
    out = dict(HEROES[hero])
    if form > 0:
        out["outfit"], out["trim"], out["disc"] = out["skins"][form - 1]
    return out


# --- the head, drawn round (cx, cy) with radius r -------------------------

def head(d, lk, cx, cy, r):
    kind = lk["head"]
    w = max(1.5, r * 0.1)
    if kind == "leaves":  # long hair falling behind
        d.path("M%g %g C%g %g %g %g %g %g Z" % (cx - r * 1.05, cy + r * 1.3, cx - r * 1.4, cy - r * 1.4,
                                              cx + r * 1.4, cy - r * 1.4, cx + r * 1.05, cy + r * 1.3), lk["hair"])
    if kind == "hood":
        d.circle(cx, cy - r * 0.05, r * 1.28, lk["outfit"])
    if kind == "monkey":
        for s in (-1, 1):
            d.circle(cx + s * r * 1.0, cy - r * 0.05, r * 0.36, FUR)
            d.circle(cx + s * r * 1.0, cy - r * 0.05, r * 0.18, "#f0c89a", line=w * 0.6)
        d.circle(cx, cy, r, FUR)
        d.path("M%g %g C%g %g %g %g %g %g C%g %g %g %g %g %g Z" % (
            cx - r * 0.78, cy + r * 0.1, cx - r * 0.8, cy - r * 0.7, cx, cy - r * 0.45, cx, cy - r * 0.2,
            cx, cy - r * 0.45, cx + r * 0.8, cy - r * 0.7, cx + r * 0.78, cy + r * 0.1), lk["skin"], line=0)
        d.ellipse(cx, cy + r * 0.45, r * 0.55, r * 0.4, lk["skin"], line=w * 0.7)
    elif kind == "stick":
        d.circle(cx, cy, r * 0.9, PALE)
    else:
        d.circle(cx, cy, r, lk["skin"])
    # Eyes: never red (red eyes belong to the enemies).
    if kind == "mask":
        for s in (-1, 1):
            d.path("M%g %g C%g %g %g %g %g %g Z" % (cx + s * r * 0.12, cy + r * 0.1, cx + s * r * 0.2, cy - r * 0.45,
                                                  cx + s * r * 0.75, cy - r * 0.4, cx + s * r * 0.7, cy + r * 0.1),
                   "#ffffff", line=w)
        for a in range(0, 360, 60):
            x2 = cx + math.cos(math.radians(a)) * r * 0.95
            y2 = cy + math.sin(math.radians(a)) * r * 0.95
            d.line(cx, cy, x2, y2, INK, w * 0.45, opacity=0.6)
        d.circle(cx, cy, r * 0.55, "none", line=w * 0.45, opacity=0.6)
    elif kind == "stick":
        d.circle(cx - r * 0.3, cy, r * 0.11, INK, line=0, flat=True)
        d.circle(cx + r * 0.3, cy, r * 0.11, INK, line=0, flat=True)
        d.path("M%g %g Q%g %g %g %g" % (cx - r * 0.3, cy + r * 0.35, cx, cy + r * 0.55, cx + r * 0.3, cy + r * 0.35),
               "none", line=w * 0.7)
    else:
        ey = cy + r * 0.08
        for s in (-1, 1):
            d.ellipse(cx + s * r * 0.34, ey, r * 0.11, r * 0.15, INK, line=0, flat=True)
            d.circle(cx + s * r * 0.34 - r * 0.04, ey - r * 0.05, r * 0.04, "#ffffff", line=0, flat=True)
        if kind != "monkey":
            d.path("M%g %g Q%g %g %g %g" % (cx - r * 0.2, cy + r * 0.48, cx, cy + r * 0.6, cx + r * 0.2, cy + r * 0.48),
                   "none", line=w * 0.6)
    # Hair and headgear over the face.
    if kind == "helm":
        d.path("M%g %g C%g %g %g %g %g %g L%g %g L%g %g Z" % (
            cx - r * 1.05, cy + r * 0.05, cx - r * 1.05, cy - r * 1.4, cx + r * 1.05, cy - r * 1.4, cx + r * 1.05,
            cy + r * 0.05, cx + r * 0.7, cy - r * 0.2, cx - r * 0.7, cy - r * 0.2), STEEL)
        d.rect(cx - r * 0.12, cy - r * 1.05, r * 0.24, r * 0.85, lk["trim"], line=w * 0.6)
        d.path("M%g %g C%g %g %g %g %g %g" % (cx, cy - r * 1.0, cx + r * 0.6, cy - r * 1.9, cx + r * 1.3,
                                            cy - r * 1.5, cx + r * 1.35, cy - r * 0.9), "none", line=r * 0.3,
               stroke=lk["outfit"])
    elif kind == "hood":
        d.path("M%g %g C%g %g %g %g %g %g C%g %g %g %g %g %g Z" % (
            cx - r * 1.05, cy + r * 0.2, cx - r * 1.1, cy - r * 1.5, cx + r * 1.1, cy - r * 1.5, cx + r * 1.05,
            cy + r * 0.2, cx + r * 0.6, cy - r * 0.6, cx - r * 0.6, cy - r * 0.6, cx - r * 1.05, cy + r * 0.2),
               lk["outfit"])
        d.path("M%g %g L%g %g L%g %g" % (cx - r * 0.45, cy - r * 0.45, cx, cy - r * 0.25, cx + r * 0.45,
                                       cy - r * 0.45), "none", line=w * 0.6, stroke=lk["hair"])
    elif kind == "hat":
        d.ellipse(cx, cy - r * 0.55, r * 1.6, r * 0.32, lk["hair"])
        d.path("M%g %g L%g %g C%g %g %g %g %g %g L%g %g Z" % (
            cx - r * 0.7, cy - r * 0.6, cx - r * 0.6, cy - r * 1.35, cx - r * 0.3, cy - r * 1.55, cx + r * 0.3,
            cy - r * 1.55, cx + r * 0.6, cy - r * 1.35, cx + r * 0.7, cy - r * 0.6), lk["hair"])
        d.rect(cx - r * 0.68, cy - r * 0.85, r * 1.36, r * 0.22, lk["trim"], line=w * 0.6)
        d.path("M%g %g L%g %g L%g %g Z" % (cx - r * 0.5, cy + r * 0.75, cx + r * 0.5, cy + r * 0.75, cx, cy + r * 1.2),
               lk["trim"], line=w * 0.7)
    elif kind == "spikes":
        spikes = [(cx - r * 1.0, cy - r * 0.1)]
        for i in range(6):
            t = i / 5.0
            spikes.append((cx - r * 1.2 + t * r * 2.4, cy - r * (1.5 if i % 2 == 0 else 0.9) - r * 0.15))
            spikes.append((cx - r * 0.9 + t * r * 1.8, cy - r * 0.7))
        spikes.append((cx + r * 1.0, cy - r * 0.1))
        d.poly(spikes, lk["hair"])
        d.path("M%g %g C%g %g %g %g %g %g" % (cx - r * 0.9, cy + r * 0.95, cx - r * 0.3, cy + r * 1.2, cx + r * 0.3,
                                            cy + r * 1.2, cx + r * 0.9, cy + r * 0.95), "none", line=r * 0.3,
               stroke=lk["trim"])
    elif kind == "topknot":
        d.path("M%g %g C%g %g %g %g %g %g Z" % (cx - r * 1.02, cy - r * 0.1, cx - r * 1.0, cy - r * 1.3, cx + r * 1.0,
                                              cy - r * 1.3, cx + r * 1.02, cy - r * 0.1), lk["hair"])
        d.ellipse(cx, cy - r * 1.25, r * 0.32, r * 0.26, lk["hair"])
        d.rect(cx - r * 1.02, cy - r * 0.6, r * 2.04, r * 0.26, lk["trim"], line=w * 0.6)
        d.path("M%g %g L%g %g L%g %g" % (cx + r * 0.95, cy - r * 0.5, cx + r * 1.5, cy - r * 0.2, cx + r * 1.3,
                                       cy + r * 0.2), "none", line=r * 0.14, stroke=lk["trim"])
    elif kind == "goggles":
        d.path("M%g %g C%g %g %g %g %g %g L%g %g L%g %g L%g %g Z" % (
            cx - r * 1.05, cy - r * 0.1, cx - r * 1.1, cy - r * 1.4, cx + r * 1.1, cy - r * 1.4, cx + r * 1.05,
            cy - r * 0.1, cx + r * 0.6, cy - r * 0.9, cx, cy - r * 0.7, cx - r * 0.6, cy - r * 0.9), lk["hair"])
        d.rect(cx - r * 1.0, cy - r * 0.72, r * 2.0, r * 0.16, "#5b4a3a", line=w * 0.5)
        for s in (-1, 1):
            d.circle(cx + s * r * 0.42, cy - r * 0.64, r * 0.3, lk["trim"], line=w * 0.7)
            d.circle(cx + s * r * 0.42, cy - r * 0.64, r * 0.18, "#9fe0ff", line=w * 0.4)
    elif kind == "leaves":
        d.path("M%g %g C%g %g %g %g %g %g C%g %g %g %g %g %g Z" % (
            cx - r * 1.02, cy + r * 0.1, cx - r * 1.1, cy - r * 1.35, cx + r * 1.1, cy - r * 1.35, cx + r * 1.02,
            cy + r * 0.1, cx + r * 0.5, cy - r * 0.75, cx - r * 0.5, cy - r * 0.75, cx - r * 1.02, cy + r * 0.1),
               lk["hair"])
        for i in range(5):
            x = cx - r * 0.8 + i * r * 0.4
            y = cy - r * (0.72 + 0.12 * (2 - abs(i - 2)))
            d.ellipse(x, y, r * 0.2, r * 0.12, lk["trim"], line=w * 0.5)
    elif kind == "monkey":
        d.path("M%g %g L%g %g L%g %g" % (cx - r * 0.6, cy - r * 0.9, cx, cy - r * 1.2, cx + r * 0.6, cy - r * 0.9),
               "none", line=r * 0.22, stroke=GOLD)
        d.circle(cx, cy - r * 1.18, r * 0.14, LIFE, line=w * 0.5)
    elif kind == "stick":
        d.rect(cx - r * 0.9, cy - r * 0.5, r * 1.8, r * 0.22, lk["trim"], line=w * 0.5)
        d.path("M%g %g L%g %g M%g %g L%g %g" % (cx + r * 0.85, cy - r * 0.4, cx + r * 1.55, cy - r * 0.6,
                                              cx + r * 0.85, cy - r * 0.4, cx + r * 1.45, cy - r * 0.05),
               "none", line=r * 0.14, stroke=lk["trim"])


# --- weapons, drawn from a hand at (x, y) --------------------------------

def weapon(d, lk, x, y, s):
    kind = lk["weapon"]
    if kind == "sword":
        d.rect(x - 2.5 * s, y - 34 * s, 5 * s, 30 * s, STEEL, line=2 * s)
        d.rect(x - 8 * s, y - 5 * s, 16 * s, 4 * s, lk["trim"], line=2 * s)
        d.rect(x - 2 * s, y - 1 * s, 4 * s, 8 * s, WOOD, line=1.5 * s)
    elif kind == "katana":
        d.path("M%g %g C%g %g %g %g %g %g" % (x, y - 2 * s, x + 4 * s, y - 18 * s, x + 10 * s, y - 30 * s,
                                            x + 16 * s, y - 38 * s), "none", line=4.5 * s, stroke=STEEL)
        d.ellipse(x, y, 5 * s, 2.5 * s, GOLD, line=1.5 * s)
        d.rect(x - 1.8 * s, y, 3.6 * s, 9 * s, lk["trim"], line=1.5 * s)
    elif kind == "bow":
        d.path("M%g %g C%g %g %g %g %g %g" % (x - 2 * s, y - 26 * s, x + 14 * s, y - 14 * s, x + 14 * s, y + 14 * s,
                                            x - 2 * s, y + 26 * s), "none", line=4 * s, stroke=WOOD)
        d.line(x - 2 * s, y - 26 * s, x - 2 * s, y + 26 * s, PALE, 1.2 * s)
        d.line(x - 12 * s, y, x + 16 * s, y, WOOD, 2 * s)
        d.poly([(x + 20 * s, y), (x + 14 * s, y - 3 * s), (x + 14 * s, y + 3 * s)], STEEL, line=1.2 * s)
    elif kind == "gun":
        d.rect(x - 2 * s, y - 4 * s, 18 * s, 6 * s, "#5b5f66", line=2 * s, r=1.5 * s)
        d.rect(x - 4 * s, y - 2 * s, 6 * s, 10 * s, WOOD, line=2 * s, r=1.5 * s)
    elif kind == "orb":
        d.line(x, y - 30 * s, x, y + 22 * s, WOOD, 4 * s)
        d.circle(x, y - 34 * s, 12 * s, d.glow("#d9b8ff", 0.9), line=0)
        d.circle(x, y - 34 * s, 7 * s, CRYSTAL, line=2 * s)
        for sx in (-1, 1):
            d.ellipse(x + sx * 6 * s, y - 27 * s, 5 * s, 2.5 * s, GREEN, line=1.5 * s)
    elif kind == "balloon":
        d.line(x, y, x + 8 * s, y - 34 * s, INK, 1.2 * s)
        d.ellipse(x + 8 * s, y - 48 * s, 13 * s, 15 * s, "#e0a23a", line=2 * s)
        d.path("M%g %g C%g %g %g %g %g %g" % (x - 5 * s, y - 48 * s, x + 2 * s, y - 60 * s, x + 14 * s, y - 60 * s,
                                            x + 21 * s, y - 48 * s), "none", line=1.5 * s,
               stroke=darken("#e0a23a", 0.3))
        d.rect(x - 3 * s, y - 4 * s, 6 * s, 12 * s, STEEL, line=1.5 * s)
    elif kind == "web":
        for a in range(0, 360, 45):
            d.line(x, y, x + math.cos(math.radians(a)) * 12 * s, y + math.sin(math.radians(a)) * 12 * s, PALE,
                   1.2 * s)
        d.circle(x, y, 6 * s, "none", line=1.2 * s, stroke=PALE)
        d.circle(x, y, 11 * s, "none", line=1.2 * s, stroke=PALE)
    elif kind == "stick":
        d.line(x - 4 * s, y + 10 * s, x + 10 * s, y - 28 * s, WOOD, 4 * s)
    elif kind == "staff":
        d.line(x - 6 * s, y + 26 * s, x + 6 * s, y - 34 * s, GOLD, 5 * s)
        for t in (0.0, 1.0):
            yy = y + 26 * s - t * 60 * s
            d.rect(x - 6 * s + t * 12 * s - 3.5 * s, yy - 3 * s, 7 * s, 6 * s, LIFE, line=1.5 * s)


# --- the full figure, in a 100 x 125 box ----------------------------------

def figure(d, lk, x, y, s):
    """Draws the hero standing in a 100 x 125 box with its top-left at (x, y), scaled by s."""
    d.group("translate(%g %g) scale(%g)" % (x, y, s))
    d.ellipse(50, 118, 28, 6, "#000000", line=0, flat=True, opacity=0.25)
    stick = lk["head"] == "stick"
    if stick:
        # A small fighter of strokes: a pale body of thick lines.
        for p in ([(50, 70), (38, 114)], [(50, 70), (62, 114)], [(50, 44), (50, 72)], [(50, 52), (30, 66)],
                  [(50, 52), (70, 62)]):
            d.polyline(p, INK, 9)
            d.polyline(p, PALE, 4.5)
        weapon(d, lk, 72, 62, 1.0)
        head(d, lk, 50, 30, 17)
        d.end()
        return
    trousers = darken(lk["outfit"], 0.35) if lk["head"] != "mask" else lk["trim"]
    d.rect(36, 82, 12, 30, trousers, r=4)
    d.rect(52, 82, 12, 30, trousers, r=4)
    d.rect(33, 106, 16, 9, "#5b4030", r=3)
    d.rect(51, 106, 16, 9, "#5b4030", r=3)
    if lk["head"] in ("helm", "spikes", "topknot"):  # a cape behind
        d.path("M32 50 L68 50 L76 100 L24 100 Z", darken(lk["trim"] if lk["head"] == "helm" else lk["outfit"], 0.2))
    d.path("M30 50 C30 44 70 44 70 50 L66 88 L34 88 Z", lk["outfit"])
    d.rect(33, 76, 34, 6, lk["trim"], line=2)
    if lk["head"] == "helm":
        d.path("M34 50 L66 50 L64 70 L36 70 Z", STEEL, line=2)
        glyph_shield(d, lk["outfit"], 24, 72, 0.75)
    if lk["head"] == "mask":
        d.path("M50 52 L42 60 M50 52 L58 60 M50 52 L50 66", "none", line=2)
        d.ellipse(50, 58, 5, 6, INK, line=0, flat=True)
    d.rect(22, 52, 10, 26, lk["outfit"], r=5)
    d.rect(68, 52, 10, 26, lk["outfit"], r=5)
    d.circle(27, 80, 5, lk["skin"] if lk["head"] != "monkey" else FUR, line=2)
    d.circle(73, 80, 5, lk["skin"] if lk["head"] != "monkey" else FUR, line=2)
    head(d, lk, 50, 30, 17)
    if lk["head"] == "monkey":
        d.path("M66 100 C90 104 92 80 80 74", "none", line=4, stroke=FUR)
    weapon(d, lk, 74, 78, 1.0)
    d.end()


def body(lk, w, h):
    d = Doc(w, h)
    figure(d, lk, (w - 100 * h / 125.0) / 2.0, 0, h / 125.0)
    return d


def portrait(lk, size=64):
    """Head and shoulders on the hero's disc."""
    d = Doc(size, size)
    k = size / 64.0
    d.group("scale(%g)" % k)
    d.circle(32, 32, 29, lk["disc"])
    d.circle(32, 32, 24, lighten(lk["disc"], 0.18), line=0, flat=True, opacity=0.6)
    if lk["head"] == "stick":
        d.polyline([(32, 44), (32, 60)], INK, 7)
        d.polyline([(32, 44), (32, 60)], PALE, 3)
    else:
        d.path("M12 60 C12 46 22 42 32 42 C42 42 52 46 52 60 Z", lk["outfit"])
        d.rect(24, 50, 16, 3, lk["trim"], line=1.5)
    head(d, lk, 32, 30, 13)
    d.circle(32, 32, 29, "none", line=3)
    d.end()
    return d


def large(lk):
    """The hero board's picture: the figure on its disc with a glow."""
    d = Doc(200, 240)
    d.circle(100, 110, 92, d.glow(lighten(lk["disc"], 0.3), 0.8), line=0)
    d.ellipse(100, 226, 70, 10, "#000000", line=0, flat=True, opacity=0.2)
    figure(d, lk, 10, 10, 1.8)
    return d


# --- skill icons: a glyph on the hero's medallion -------------------------

def g_sword(d, c=STEEL):
    d.group("rotate(45 32 32)")
    d.rect(29, 8, 6, 34, c, line=2.5)
    d.rect(22, 40, 20, 5, GOLD, line=2.5)
    d.rect(29.5, 45, 5, 10, WOOD, line=2)
    d.end()


def g_whirl(d):
    d.path("M32 14 C46 14 52 26 46 34 M50 32 C50 46 38 52 30 46 M32 50 C18 50 12 38 18 30 M14 32 C14 18 26 12 34 18",
           "none", line=5, stroke=PALE)
    d.circle(32, 32, 5, STEEL, line=2)


def g_slash(d):
    d.path("M14 48 C26 44 40 30 50 14 C44 32 32 46 14 48 Z", PALE)


def g_orb(d, c=CRYSTAL):
    d.circle(32, 32, 16, d.glow("#ffffff", 0.9), line=0)
    d.circle(32, 32, 11, c)
    d.path("M24 30 C28 24 36 24 38 30 C36 36 28 36 30 30", "none", line=2, stroke=PALE)


def g_rings(d):
    for r in (8, 14, 20):
        d.circle(32, 32, r, "none", line=3, stroke=PALE)


def g_rocket(d):
    d.group("rotate(35 32 32)")
    d.path("M32 10 C38 16 38 30 38 42 L26 42 C26 30 26 16 32 10 Z", STEEL)
    d.poly([(26, 36), (20, 48), (26, 44)], LIFE, line=2)
    d.poly([(38, 36), (44, 48), (38, 44)], LIFE, line=2)
    d.poly([(28, 44), (32, 56), (36, 44)], GOLD, line=2)
    d.end()


def g_eye(d):
    d.path("M10 32 C20 18 44 18 54 32 C44 46 20 46 10 32 Z", PALE)
    d.circle(32, 32, 8, "#5aa7e6", line=2)
    d.circle(32, 32, 3, INK, line=0, flat=True)


def g_blast(d):
    d.poly(star_points(32, 32, 24, 11, 8), "#ff9a3a")
    d.poly(star_points(32, 32, 12, 6, 8), GOLD, line=2)


def g_bounce(d):
    d.path("M10 48 Q20 14 30 48 Q40 22 50 48", "none", line=3, stroke=PALE)
    d.circle(50, 46, 6, STEEL, line=2)


def g_bullets(d, n=3):
    for i in range(n):
        y = 20 + i * 12
        d.rect(16, y, 24, 8, GOLD, r=4, line=2)
        d.line(44, y + 4, 52, y + 4, PALE, 2.5)


def g_spread(d):
    for a in (-30, 0, 30):
        d.group("rotate(%d 16 32)" % a)
        d.rect(22, 29, 18, 6, GOLD, r=3, line=2)
        d.end()


def g_dog(d):
    d.ellipse(32, 36, 15, 13, "#c8874a")
    d.ellipse(19, 28, 5, 10, "#7a4c26", line=2)
    d.ellipse(45, 28, 5, 10, "#7a4c26", line=2)
    d.circle(27, 33, 2.2, INK, line=0, flat=True)
    d.circle(37, 33, 2.2, INK, line=0, flat=True)
    d.ellipse(32, 40, 4, 3, INK, line=0, flat=True)


def g_stun(d):
    for a in range(0, 360, 120):
        x = 32 + math.cos(math.radians(a - 90)) * 14
        y = 34 + math.sin(math.radians(a - 90)) * 8
        d.poly(star_points(x, y, 8, 3.5), GOLD, line=2)
    d.ellipse(32, 34, 18, 8, "none", line=2, stroke=PALE)


def g_hammer(d):
    d.group("rotate(-30 32 32)")
    d.rect(29, 24, 6, 32, WOOD, line=2.5)
    d.rect(18, 12, 28, 14, STEEL, r=3)
    d.end()


def g_bolt_arrow(d):
    glyph_bolt(d, "#ffe14a", 32, 32, 0.9)


def g_skull(d):
    glyph_skull(d, 32, 30, 1.1)


def g_arrows(d, n=3):
    for i in range(n):
        x = 18 + i * 12
        d.line(x, 50, x + 10, 14, WOOD, 3)
        d.poly([(x + 11, 10), (x + 6, 18), (x + 13, 19)], STEEL, line=1.5)


def g_pierce(d):
    d.line(8, 40, 54, 24, WOOD, 3.5)
    d.poly([(58, 22), (48, 21), (51, 30)], STEEL, line=2)
    for x in (24, 36):
        d.rect(x - 3, 20, 6, 26, "#7a6a96", r=2, line=2)


def g_drop(d):
    d.path("M32 12 C40 26 46 32 46 40 C46 48 40 54 32 54 C24 54 18 48 18 40 C18 32 24 26 32 12 Z", LIFE)


def g_root(d):
    d.path("M32 14 L32 50 M32 50 L18 56 M32 50 L46 56 M32 36 L20 28 M32 30 L44 22", "none", line=7, stroke=WOOD)
    d.path("M32 14 L32 50 M32 50 L18 56 M32 50 L46 56 M32 36 L20 28 M32 30 L44 22", "none", line=3,
           stroke=lighten(WOOD, 0.3))


def g_leaf(d, c=GREEN):
    d.path("M14 50 C14 26 30 14 52 12 C50 34 38 50 14 50 Z", c)
    d.path("M16 48 L44 20", "none", line=2)


def g_grove(d):
    d.circle(32, 36, 20, "none", line=3, stroke=GREEN)
    glyph_heart(d, 32, 32, 0.7)


def g_clove(d):
    for a in (0, 120, 240):
        d.group("rotate(%d 32 32)" % a)
        d.path("M32 10 L38 26 L32 32 L26 26 Z", STEEL)
        d.end()
    d.circle(32, 32, 4, INK, line=0, flat=True)


def g_web(d):
    for a in range(0, 360, 45):
        d.line(32, 32, 32 + math.cos(math.radians(a)) * 22, 32 + math.sin(math.radians(a)) * 22, PALE, 2.5)
    for r in (8, 15, 22):
        d.poly(regular(32, 32, r, 8, -90 + 22.5), "none", line=2, stroke=PALE)


def g_dark(d):
    d.path("M40 12 C24 14 16 26 18 38 C20 50 34 56 46 50 C34 48 28 38 30 28 C32 20 36 16 40 12 Z", "#3c3a54")
    d.poly(star_points(44, 24, 6, 2.5), PALE, line=1.5)


def g_snare(d):
    d.circle(32, 34, 16, "none", line=3, stroke=PALE)
    d.path("M16 34 L48 34 M32 18 L32 50 M21 23 L43 45 M43 23 L21 45", "none", line=2, stroke=PALE)
    d.circle(32, 34, 6, "#7a6a96", line=2)


def g_dash(d):
    for i, y in enumerate((22, 32, 42)):
        d.line(12 + i * 4, y, 34 + i * 4, y, PALE, 3.5, opacity=0.8)
    d.poly([(36, 16), (54, 32), (36, 48)], "#3c3a54")


def g_companion(d):
    for x, s in ((24, 1.0), (42, 0.8)):
        d.circle(x, 22, 7 * s, PALE)
        d.polyline([(x, 30), (x, 44)], INK, 6 * s)
        d.polyline([(x, 30), (x, 44)], PALE, 3 * s)


def g_copies(d):
    for x, o in ((20, 0.4), (32, 0.7), (44, 1.0)):
        d.circle(x, 24, 7, "#3c3a54", opacity=o)
        d.rect(x - 4, 31, 8, 18, "#3c3a54", r=3, opacity=o)


def g_gorilla(d):
    d.circle(32, 34, 20, "#5b4a3a")
    d.ellipse(32, 40, 12, 9, "#a88a6a", line=2)
    d.circle(25, 30, 2.5, INK, line=0, flat=True)
    d.circle(39, 30, 2.5, INK, line=0, flat=True)
    d.path("M20 22 L44 22", "none", line=3)


def g_fist(d):
    d.rect(18, 20, 28, 24, "#f0c89a", r=8)
    for x in (25, 32, 39):
        d.line(x, 21, x, 32, INK, 2)
    d.rect(26, 42, 14, 10, "#e0453a", r=2, line=2.5)


def g_quake(d):
    d.path("M8 46 L20 46 L26 36 L32 48 L38 34 L44 46 L56 46", "none", line=4, stroke=PALE)
    d.poly([(18, 30), (24, 18), (30, 30)], "#b8b1a3", line=2)
    d.poly([(36, 28), (42, 14), (48, 28)], "#b8b1a3", line=2)


def g_monkeys(d):
    for x in (22, 42):
        d.circle(x, 32, 10, FUR)
        d.ellipse(x, 35, 6, 5, "#f0c89a", line=1.5)
        d.circle(x - 3, 30, 1.5, INK, line=0, flat=True)
        d.circle(x + 3, 30, 1.5, INK, line=0, flat=True)


def g_oath(d):
    glyph_shield(d, ALLY, 32, 32, 0.8)
    d.rect(44, 10, 6, 16, GREEN, line=2)
    d.rect(39, 15, 16, 6, GREEN, line=2)


def g_charge(d):
    g_sword(d)
    d.path("M10 20 L22 20 M8 30 L18 30 M10 40 L20 40", "none", line=3, stroke=PALE)


def g_return(d):
    d.path("M44 18 A16 16 0 1 0 48 34", "none", line=5, stroke=PALE)
    d.poly([(40, 12), (50, 18), (42, 26)], PALE, line=2)
    d.circle(32, 32, 4, PALE, line=2)


def g_gun(d):
    d.rect(14, 22, 32, 10, "#5b5f66", r=2)
    d.rect(16, 30, 10, 18, WOOD, r=3)
    d.circle(36, 34, 5, "#6d727a", line=2)


def g_bow(d):
    d.path("M22 12 C44 20 44 44 22 52", "none", line=5, stroke=WOOD)
    d.line(22, 12, 22, 52, PALE, 1.5)
    d.line(14, 32, 50, 32, WOOD, 2.5)
    d.poly([(54, 32), (46, 28), (46, 36)], STEEL, line=1.5)


def g_staff(d):
    d.line(16, 50, 48, 14, GOLD, 6)
    d.rect(12, 46, 9, 8, LIFE, line=2)
    d.rect(44, 10, 9, 8, LIFE, line=2)


def g_balloon(d):
    d.ellipse(32, 26, 15, 17, "#e0a23a")
    d.line(32, 43, 32, 54, INK, 2)
    d.rect(26, 50, 12, 6, WOOD, line=2)


def g_stick(d):
    d.line(18, 50, 46, 14, WOOD, 6)
    d.circle(46, 14, 3, WOOD, line=1.5)


SKILLS = {
    "andor": dict(basic=g_sword, main=g_charge, intrinsic1=g_oath, intrinsic2=g_whirl, intrinsic3=g_slash),
    "arine": dict(basic=g_orb, main=lambda d: (g_orb(d, "#d9b8ff"), g_eye(d)), intrinsic1=g_rings,
                  intrinsic2=lambda d: (g_orb(d), glyph_bolt(d, "#ffe14a", 42, 24, 0.45)), intrinsic3=g_return),
    "bloon": dict(basic=g_balloon, main=g_rocket, intrinsic1=g_eye, intrinsic2=g_blast, intrinsic3=g_bounce),
    "cowboy": dict(basic=g_gun, main=g_bullets, intrinsic1=g_bounce, intrinsic2=g_spread, intrinsic3=g_dog),
    "dylan": dict(basic=lambda d: g_sword(d, "#d8dde6"), main=g_stun, intrinsic1=g_hammer, intrinsic2=g_bolt_arrow,
                  intrinsic3=g_skull),
    "fariosArcher": dict(basic=g_bow, main=lambda d: (g_arrows(d, 2), g_snare(d)), intrinsic1=g_arrows,
                         intrinsic2=g_pierce, intrinsic3=g_drop),
    "kamui": dict(basic=lambda d: g_sword(d, "#e8ecf0"), main=g_root, intrinsic1=g_leaf, intrinsic2=g_grove,
                  intrinsic3=g_clove),
    "spiderman": dict(basic=g_web, main=lambda d: (g_web(d), d.circle(32, 32, 9, PALE)), intrinsic1=g_dark,
                      intrinsic2=g_snare, intrinsic3=g_skull),
    "stickmen": dict(basic=g_stick, main=g_dash, intrinsic1=g_companion, intrinsic2=g_fist, intrinsic3=g_copies),
    "wukong": dict(basic=g_staff, main=g_gorilla, intrinsic1=g_fist, intrinsic2=g_quake, intrinsic3=g_monkeys),
}


def skill_icon(lk, draw):
    d = icon()
    medallion(d, lk["disc"])
    d.group("translate(32 32) scale(0.78) translate(-32 -32)")
    draw(d)
    d.end()
    return d


def make_heroes(forms):
    """forms: hero id -> number of forms (the base and its skins) the pack names."""
    out = {"hero_andor": body(look("andor", 0), 80, 100)}
    for hero in ("arine", "bloon", "cowboy"):
        out["hero_" + hero] = body(look(hero, 0), 80, 100)
    out["companion_cowboy_dog"] = cowboy_dog()
    out["pet_stickmen_raven"] = stickmen_raven()
    out["hero_dylan"] = body(look("dylan", 0), 80, 100)
    out["hero_dylan_skin1"] = body(look("dylan", 1), 80, 100)
    out["hero_kamui"] = body(look("kamui", 0), 80, 100)
    out["hero_kamui_skin1"] = body(look("kamui", 1), 80, 100)
    out["hero_wukong"] = body(look("wukong", 0), 80, 100)
    out["hero_wukong_skin1"] = body(look("wukong", 1), 80, 100)
    out["hero_wukong_gorilla"] = body(GORILLA, 110, 130)
    out["hero_spiderman"] = body(look("spiderman", 0), 80, 100)
    out["hero_stickmen"] = body(look("stickmen", 0), 80, 100)
    out["hero_fariosArcher"] = body(look("fariosArcher", 0), 80, 100)
    out["hero_fariosArcher_bear"] = farios_bear()
    for hero, n in forms.items():
        for form in range(n):
            lk = look(hero, form)
            out["hero_%s_avatar%d" % (hero, form)] = portrait(lk)
            out["hero_%s_large%d" % (hero, form)] = large(lk)
        for skill, draw in SKILLS[hero].items():
            out["hero_%s_%s" % (hero, skill)] = skill_icon(look(hero, 0), draw)
    return out


# --- pets ------------------------------------------------------------------

def pet_face(d, cx, cy, r, mouth=True):
    for s in (-1, 1):
        d.ellipse(cx + s * r * 0.35, cy, r * 0.13, r * 0.18, INK, line=0, flat=True)
        d.circle(cx + s * r * 0.35 - r * 0.04, cy - r * 0.06, r * 0.05, "#ffffff", line=0, flat=True)
    if mouth:
        d.path("M%g %g Q%g %g %g %g" % (cx - r * 0.18, cy + r * 0.35, cx, cy + r * 0.5, cx + r * 0.18, cy + r * 0.35),
               "none", line=2)


def pet(kind):
    d = Doc(160, 160)
    d.circle(80, 80, 76, d.glow("#fff6d8", 0.7), line=0)
    d.ellipse(80, 146, 40, 8, "#000000", line=0, flat=True, opacity=0.22)
    if kind == "angel":
        for s in (-1, 1):
            xs = [80 + s * v for v in (20, 50, 66, 70, 64, 44, 22)]
            d.path("M%g 80 C%g 50 %g 40 %g 60 C%g 76 %g 92 %g 96 Z" % tuple(xs), "#ffffff")
        d.circle(80, 92, 32, "#fbe6c8")
        d.ellipse(80, 46, 22, 7, "none", line=5, stroke=GOLD)
        pet_face(d, 80, 90, 32)
    elif kind == "bats":
        for cx, cy, k in ((58, 70, 0.8), (100, 96, 1.0)):
            for s in (-1, 1):
                d.path("M%g %g L%g %g L%g %g L%g %g L%g %g Z" % (cx, cy, cx + s * 40 * k, cy - 16 * k, cx + s * 34 * k,
                                                               cy + 4 * k, cx + s * 26 * k, cy - 2 * k, cx + s * 16 * k,
                                                               cy + 12 * k), "#5a4c7a")
            d.circle(cx, cy, 16 * k, "#6b5c8c")
            d.poly([(cx - 12 * k, cy - 10 * k), (cx - 8 * k, cy - 24 * k), (cx - 3 * k, cy - 13 * k)], "#6b5c8c",
                   line=2)
            d.poly([(cx + 12 * k, cy - 10 * k), (cx + 8 * k, cy - 24 * k), (cx + 3 * k, cy - 13 * k)], "#6b5c8c",
                   line=2)
            for s in (-1, 1):
                d.circle(cx + s * 5 * k, cy - 2 * k, 3 * k, "#f2e27a", line=0, flat=True)
    elif kind == "boxer":
        d.ellipse(80, 100, 36, 34, "#c8874a")
        d.ellipse(80, 108, 20, 16, "#f0d2a8", line=2)
        for s in (-1, 1):
            d.ellipse(80 + s * 30, 66, 10, 14, "#7a4c26")
            d.circle(80 + s * 44, 116, 15, LIFE)
        pet_face(d, 80, 94, 30, mouth=False)
        d.ellipse(80, 104, 6, 4, INK, line=0, flat=True)
    elif kind == "buddy":
        d.ellipse(80, 104, 38, 32, "#e8c070")
        for s in (-1, 1):
            d.path("M%g 84 C%g 60 %g 70 %g 110 Z" % (80 + s * 28, 80 + s * 46, 80 + s * 52, 80 + s * 42), "#a86f3c")
        pet_face(d, 80, 98, 30)
        d.ellipse(80, 108, 6, 4, INK, line=0, flat=True)
        d.rect(60, 126, 40, 7, LIFE, r=3, line=2)
        d.circle(80, 134, 5, GOLD, line=2)
    elif kind == "bunny":
        for s in (-1, 1):
            d.ellipse(80 + s * 15, 50, 9, 28, "#f4f1e8")
            d.ellipse(80 + s * 15, 52, 4, 20, "#f0a8b8", line=0)
        d.circle(80, 102, 34, "#f4f1e8")
        pet_face(d, 80, 98, 30)
        d.ellipse(80, 108, 4, 3, "#f0a8b8", line=1.5)
    elif kind == "ducky":
        d.ellipse(86, 112, 40, 26, "#f2d24e")
        d.circle(70, 76, 24, "#f2d24e")
        d.ellipse(46, 82, 14, 7, "#f28a2e")
        d.ellipse(70, 72, 4, 5, INK, line=0, flat=True)
        d.path("M96 104 C110 96 120 106 112 116", "none", line=2.5)
    elif kind == "flame":
        d.path("M80 20 C96 44 120 60 116 96 C114 124 98 140 80 140 C62 140 46 124 44 96 C42 74 56 60 62 44 "
               "C66 60 72 64 76 60 C72 46 74 32 80 20 Z", "#ff8a2e")
        d.path("M80 70 C90 84 100 96 98 112 C96 126 88 132 80 132 C72 132 62 126 62 112 C62 98 72 86 80 70 Z",
               GOLD, line=2)
        pet_face(d, 80, 108, 22)
    elif kind == "frozen":
        d.poly(regular(80, 96, 42, 6, -90), "#bfe6ff")
        for a in (-30, 30, 90, 150, 210, 270):
            x = 80 + math.cos(math.radians(a)) * 46
            y = 96 + math.sin(math.radians(a)) * 46
            d.poly([(x, y), (x + math.cos(math.radians(a)) * 14 - 5, y + math.sin(math.radians(a)) * 14),
                    (x + math.cos(math.radians(a)) * 14 + 5, y + math.sin(math.radians(a)) * 14)], "#e9f7ff", line=2)
        pet_face(d, 80, 94, 30)
    elif kind == "gobest":
        d.ellipse(80, 104, 34, 32, "#58b85a")
        for s in (-1, 1):
            d.poly([(80 + s * 26, 86), (80 + s * 56, 70), (80 + s * 34, 100)], "#58b85a")
        pet_face(d, 80, 98, 30)
        d.poly([(72, 112), (76, 118), (80, 112), (84, 118), (88, 112)], "#ffffff", line=1.5)
        d.rect(62, 66, 36, 8, GOLD, line=2)
    elif kind == "servant":
        d.path("M50 140 L58 80 L102 80 L110 140 Z", "#3c3a44")
        d.path("M74 80 L80 112 L86 80 Z", "#ffffff", line=2)
        d.circle(80, 64, 24, SKIN_LIGHT)
        d.path("M56 60 C56 34 104 34 104 60 C96 48 64 48 56 60 Z", "#8d8577")
        pet_face(d, 80, 66, 24)
        d.path("M72 86 L80 92 L88 86", "none", line=3, stroke=LIFE)
        d.ellipse(118, 112, 18, 5, STEEL)
        d.path("M104 112 C104 96 132 96 132 112 Z", STEEL)
    elif kind == "shaker":
        d.ellipse(80, 104, 36, 30, "#b8b1a3")
        for s in (-1, 1):
            d.path("M%g 84 L%g 60 L%g 80" % (80 + s * 20, 80 + s * 28, 80 + s * 34), "none", line=3)
            d.path("M%g 120 q%g -8 0 -16" % (80 + s * 44, s * 8), "none", line=3, stroke=PALE)
        d.path("M54 100 L64 96 L70 104 L80 96 L90 104 L96 96 L106 100", "none", line=2, stroke="#5e7a78")
        pet_face(d, 80, 100, 28)
    return d


PETS = ("angel", "bats", "boxer", "buddy", "bunny", "ducky", "flame", "frozen", "gobest", "servant", "shaker")


def cowboy_dog():
    """Cowboy's companion: a brown hound with a red neckerchief."""
    d = Doc(160, 160)
    d.ellipse(80, 146, 40, 8, "#000000", line=0, flat=True, opacity=0.22)
    d.ellipse(86, 106, 40, 26, "#a8703c")
    for x in (60, 104):
        d.rect(x - 6, 118, 12, 26, "#a8703c", r=4, line=2)
    d.path("M124 96 C140 84 144 74 140 66", "none", line=5, stroke="#a8703c")
    d.circle(56, 78, 24, "#b98048")
    d.ellipse(40, 88, 12, 8, "#e8c9a0", line=2)
    d.ellipse(32, 86, 4, 3, INK, line=0, flat=True)
    d.ellipse(68, 66, 8, 18, "#6e4424")
    d.ellipse(52, 72, 3, 4, INK, line=0, flat=True)
    d.poly([(60, 98), (84, 96), (72, 114)], "#e0454b", line=2)
    return d


def farios_bear():
    """FariosArcher's bear form: a brown bear on all fours, facing right, with
    the hooded archer riding on its back, his bow raised."""
    d = Doc(132, 140)
    d.group("translate(0 14)")
    d.ellipse(64, 118, 52, 7, "#000000", line=0, flat=True, opacity=0.25)
    fur, dark = "#8a5a34", "#6a4226"
    for x in (30, 50, 82, 100):  # legs, the far pair darker
        d.rect(x - 8, 88, 16, 28, dark if x in (50, 100) else fur, r=5)
        d.rect(x - 9, 110, 18, 7, "#4a2e1a", r=3, line=1.5)
    d.ellipse(62, 78, 46, 26, fur)
    d.circle(22, 70, 6, fur, line=2)  # tail
    d.path("M44 62 C56 54 76 54 86 62", "none", line=3, stroke=lighten(fur, 0.2))
    # The head, out in front, with its round ears and muzzle.
    d.circle(104, 66, 8, fur)
    d.circle(104, 66, 4, "#c89a6a", line=1.5)
    d.circle(112, 76, 17, fur)
    d.ellipse(124, 82, 9, 7, "#c89a6a", line=2)
    d.ellipse(130, 80, 3.5, 3, INK, line=0, flat=True)
    d.ellipse(113, 72, 2.6, 3.4, INK, line=0, flat=True)
    d.circle(112.2, 71, 0.9, "#ffffff", line=0, flat=True)
    # A saddle cloth in the archer's colours, and the rider on it.
    lk = HEROES["fariosArcher"]
    d.path("M44 56 L80 56 L84 74 L40 74 Z", lk["outfit"])
    d.rect(42, 70, 44, 5, lk["trim"], line=2)
    d.end()
    figure(d, lk, 38, 8, 0.58)
    return d


def stickmen_raven():
    """Stickmen's companion: a black raven, wings half open, a yellow beak."""
    d = Doc(160, 160)
    d.ellipse(80, 146, 30, 7, "#000000", line=0, flat=True, opacity=0.22)
    d.poly([(58, 96), (22, 70), (30, 104), (62, 112)], "#2b2d3a", line=2)
    d.poly([(102, 96), (138, 70), (130, 104), (98, 112)], "#2b2d3a", line=2)
    d.ellipse(80, 104, 26, 30, "#363949")
    d.poly([(70, 130), (80, 146), (90, 130)], "#2b2d3a", line=2)
    d.circle(80, 66, 20, "#363949")
    d.poly([(94, 62), (116, 68), (94, 74)], "#f2c14e", line=2)
    d.circle(86, 60, 5, "#f6f3ea", line=0, flat=True)
    d.circle(87, 60, 2.5, INK, line=0, flat=True)
    for x in (72, 88):
        d.rect(x - 2, 132, 4, 12, "#f2c14e", r=1, line=1)
    return d


def make_pets():
    return {"pet_%s_large" % p: pet(p) for p in PETS}


def make_gift_portraits(gifts):
    """The reward cells draw a hero or a pet gift by its preview template's name."""
    out = {}
    for gift in gifts:
        name = gift.get("prefabs") or ""
        if name.startswith("GiftHero_") and name[9:] in HEROES:
            out[name] = portrait(look(name[9:], 0))
        elif name.startswith("GiftPet_") and name[8:] in PETS:
            d = icon()
            d.fit(pet(name[8:]), 32, 32, 60)
            out[name] = d
    return out


# --- the player avatars ------------------------------------------------------

AVATAR_COLOURS = ("#3f7fd6", "#e0454b", "#58b85a", "#f2c14e", "#8b6cf0", "#3fc6a0", "#e07a2e", "#d05a9a")
AVATAR_SHAPES = ("disc", "shield", "hexagon", "diamond")


def avatar_frame(d, shape, colour):
    if shape == "disc":
        d.circle(32, 32, 28, colour)
    elif shape == "shield":
        d.path("M32 4 L56 12 C56 36 48 52 32 60 C16 52 8 36 8 12 Z", colour)
    elif shape == "hexagon":
        d.poly(regular(32, 32, 29, 6, -90), colour)
    else:
        d.poly([(32, 3), (61, 32), (32, 61), (3, 32)], colour)


def e_crown(d, c):
    d.poly([(16, 42), (14, 22), (24, 32), (32, 18), (40, 32), (50, 22), (48, 42)], c)
    d.rect(16, 40, 32, 6, c, line=2.5)


def e_moon(d, c):
    d.path("M38 14 C24 16 18 26 18 34 C18 44 28 52 40 50 C30 46 26 38 28 30 C30 22 34 18 38 14 Z", c)


def e_sword(d, c):
    d.group("rotate(45 32 32)")
    d.rect(29, 12, 6, 30, c, line=2.5)
    d.rect(22, 40, 20, 5, c, line=2.5)
    d.rect(29.5, 45, 5, 8, c, line=2)
    d.end()


def e_paw(d, c):
    d.ellipse(32, 38, 10, 8, c)
    for x, y in ((20, 28), (28, 22), (36, 22), (44, 28)):
        d.circle(x, y, 4, c, line=2)


def e_flame(d, c):
    d.path("M32 12 C38 22 46 28 44 40 C42 48 38 52 32 52 C26 52 20 48 20 40 C20 32 26 28 28 20 "
           "C30 26 32 28 34 26 C32 22 32 16 32 12 Z", c)


AVATAR_EMBLEMS = (
    lambda d, c: glyph_star(d, 32, 33, 17, c),
    lambda d, c: glyph_heart(d, 32, 32, 0.75, c),
    e_crown,
    lambda d, c: glyph_bolt(d, c, 32, 32, 0.75),
    lambda d, c: g_leaf(d, c),
    e_moon,
    e_sword,
    e_paw,
    lambda d, c: glyph_gem(d, 32, 32, 0.8, c),
    e_flame,
    lambda d, c: glyph_shield(d, c, 32, 32, 0.8),
    lambda d, c: glyph_skull(d, 32, 30, 0.9, c),
)


def player_avatar(i):
    """The i-th built-in avatar (0-31): its colour, frame and emblem together
    differ from every other's, and no two neighbours share any of the three."""
    colour = AVATAR_COLOURS[i % 8]
    shape = AVATAR_SHAPES[(i + i // 8) % 4]
    emblem = AVATAR_EMBLEMS[(i * 5) % len(AVATAR_EMBLEMS)]
    d = icon()
    avatar_frame(d, shape, colour)
    d.circle(32, 32, 19, darken(colour, 0.3), line=0, flat=True, opacity=0.55)
    emblem(d, lighten(colour, 0.75))
    return d


def empty_avatar():
    d = icon()
    d.circle(32, 32, 28, "#7a8896")
    d.circle(32, 26, 9, "#c9d0d8", line=2)
    d.path("M16 50 C16 38 24 36 32 36 C40 36 48 38 48 50 Z", "#c9d0d8", line=2)
    return d


def make_avatars():
    out = {"avatar_default_%d" % (i + 1): player_avatar(i) for i in range(32)}
    out["avatar_none"] = empty_avatar()
    return out

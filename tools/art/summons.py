"""The golem tower and the small allied units it and the items bring: the
stone-throwing tower with its figure, the walking golems, the farmers of
the character items, the story ally, roots, skeleton soldiers, monkeys and
the figurehead. One hundred pixels are one field unit."""

from svg import Doc, INK, lighten, darken
from icons import GOLD, STEEL, WOOD, GREEN

STONE = "#b8b1a3"
STONE_DARK = "#8d8577"
SKIN = "#f0c9a0"
# Each golem's stone and the light in its cracks.
GOLEMS = {
    "fire": ("#6e5a4e", "#ff8a2a"),
    "ice": ("#a9d4ec", "#e9fbff"),
    "orc": ("#7c8f62", "#d9e86a"),
}


def shadow(d, cx, cy, rx):
    d.ellipse(cx, cy, rx, rx * 0.18, "#000000", line=0, flat=True, opacity=0.25)


def golem_body(d, kind, w, h):
    """A blocky golem filling a w x h box: legs, a boulder body, long arms,
    a small head with two points of light for eyes."""
    stone, glow = GOLEMS[kind]
    u = w / 90.0
    v = h / 110.0
    shadow(d, w / 2, h - 4 * v, 34 * u)
    for x in (28, 50):  # legs
        d.rect(x * u, 74 * v, 14 * u, 32 * v, darken(stone, 0.15), r=4 * u)
    for x in (6, 70):  # arms
        d.rect(x * u, 36 * v, 14 * u, 50 * v, darken(stone, 0.1), r=6 * u)
        d.circle((x + 7) * u, 88 * v, 9 * u, darken(stone, 0.2))
    d.path("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % (
        18 * u, 80 * v, 10 * u, 40 * v, 30 * u, 26 * v, 45 * u, 26 * v,
        60 * u, 26 * v, 80 * u, 40 * v, 72 * u, 80 * v), stone)
    d.rect(34 * u, 8 * v, 22 * u, 22 * v, lighten(stone, 0.05), r=5 * u)
    for x in (40, 50):
        d.circle(x * u, 19 * v, 2.4 * u, glow, line=0, flat=True)
    # Cracks that show what the golem is made of.
    d.path("M%s %s L%s %s L%s %s M%s %s L%s %s" % (
        36 * u, 40 * v, 44 * u, 52 * v, 38 * u, 64 * v, 54 * u, 44 * v, 60 * u, 60 * v),
        "none", line=2.5 * u, stroke=glow)
    if kind == "ice":
        for x, y in ((24, 34), (62, 32)):
            d.poly([(x * u, y * v), ((x + 4) * u, (y - 12) * v), ((x + 8) * u, y * v)], "#ffffff", line=1.5)
    if kind == "fire":
        d.path("M%s %s C%s %s %s %s %s %s" % (40 * u, 8 * v, 42 * u, -2 * v, 50 * u, 0, 50 * u, 8 * v),
               glow, line=1.5)
    if kind == "orc":
        for x in (39, 51):  # tusks
            d.poly([(x * u, 26 * v), ((x + 2) * u, 20 * v), ((x + 4) * u, 26 * v)], "#f4f1e8", line=1.2)
    return d


def golem(kind):
    return golem_body(Doc(90, 110), kind, 90, 110)


def golem_avatar(kind):
    d = Doc(64, 64)
    d.rect(2, 2, 60, 60, "#4a3f36", r=12)
    d.fit(golem(kind), 32, 34, 54)
    return d


def golem_tower(level):
    """A stone platform that grows with the level, heaped with rocks."""
    d = Doc(110, 120)
    shadow(d, 55, 112, 46)
    top = {1: 70, 2: 60, 3: 50}[level]
    d.path("M16 112 L24 %d L86 %d L94 112 Z" % (top, top), STONE)
    for i in range(1, 4):
        y = top + (112 - top) * i / 4.0
        d.line(20, y, 90, y, darken(STONE_DARK, 0.25), 1.5)
    d.rect(18, top - 10, 74, 12, STONE_DARK, r=4)
    for x, y, r in ((24, 100, 8), (86, 102, 7), (30, top - 12, 6), (80, top - 12, 7)):
        d.circle(x, y, r, darken(STONE, 0.1))
    if level >= 2:
        d.rect(46, 92, 18, 20, WOOD, r=5)
    if level == 3:
        for x in (14, 96):
            d.poly([(x - 6, top + 2), (x, top - 16), (x + 6, top + 2)], GOLD, line=2)
    return d


def tower_golem_figure():
    return golem_body(Doc(60, 66), "fire", 60, 66)


def person(cloth, hair, tool, hood=None, w=60, h=85):
    """A standing fighter: legs, a tunic of `cloth`, a face, hair or a hood,
    and a long tool in the right hand ('fork', 'scythe', 'sickle', 'sword')."""
    d = Doc(w, h)
    shadow(d, 30, 82, 20)
    d.path("M22 82 L24 60 M38 82 L36 60", "none", line=7)
    d.path("M16 62 C14 42 20 36 30 36 C40 36 46 42 44 62 Z", cloth)
    d.circle(30, 26, 11, SKIN)
    if hood:
        d.path("M16 30 C14 8 46 8 44 30 L40 20 L20 20 Z", hood)
    else:
        d.path("M19 24 C19 12 41 12 41 24 L41 20 L19 20 Z", hair)
    d.circle(26, 27, 1.8, INK, line=0, flat=True)
    d.circle(34, 27, 1.8, INK, line=0, flat=True)
    d.line(50, 78, 50, 16, WOOD, 3.5)
    if tool == "fork":
        for x in (45, 50, 55):
            d.line(x, 18, x, 6, STEEL, 2.5)
        d.line(45, 18, 55, 18, STEEL, 2.5)
    elif tool == "scythe":
        d.path("M50 16 C40 6 28 8 22 14 C32 12 42 14 50 22 Z", STEEL, line=2)
    elif tool == "sickle":
        d.path("M50 18 C60 10 60 2 52 0 C56 6 54 12 48 16 Z", STEEL, line=2)
    else:
        d.poly([(50, 6), (47, 18), (53, 18)], STEEL, line=2)
        d.line(44, 20, 56, 20, GOLD, 3)
    return d


def roots():
    d = Doc(70, 60)
    shadow(d, 35, 56, 28)
    d.ellipse(35, 52, 26, 6, darken(WOOD, 0.3))
    for path in ("M20 54 C10 36 22 24 16 8", "M34 54 C30 30 42 22 38 4", "M50 54 C58 38 46 26 56 12"):
        d.path(path, "none", line=9, stroke=INK)
        d.path(path, "none", line=5.5, stroke="#6d4a2b")
    for x, y in ((16, 8), (38, 4), (56, 12)):
        d.ellipse(x, y, 6, 3.5, GREEN, line=1.5)
    return d


def skeleton_soldier():
    d = Doc(55, 80)
    shadow(d, 27, 77, 18)
    bone = "#ece6d6"
    d.path("M20 77 L22 56 M34 77 L32 56", "none", line=5, stroke=INK)
    d.path("M20 77 L22 56 M34 77 L32 56", "none", line=3, stroke=bone)
    d.path("M16 58 C14 40 20 34 27 34 C34 34 40 40 38 58 Z", "#5a5a66")
    for y in (42, 48, 54):
        d.line(20, y, 34, y, bone, 2)
    d.circle(27, 24, 11, bone)
    d.circle(23, 24, 3, INK, line=0, flat=True)
    d.circle(31, 24, 3, INK, line=0, flat=True)
    d.line(44, 72, 44, 20, STEEL, 3)
    d.poly([(44, 10), (41, 22), (47, 22)], STEEL, line=2)
    return d


def monkey():
    d = Doc(45, 60)
    shadow(d, 22, 57, 15)
    fur = "#8a5a32"
    d.path("M36 50 C46 44 44 30 38 28", "none", line=4, stroke=INK)
    d.path("M12 56 L14 42 M30 56 L28 42", "none", line=6)
    d.ellipse(22, 40, 12, 12, fur)
    d.circle(22, 20, 11, fur)
    d.ellipse(22, 23, 7, 6, "#e7c39a", line=1.5)
    for x in (11, 33):
        d.circle(x, 18, 4, "#e7c39a", line=1.5)
    d.circle(19, 19, 1.6, INK, line=0, flat=True)
    d.circle(25, 19, 1.6, INK, line=0, flat=True)
    d.rect(4, 6, 36, 3, GOLD, r=1.5, line=1.5)
    return d


def figurehead():
    d = Doc(70, 90)
    shadow(d, 35, 86, 26)
    d.path("M14 86 C12 60 18 44 35 44 C52 44 58 60 56 86 Z", WOOD)
    for x in (24, 35, 46):
        d.line(x, 50, x, 84, darken(WOOD, 0.3), 1.5)
    d.circle(35, 30, 15, lighten(WOOD, 0.15))
    d.path("M20 28 C20 10 50 10 50 28 L46 18 L24 18 Z", darken(WOOD, 0.25))
    d.circle(30, 31, 2, INK, line=0, flat=True)
    d.circle(40, 31, 2, INK, line=0, flat=True)
    return d


def make_towers():
    out = {"tower_golem_%d" % level: golem_tower(level) for level in (1, 2, 3)}
    out["tower_golem_figure"] = tower_golem_figure()
    return out


def clove():
    """Kamui's thrown clove: a pale bulb with a sprout and a lit fuse."""
    d = Doc(34, 34)
    shadow(d, 17, 31, 11)
    d.path("M17 6 C28 10 30 26 17 30 C4 26 6 10 17 6 Z", "#efe6cf")
    d.path("M17 8 C20 16 20 24 17 29", "none", line=1.5, stroke="#c9b98f")
    d.path("M17 6 C16 3 19 1 21 2", "none", line=2.5, stroke=GREEN)
    d.circle(22, 2.5, 2.2, "#ffb347", line=1)
    return d


def make_units():
    out = {}
    for kind in GOLEMS:
        out["unit_golem_" + kind] = golem(kind)
        out["unit_golem_%s_avatar" % kind] = golem_avatar(kind)
    out["unit_farmer_clara"] = person("#b8443a", None, "scythe", hood="#7d2a24")
    out["unit_farmer_adyn"] = person("#3f6fc4", "#5a3a20", "fork")
    out["unit_farmer_sylar"] = person(GREEN, "#d9a441", "sickle")
    out["unit_dylan_ally"] = person("#6a3fa0", "#2b2b2b", "sword")
    out["unit_roots"] = roots()
    out["unit_skeleton_soldier"] = skeleton_soldier()
    out["unit_monkey"] = monkey()
    out["unit_figurehead"] = figurehead()
    out["unit_clove"] = clove()
    return out

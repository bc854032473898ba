"""Towers, tower points, enemies, soldiers, projectiles and effects: the
pictures drawn on the field. One hundred pixels are one field unit, so a
picture's natural size is its template's draw size."""

from svg import Doc, INK, star_points, regular, lighten, darken, mix
from icons import GOLD, LIFE, STEEL, WOOD, ALLY, GREEN, glyph_skull, glyph_shield, glyph_bolt

STONE = "#b8b1a3"
STONE_DARK = "#8d8577"
WOOD_DARK = "#7a4c26"
ROOF_BLUE = "#3f6fc4"
ROOF_HEAVY = "#b33a3a"  # the first (heavy) branch's colour
ROOF_QUICK = "#3c9a4e"  # the second (quick) branch's colour
EYE = "#ff4a3a"  # enemies, and only enemies, have glowing red eyes


def stone_courses(d, x, y, w, h, rows):
    """Mortar lines on a stone block."""
    for i in range(1, rows):
        yy = y + h * i / rows
        d.line(x + 2, yy, x + w - 2, yy, darken(STONE_DARK, 0.25), 1.5)
        off = (w / 3.0) * (0.5 if i % 2 else 1.0)
        d.line(x + off, yy, x + off, yy - h / rows, darken(STONE_DARK, 0.25), 1.5)


def pennant(d, x, y, colour, h=18, flip=1):
    d.line(x, y, x, y - h - 6, INK, 2.5)
    d.poly([(x, y - h - 6), (x + 16 * flip, y - h), (x, y - h + 6)], colour, line=2)


def crenels(d, x, y, w, n, colour, h=8):
    step = w / (2.0 * n - 1)
    for i in range(n):
        d.rect(x + 2 * i * step, y - h, step, h, colour, line=2.5)


def archer_tower(level):
    """level 1-3, or 'b1' / 'b2' for the two branches."""
    d = Doc(110, 130)
    d.ellipse(55, 124, 40, 6, "#000000", line=0, flat=True, opacity=0.25)
    if level == 1:
        # A wooden lookout on four posts.
        for x in (30, 76):
            d.rect(x, 60, 6, 64, WOOD_DARK, line=2.5)
        d.path("M33 118 L79 78 M79 118 L33 78", "none", line=3, stroke=WOOD_DARK)
        d.rect(22, 48, 68, 14, WOOD)
        for x in range(26, 90, 10):
            d.line(x, 50, x, 60, WOOD_DARK, 1.5)
        d.rect(24, 34, 8, 16, WOOD, line=2.5)
        d.rect(80, 34, 8, 16, WOOD, line=2.5)
        d.rect(24, 30, 64, 6, WOOD_DARK, line=2.5)
        pennant(d, 56, 30, GREEN, 14)
        return d
    if level == 2:
        d.path("M26 124 L32 62 L80 62 L86 124 Z", STONE)
        stone_courses(d, 30, 62, 52, 62, 4)
        d.rect(49, 92, 14, 32, WOOD_DARK, r=6)
        d.rect(18, 44, 76, 20, WOOD)
        crenels(d, 18, 44, 76, 5, WOOD)
        d.rect(44, 70, 6, 12, INK, line=0, flat=True)
        d.rect(62, 70, 6, 12, INK, line=0, flat=True)
        pennant(d, 30, 36, GREEN, 16)
        pennant(d, 82, 36, GREEN, 16, -1)
        return d
    heavy = level == "b1"
    quick = level == "b2"
    roof = ROOF_HEAVY if heavy else ROOF_QUICK if quick else ROOF_BLUE
    body = darken(STONE, 0.12) if heavy else STONE
    d.path("M20 124 L28 54 L84 54 L92 124 Z", body)
    stone_courses(d, 26, 54, 60, 70, 5)
    d.rect(48, 90, 16, 34, WOOD_DARK, r=7)
    d.rect(22, 46, 68, 10, GOLD)  # the gold trim band of the top levels
    d.rect(14, 34, 84, 14, STONE_DARK)
    crenels(d, 14, 34, 84, 6, STONE_DARK, 7)
    if heavy:
        # A mounted crossbow over a steep red roof.
        d.poly([(22, 27), (56, 4), (90, 27)], roof)
        d.rect(30, 20, 52, 7, WOOD_DARK, line=2.5)
        d.path("M30 24 C40 10 72 10 82 24", "none", line=4)
        d.line(56, 8, 56, 30, STEEL, 4)
        d.poly([(56, 2), (51, 10), (61, 10)], STEEL, line=2)
        for x in (40, 72):
            d.rect(x - 3, 66, 6, 16, INK, line=0, flat=True)
    elif quick:
        # Twin turrets with many slits: the quick line.
        for cx in (32, 80):
            d.rect(cx - 10, 10, 20, 26, STONE)
            d.poly([(cx - 13, 12), (cx, -2 + 4), (cx + 13, 12)], roof)
            d.rect(cx - 2, 18, 4, 10, INK, line=0, flat=True)
        d.poly([(40, 27), (56, 10), (72, 27)], roof)
        for x in (36, 46, 66, 76):
            d.rect(x - 2, 66, 4, 12, INK, line=0, flat=True)
        pennant(d, 56, 10, GOLD, 8)
    else:
        d.poly([(20, 27), (56, 0 + 4), (92, 27)], roof)
        d.circle(56, 6, 4, GOLD, line=2)
        for x in (40, 72):
            d.rect(x - 3, 66, 6, 14, INK, line=0, flat=True)
        pennant(d, 22, 34, ALLY, 16)
        pennant(d, 90, 34, ALLY, 16, -1)
        d.poly([(50, 60), (62, 60), (62, 78), (56, 74), (50, 78)], ALLY, line=2)
    return d


def barracks(level):
    d = Doc(110, 110)
    d.ellipse(55, 104, 46, 6, "#000000", line=0, flat=True, opacity=0.25)
    if level == 1:
        d.rect(22, 56, 66, 46, WOOD)
        for y in (68, 80, 92):
            d.line(24, y, 86, y, WOOD_DARK, 1.5)
        d.poly([(14, 58), (55, 26), (96, 58)], "#c08a48")
        d.path("M46 102 L46 80 C46 70 64 70 64 80 L64 102 Z", WOOD_DARK)
        glyph_shield(d, ALLY, 55, 44, 0.38)
        return d
    if level == 2:
        d.rect(18, 52, 74, 50, STONE)
        stone_courses(d, 18, 52, 74, 50, 4)
        d.poly([(10, 54), (55, 20), (100, 54)], "#9c5a2e")
        d.path("M44 102 L44 76 C44 64 66 64 66 76 L66 102 Z", WOOD_DARK)
        glyph_shield(d, ALLY, 55, 40, 0.42)
        pennant(d, 90, 20, ALLY, 14, -1)
        return d
    heavy, quick = level == "b1", level == "b2"
    roof = ROOF_HEAVY if quick else ROOF_BLUE if heavy else "#9c5a2e"
    banner = LIFE if quick else ALLY
    # A keep between two towers.
    d.rect(26, 46, 58, 56, STONE)
    stone_courses(d, 26, 46, 58, 56, 4)
    crenels(d, 26, 46, 58, 5, STONE)
    for x in (8, 80):
        d.rect(x, 34, 22, 68, STONE_DARK if heavy else STONE)
        stone_courses(d, x, 34, 22, 68, 5)
        d.poly([(x - 4, 36), (x + 11, 12), (x + 26, 36)], roof)
    d.path("M42 102 L42 74 C42 60 68 60 68 74 L68 102 Z", WOOD_DARK)
    d.line(42, 84, 68, 84, INK, 2)
    if heavy:
        glyph_shield(d, ALLY, 55, 38, 0.62)
        d.rect(24, 44, 62, 5, GOLD, line=2)
    elif quick:
        for x in (40, 70):  # crossed spears
            d.line(x - 8, 14, x + 8, 44, WOOD, 3)
            d.poly([(x - 8, 14), (x - 11, 22), (x - 4, 20)], STEEL, line=1.5)
        d.poly([(46, 30), (64, 30), (64, 44), (55, 40), (46, 44)], banner, line=2)
    else:
        glyph_shield(d, ALLY, 55, 36, 0.5)
        pennant(d, 19, 12, banner, 10)
        pennant(d, 91, 12, banner, 10, -1)
    return d


def barracks_door():
    d = Doc(40, 40)
    d.path("M6 38 L6 18 C6 2 34 2 34 18 L34 38 Z", WOOD_DARK)
    d.path("M20 6 L20 38 M6 24 L34 24", "none", line=2)
    d.circle(27, 28, 2, GOLD, line=1)
    return d


def construction():
    d = Doc(100, 100)
    d.ellipse(50, 94, 40, 6, "#000000", line=0, flat=True, opacity=0.25)
    d.path("M24 94 L30 50 L70 50 L76 94 Z", STONE)
    stone_courses(d, 28, 50, 44, 44, 3)
    for x in (16, 84):  # scaffold poles
        d.line(x, 94, x, 18, WOOD, 5)
    for y in (30, 56, 80):
        d.line(12, y, 88, y, WOOD, 4)
    d.path("M16 80 L84 56 M84 80 L16 56", "none", line=2.5, stroke=WOOD_DARK)
    d.poly([(40, 50), (52, 36), (64, 50)], "#d9b26f", line=2.5)  # a sack of sand
    d.rect(54, 10, 6, 22, STEEL, line=2)  # a hoist hook
    d.path("M57 32 C57 40 50 40 50 36", "none", line=2.5)
    return d


def tower_point(state):
    d = Doc(130, 80)
    d.ellipse(65, 44, 62, 32, "#000000", line=0, flat=True, opacity=0.22)
    base = {"free": "#c9b88f", "locked": "#8e8a80", "builded": "#a8997a", "deactivate": "#9b9b9b"}[state]
    d.ellipse(65, 40, 58, 30, base)
    d.ellipse(65, 38, 46, 22, lighten(base, 0.12), line=2)
    # Ring of set stones.
    for i, (x, y) in enumerate(regular(65, 40, 52, 14, -90)):
        yy = 40 + (y - 40) * 0.52
        d.ellipse(x, yy, 6, 3.8, darken(base, 0.15), line=1.5)
    if state == "free":
        d.path("M57 38 L73 38 M65 30 L65 46", "none", line=6, stroke=INK)
        d.path("M57 38 L73 38 M65 30 L65 46", "none", line=3, stroke="#fff3c4")
    elif state == "locked":
        d.rect(56, 30, 18, 14, GOLD, r=2, line=2)
        d.path("M59 30 L59 26 C59 20 71 20 71 26 L71 30", "none", line=2.5)
    elif state == "deactivate":
        d.path("M30 30 L46 42 L40 52 M80 24 L88 38 L100 40", "none", line=2.5)
    return d


def make_towers():
    out = {}
    for lv in (1, 2, 3):
        out["tower_archer_%d" % lv] = archer_tower(lv)
        out["tower_trooper_%d" % lv] = barracks(lv)
    for b in (1, 2):
        out["tower_archer_branch%d" % b] = archer_tower("b%d" % b)
        out["tower_trooper_branch%d" % b] = barracks("b%d" % b)
    # The upgrade ring's last node of a branch: the branch's tower with the
    # gold star of the last level.
    for kind, fn in (("archer", archer_tower), ("trooper", barracks)):
        for b in (1, 2):
            d = Doc(64, 64)
            d.fit(fn("b%d" % b), 32, 33, 58)
            d.poly(star_points(13, 13, 11, 5), GOLD, line=2)
            out["tower_%s_branch%d_last" % (kind, b)] = d
    out["tower_trooper_door"] = barracks_door()
    out["tower_construction"] = construction()
    for s in ("free", "locked", "builded", "deactivate"):
        out["tower_point_%s" % s] = tower_point(s)
    # The shell's stage map marks tower points with the free look.
    out["tower_point"] = tower_point("free")
    return out


# Enemies: told apart by silhouette and size; all share the red eyes and the
# darker, cooler skins. Bosses are larger and carry readable parts.

def eyes(d, x1, x2, y, r=2.6):
    for x in (x1, x2):
        d.circle(x, y, r + 2, d.glow(EYE, 0.8), line=0)
        d.circle(x, y, r, EYE, line=1.2)


def walker():
    d = Doc(60, 80)
    skin = "#7d9a4e"
    d.path("M20 78 L22 58 M40 78 L38 58", "none", line=7)
    d.path("M20 78 L22 58 M40 78 L38 58", "none", line=4, stroke=darken(skin, 0.2))
    d.path("M14 60 C10 40 20 30 30 30 C42 30 50 40 46 60 Z", "#6b4a32")  # a ragged tunic
    d.circle(30, 24, 14, skin)
    d.poly([(17, 20), (4, 12), (18, 28)], skin, line=2)
    d.poly([(43, 20), (56, 12), (42, 28)], skin, line=2)
    eyes(d, 25, 35, 23)
    d.path("M24 31 L36 31", "none", line=2)
    d.line(48, 64, 56, 36, WOOD, 5)  # a club
    d.ellipse(56, 36, 5, 7, WOOD, line=2)
    return d


def runner():
    d = Doc(50, 70)
    skin = "#c8874a"
    d.path("M14 68 L22 50 L30 58 L40 68", "none", line=6)
    d.path("M14 68 L22 50 L30 58 L40 68", "none", line=3.5, stroke=darken(skin, 0.25))
    d.path("M16 52 C12 38 22 24 32 26 C38 28 38 42 32 52 Z", "#8a3f2e")  # leaning forward
    d.circle(34, 20, 10, skin)
    d.poly([(30, 12), (42, 4), (40, 14)], skin, line=2)
    eyes(d, 33, 40, 19, 2.2)
    d.path("M22 30 L6 24 L12 32", "#e2c26a", line=2)  # a streaming scarf
    d.line(38, 44, 48, 36, STEEL, 3)
    return d


def brute():
    d = Doc(90, 110)
    skin = "#7a6a96"
    d.rect(24, 82, 16, 26, darken(skin, 0.15), r=5)
    d.rect(50, 82, 16, 26, darken(skin, 0.15), r=5)
    d.path("M10 50 C8 26 30 20 45 20 C60 20 82 26 80 50 C78 72 66 88 45 88 C24 88 12 72 10 50 Z", skin)
    d.path("M26 56 C36 64 54 64 64 56", "none", line=2.5)
    d.circle(10, 66, 12, lighten(skin, 0.05))  # fists
    d.circle(80, 66, 12, lighten(skin, 0.05))
    d.circle(45, 22, 13, lighten(skin, 0.08))
    d.path("M34 14 C26 8 24 2 28 0 C30 6 34 8 38 10 Z", "#e9dfc8", line=2)  # horns
    d.path("M56 14 C64 8 66 2 62 0 C60 6 56 8 52 10 Z", "#e9dfc8", line=2)
    eyes(d, 40, 50, 21, 2.4)
    d.path("M38 29 L52 29", "none", line=2.5)
    return d


def bat():
    d = Doc(60, 50)
    wing = "#6b4c8c"
    for s in (1, -1):
        d.group("translate(30 0) scale(%d 1)" % s)
        d.path("M4 20 C12 6 22 4 29 8 C26 14 27 20 29 26 C24 22 20 24 17 30 C14 24 10 24 6 28 Z", wing)
        d.end()
    d.ellipse(30, 26, 9, 12, darken(wing, 0.15))
    d.poly([(23, 16), (25, 8), (28, 15)], darken(wing, 0.15), line=1.5)
    d.poly([(37, 16), (35, 8), (32, 15)], darken(wing, 0.15), line=1.5)
    eyes(d, 26, 34, 22, 2)
    d.poly([(27, 30), (29, 34), (31, 30)], "#ffffff", line=1)
    return d


def shieldbearer():
    d = Doc(70, 90)
    skin = "#5e7a78"
    d.path("M22 88 L24 66 M40 88 L38 66", "none", line=7)
    d.path("M14 68 C12 46 20 36 32 36 C44 36 52 46 50 68 Z", "#47565e")
    d.circle(32, 26, 13, skin)
    d.path("M18 26 C18 10 46 10 46 26 L46 20 L18 20 Z", STEEL)  # helmet
    d.path("M18 24 C18 8 46 8 46 24", STEEL)
    eyes(d, 27, 37, 27, 2.4)
    # The tower shield in front, the size of the body.
    d.path("M34 32 L66 36 L64 76 C56 84 44 86 36 84 Z", "#8a5a34")
    d.path("M34 32 L66 36 L64 76 C56 84 44 86 36 84 Z", "none", line=5, stroke=darken(STEEL, 0.2))
    d.circle(50, 58, 6, STEEL, line=2)
    return d


def swarmling():
    d = Doc(40, 40)
    body = "#b7c23a"
    d.ellipse(13, 12, 9, 6, "#e6f4ff", line=1.5, opacity=0.85)
    d.ellipse(27, 12, 9, 6, "#e6f4ff", line=1.5, opacity=0.85)
    d.ellipse(20, 24, 9, 11, body)
    for y in (22, 28):
        d.line(12, y, 28, y, INK, 2.5)
    d.poly([(18, 34), (20, 39), (22, 34)], INK, line=1)
    eyes(d, 17, 23, 17, 1.6)
    return d


def warlord():
    d = Doc(130, 160)
    armour = "#3c3a44"
    cape = "#9c2430"
    d.path("M30 50 C10 90 14 140 20 156 L110 156 C116 140 120 90 100 50 Z", cape)  # the cape behind
    d.rect(42, 118, 18, 40, darken(armour, 0.1), r=5)
    d.rect(70, 118, 18, 40, darken(armour, 0.1), r=5)
    d.path("M30 62 C30 44 46 38 65 38 C84 38 100 44 100 62 L96 122 L34 122 Z", armour)
    d.path("M44 70 L86 70 M48 92 L82 92", "none", line=2.5, stroke="#6c6a76")
    d.ellipse(26, 58, 16, 12, "#5a5866")  # pauldrons with spikes
    d.ellipse(104, 58, 16, 12, "#5a5866")
    d.poly([(16, 50), (10, 36), (24, 48)], "#cfc8b8", line=2)
    d.poly([(114, 50), (120, 36), (106, 48)], "#cfc8b8", line=2)
    d.circle(65, 30, 18, "#59453a")
    d.path("M46 30 C46 8 84 8 84 30 L84 38 L46 38 Z", "#4b4955")  # horned helmet
    d.path("M48 18 C36 12 32 2 36 -2 C40 6 46 10 52 12 Z", "#e9dfc8", line=2)
    d.path("M82 18 C94 12 98 2 94 -2 C90 6 84 10 78 12 Z", "#e9dfc8", line=2)
    d.poly([(52, 10), (56, 0 + 2), (60, 8), (65, 0), (70, 8), (74, 2), (78, 10)], GOLD, line=2)  # crown
    d.rect(52, 28, 26, 5, INK, line=0, flat=True)
    eyes(d, 58, 72, 30, 3)
    # A great axe in the right hand.
    d.line(114, 150, 114, 54, WOOD, 6)
    d.path("M114 60 C132 64 134 92 114 96 C120 86 120 70 114 60 Z", STEEL)
    d.path("M114 60 C98 64 96 88 114 94", STEEL)
    d.circle(112, 108, 8, "#59453a")
    return d


def chicken():
    d = Doc(50, 50)
    d.path("M8 30 C8 18 18 14 26 18 C28 10 40 8 42 18 C44 24 40 30 40 34 C38 44 26 46 18 44 C12 42 8 38 8 30 Z",
           "#f7f3ea")
    d.path("M34 8 C36 4 40 4 40 8 C42 6 44 8 42 11", "#e0454b", line=2)
    d.poly([(42, 18), (49, 20), (42, 23)], "#f2a93b", line=1.5)
    d.circle(37, 16, 1.8, INK, line=0, flat=True)
    d.path("M16 30 C20 26 26 28 28 32", "none", line=2)
    d.path("M20 44 L18 49 M28 44 L30 49", "none", line=2.5, stroke="#f2a93b")
    return d


def spider_web():
    d = Doc(40, 40)
    for a in range(0, 180, 30):
        d.group("rotate(%d 20 20)" % a)
        d.line(2, 20, 38, 20, "#ffffff", 1.6, opacity=0.95)
        d.end()
    for r in (6, 11, 16):
        d.poly(regular(20, 20, r, 12), "none", line=1.4, stroke="#ffffff")
    d.circle(20, 20, 3, "#ffffff", line=1)
    return d


def enemy_figures(kinds):
    """Each kind's figure ("enemy_<kind>") and the enemy list's icon
    ("enemy_<kind>_icon"): the same figure on a plate."""
    out = {}
    for k, fn in kinds.items():
        out["enemy_" + k] = fn()
        d = Doc(64, 64)
        d.rect(2, 2, 60, 60, "#4a2f3a", r=12)
        d.fit(fn(), 32, 32, 52)
        out["enemy_%s_icon" % k] = d
    return out


def make_enemies():
    out = enemy_figures({"walker": walker, "runner": runner, "brute": brute, "bat": bat,
                         "shieldbearer": shieldbearer, "swarmling": swarmling, "warlord": warlord})
    out["enemy_chicken"] = chicken()
    out["enemy_spider_web"] = spider_web()
    return out


def soldier():
    d = Doc(60, 80)
    d.path("M22 78 L24 58 M38 78 L36 58", "none", line=7)
    d.path("M16 60 C14 42 20 34 30 34 C40 34 46 42 44 60 Z", ALLY)
    d.circle(30, 24, 12, "#f0c9a0")
    d.path("M17 24 C17 8 43 8 43 24 L43 18 L17 18 Z", STEEL)
    d.path("M17 22 C17 6 43 6 43 22", STEEL)
    d.circle(26, 25, 1.8, INK, line=0, flat=True)
    d.circle(34, 25, 1.8, INK, line=0, flat=True)
    d.line(48, 70, 48, 20, WOOD, 3.5)
    d.poly([(48, 10), (44, 22), (52, 22)], STEEL, line=2)
    glyph_shield(d, ALLY, 14, 52, 0.5)
    return d


def soldier_archer(shooting):
    d = Doc(60, 80)
    d.path("M22 78 L24 58 M38 78 L36 58", "none", line=7)
    d.path("M16 60 C14 42 20 34 30 34 C40 34 46 42 44 60 Z", "#4f9d4a")
    d.circle(30, 24, 12, "#f0c9a0")
    d.path("M16 26 C14 8 46 8 44 26 L40 16 L20 16 Z", "#3c7a38")  # a hood
    d.circle(27, 25, 1.8, INK, line=0, flat=True)
    d.circle(35, 25, 1.8, INK, line=0, flat=True)
    draw = 10 if shooting else 2  # how far the string is pulled
    d.path("M46 16 C58 26 58 50 46 60", "none", line=5.5)
    d.path("M46 16 C58 26 58 50 46 60", "none", line=3, stroke=WOOD)
    d.polyline([(46, 16), (46 - draw, 38), (46, 60)], "#f4f1e8", 1.3)
    if shooting:
        d.line(36, 38, 60, 38, INK, 2.5)
        d.poly([(60, 38), (54, 35), (54, 41)], STEEL, line=1.5)
    return d


def make_allies():
    out = {"soldier_trooper": soldier(), "soldier_archer": soldier_archer(False),
           "soldier_archer_shoot": soldier_archer(True)}
    d = Doc(64, 64)
    d.rect(2, 2, 60, 60, "#2f4a6a", r=12)
    d.fit(soldier(), 32, 32, 54)
    out["soldier_trooper_avatar"] = d
    return out


def arrow(kind, broken=False):
    d = Doc(70 if not broken else 42, 20 if not broken else 14, (0, 0, 70, 20) if not broken else (28, 3, 42, 14))
    shaft = {"plain": WOOD, "headshot": "#4a3a2e", "rain": WOOD, "rope": WOOD}[kind]
    d.line(8, 10, 58, 10, INK, 5)
    d.line(8, 10, 58, 10, shaft, 2.6)
    head = LIFE if kind == "headshot" else STEEL
    if not broken:
        d.poly([(70, 10), (56, 4), (59, 10), (56, 16)], head, line=2)
    else:
        d.poly([(56, 6), (60, 10), (56, 14), (62, 11), (58, 10), (62, 8)], "#e9dfc8", line=1.5)  # splinters
    fl = {"plain": "#f4f1e8", "headshot": LIFE, "rain": "#8fd1ff", "rope": "#e2c26a"}[kind]
    d.poly([(2, 4), (14, 10), (2, 16), (6, 10)], fl, line=1.8)
    if kind == "rope":
        d.path("M20 10 C24 4 28 16 32 10 C36 4 40 16 44 10", "none", line=1.8, stroke="#e2c26a")
    return d


def make_projectiles():
    out = {}
    for kind, name in (("plain", "arrow_archer"), ("headshot", "arrow_archer_headshot"),
                       ("rain", "arrow_archer_rain"), ("rope", "arrow_archer_rope")):
        out[name] = arrow(kind)
        out[name + "_broken"] = arrow(kind, True)
    d = Doc(30, 30, (0, 0, 64, 64))
    d.poly(star_points(32, 32, 30, 9, 8), "#fff3c4", line=2)
    d.circle(32, 32, 8, "#ffffff", line=0)
    out["arrow_hit_spark"] = d
    return out


def burst(colour, points=10, inner=0.45, core=True):
    d = Doc(100, 100)
    d.circle(50, 50, 48, d.glow(colour, 0.55), line=0)
    d.poly(star_points(50, 50, 44, 44 * inner, points), lighten(colour, 0.3), line=2.5)
    if core:
        d.circle(50, 50, 14, "#ffffff", line=0, opacity=0.9)
    return d


def flame(d, cx, base, h, colour="#ffffff", s=1.0):
    w = h * 0.45 * s
    d.path("M%g %g C%g %g %g %g %g %g C%g %g %g %g %g %g C%g %g %g %g %g %g Z" % (
        cx - w, base, cx - w * 1.4, base - h * 0.5, cx - w * 0.2, base - h * 0.6, cx, base - h,
        cx + w * 0.3, base - h * 0.6, cx + w * 1.4, base - h * 0.5, cx + w, base,
        cx + w * 0.5, base + h * 0.1, cx - w * 0.5, base + h * 0.1, cx - w, base), colour, line=2.5)


def sparks(size, count, glow, width):
    """Zigzag bolts from the centre of a glow, `count` of them round it."""
    d = Doc(size, size)
    c = size / 2.0
    d.circle(c, c, c - 3, d.glow("#ffffff", glow), line=0)
    k = size / 120.0
    bolt = [(c, 8 * k), (c - 6 * k, 26 * k), (c + 4 * k, 32 * k), (c - 2 * k, 52 * k)]
    for i in range(count):
        d.group("rotate(%g %g %g)" % (360.0 * i / count, c, c))
        d.polyline(bolt, INK, width)
        d.polyline(bolt, "#ffffff", width / 2.0)
        d.end()
    return d


def make_effects():
    """Effects are drawn pale: their templates tint them (fire orange, frost
    blue, ...), so the picture carries the shape and the light."""
    out = {}
    W = "#ffffff"
    out["effect_hit"] = burst("#fff0c0", 8)
    out["pop_crit"] = burst("#ffd04a", 12, 0.35)
    d = burst("#ff6a5a", 10, 0.4, core=False)
    d.group("translate(50 48) scale(1.1) translate(-32 -30)")
    glyph_skull(d)
    d.end()
    out["pop_headshot"] = d
    d = Doc(64, 64)
    d.circle(32, 32, 20, GOLD)
    d.circle(32, 32, 13, lighten(GOLD, 0.2), line=2)
    d.rect(30, 23, 4, 18, darken(GOLD, 0.3), line=0, flat=True)
    out["pop_gold"] = d
    d = Doc(64, 64)
    d.circle(32, 32, 30, d.glow("#ffffff", 0.7), line=0)
    d.path("M32 6 L54 14 C54 36 44 52 32 58 C20 52 10 36 10 14 Z", W, line=3, opacity=0.9)
    out["effect_immunity"] = d
    d = Doc(64, 64)
    d.circle(32, 32, 30, d.glow("#b8ffb8", 0.6), line=0)
    d.path("M26 12 L38 12 L38 26 L52 26 L52 38 L38 38 L38 52 L26 52 L26 38 L12 38 L12 26 L26 26 Z", "#8ff08f")
    out["effect_heal"] = d

    d = Doc(100, 100)
    d.ellipse(50, 80, 46, 16, d.glow(W, 0.8), line=0)
    for cx, h in ((30, 50), (50, 80), (70, 56)):
        flame(d, cx, 84, h, W)
    out["effect_enemy_hell_fire"] = d
    d = Doc(160, 120)
    d.ellipse(80, 96, 76, 20, d.glow(W, 0.8), line=0)
    for cx, h in ((30, 56), (58, 90), (86, 100), (112, 80), (136, 54)):
        flame(d, cx, 104, h, W)
    out["effect_tower_hell_fire"] = d
    d = Doc(80, 80)
    for cx, h in ((24, 40), (40, 62), (56, 44)):
        flame(d, cx, 72, h, W)
    out["effect_burn"] = d
    d = Doc(120, 120)
    d.circle(60, 64, 50, d.glow(W, 0.6), line=0)
    for cx, h in ((34, 56), (60, 84), (86, 60)):
        flame(d, cx, 104, h, W)
    d.line(20, 30, 100, 100, INK, 3, opacity=0.5)
    out["effect_deactivate_burn"] = d
    d = Doc(70, 70)
    for x, y in ((24, 20), (44, 30), (30, 46)):
        d.path("M%g %g C%g %g %g %g %g %g C%g %g %g %g %g %g Z" % (
            x, y - 12, x + 8, y, x + 8, y + 8, x, y + 8, x - 8, y + 8, x - 8, y, x, y - 12), W, line=2.5)
    out["effect_bleed"] = d
    d = Doc(100, 100)
    d.poly(regular(50, 50, 46, 6), d.glow(W, 0.5), line=0)
    for (cx, cy, h) in ((30, 70, 40), (52, 72, 60), (72, 70, 44)):
        d.poly([(cx, cy - h), (cx + 10, cy - h * 0.4), (cx + 6, cy), (cx - 6, cy), (cx - 10, cy - h * 0.4)],
               W, line=2.5, opacity=0.9)
    out["effect_freeze"] = d
    d = Doc(60, 30)
    d.ellipse(30, 18, 26, 8, "none", line=2, stroke=W)
    for x, y in ((10, 16), (30, 24), (50, 16)):
        d.poly(star_points(x, y, 8, 3.5), W, line=1.5)
    out["effect_stun"] = d
    d = Doc(80, 80)
    for y in (20, 40, 60):
        d.polyline([(16, y + 10), (40, y - 6), (64, y + 10)], INK, 10)
        d.polyline([(16, y + 10), (40, y - 6), (64, y + 10)], W, 5.5)
    out["effect_speed_up"] = d
    d = Doc(110, 110)
    d.circle(55, 55, 50, d.glow(W, 0.35), line=0)
    d.poly(regular(55, 55, 48, 6), "none", line=3, stroke=W)
    d.poly(regular(55, 55, 40, 6), "none", line=1.5, stroke=W, opacity=0.7)
    out["effect_shield"] = d
    out["effect_electric_shock"] = sparks(90, 3, 0.4, 6)
    out["effect_deactivate_lightning"] = sparks(120, 8, 0.5, 5)
    d = Doc(120, 120)
    d.circle(60, 60, 54, d.glow(W, 0.25), line=0)
    d.circle(60, 60, 54, "none", line=3, stroke=W)
    d.ellipse(42, 38, 14, 8, W, line=0, flat=True, opacity=0.7)
    out["effect_deactivate_bubble"] = d
    d = Doc(120, 120)
    d.circle(60, 60, 56, d.glow(W, 0.5), line=0)
    for cx, cy in ((30, 90), (60, 70), (90, 92), (44, 40), (78, 44)):
        d.circle(cx, cy, 8, W, line=2, opacity=0.8)  # dust puffs
    out["effect_building"] = d
    d = Doc(140, 100)
    d.ellipse(70, 60, 66, 36, d.glow(W, 0.8), line=0)
    for (x, y) in star_points(70, 56, 60, 34, 6):
        d.poly(star_points(x, y, 7, 3), W, line=1.5)
    out["effect_build_complete"] = d
    d = Doc(140, 140)
    d.circle(70, 70, 66, d.glow(W, 0.6), line=0)
    for cx in (40, 70, 100):
        d.poly([(cx, 20), (cx + 14, 40), (cx + 6, 40), (cx + 6, 70), (cx - 6, 70), (cx - 6, 40), (cx - 14, 40)],
               W, line=2.5)
    out["effect_upgrade_complete"] = d
    d = Doc(80, 80)
    d.circle(40, 40, 38, d.glow(W, 0.7), line=0)
    d.poly(star_points(40, 40, 30, 12, 6), W, line=2.5)
    out["soldier_upgrade_completed"] = d
    d = Doc(120, 120)
    d.circle(60, 60, 56, d.glow(W, 0.6), line=0)
    d.circle(60, 60, 30, "none", line=3, stroke=W)
    out["hero_reborn"] = d

    # The tower buffs that pop over a tower: each its own sign, pale, tinted.
    def pop(fn):
        p = Doc(50, 50, (0, 0, 64, 64))
        p.circle(32, 32, 28, "#ffffff")
        fn(p)
        return p

    out["pop_damage_tower"] = pop(lambda p: (p.poly([(20, 48), (16, 44), (40, 16), (48, 16), (48, 24)], "#e8e8e8", line=2.5),
                                             p.line(18, 38, 28, 48, INK, 4)))
    out["pop_power_tower"] = pop(lambda p: glyph_bolt(p, "#f0f0f0", 32, 32, 0.8))
    out["pop_speed_tower"] = pop(lambda p: (p.polyline([(18, 40), (32, 26), (46, 40)], INK, 6),
                                            p.polyline([(18, 52), (32, 38), (46, 52)], INK, 6),
                                            p.polyline([(18, 28), (32, 14), (46, 28)], INK, 6)))
    out["pop_range_tower"] = pop(lambda p: (p.circle(32, 32, 16, "none", line=3),
                                            p.circle(32, 32, 6, INK, line=0, flat=True),
                                            p.path("M32 6 L32 14 M32 50 L32 58 M6 32 L14 32 M50 32 L58 32", "none", line=3)))
    out["pop_crit_tower"] = pop(lambda p: p.poly(star_points(32, 32, 20, 8, 8), "#f0f0f0", line=2.5))
    out["pop_headshot_tower"] = pop(lambda p: glyph_skull(p, 32, 31, 0.9))
    d = Doc(30, 30, (0, 0, 64, 64))
    d.circle(32, 32, 26, "#ffffff")
    d.poly([(32, 12), (50, 34), (38, 34), (38, 50), (26, 50), (26, 34), (14, 34)], GREEN, line=2.5)
    out["tower_upgrade_hint"] = d
    d = Doc(25, 25, (0, 0, 64, 64))
    d.poly(star_points(32, 33, 28, 12), "#ffffff")
    out["tower_max_level"] = d
    d = Doc(40, 40, (0, 0, 64, 64))
    d.circle(32, 32, 28, "#3a2c22")
    flame(d, 32, 50, 34, "#f0642b")
    out["hell_fire_hint"] = d
    d = Doc(30, 30, (0, 0, 64, 64))
    d.circle(32, 32, 28, "#c23a3a")
    d.group("translate(32 32) scale(0.5) translate(-32 -32)")
    d.poly([(20, 48), (16, 44), (40, 16), (48, 16), (48, 24)], "#f0f0f0", line=3)
    d.end()
    out["buff_damage"] = d

    # Rings, bars and the field's controls: pale and tinted by their users.
    d = Doc(200, 141, (0, 0, 200, 141))
    d.ellipse(100, 70.5, 97, 67, d.glow("#ffffff", 0.0), line=0)
    d.raw('<ellipse cx="100" cy="70.5" rx="96" ry="67" fill="#ffffff" fill-opacity="0.18" stroke="#ffffff" '
          'stroke-width="3" stroke-dasharray="10 6"/>')
    out["range_circle"] = d
    d = Doc(200, 141)
    d.raw('<ellipse cx="100" cy="70.5" rx="96" ry="67" fill="#ffffff" fill-opacity="0.25" stroke="#ffffff" '
          'stroke-width="4"/>')
    out["control_skill_area"] = d
    for name, (w, h) in (("select_target_ring", (84, 33)), ("select_hero_ring", (90, 36))):
        d = Doc(w, h)
        d.ellipse(w / 2.0, h / 2.0, w / 2.0 - 3, h / 2.0 - 3, "none", line=5, stroke="#ffffff")
        d.ellipse(w / 2.0, h / 2.0, w / 2.0 - 9, h / 2.0 - 7, "none", line=1.5, stroke="#ffffff", opacity=0.6)
        out[name] = d
    d = Doc(66, 24)
    d.ellipse(33, 12, 32, 11, d.glow("#000000", 0.55), line=0)
    out["shadow"] = d
    d = Doc(32, 32)
    d.circle(16, 16, 15, d.glow("#ffffff", 1.0), line=0)
    out["particle"] = d
    for name, (w, h) in (("build_bar_back", (100, 15)), ("enemy_hpbar_back", (74, 14)), ("bloodbar_back", (62, 10))):
        d = Doc(w, h)
        d.rect(1, 1, w - 2, h - 2, "#ffffff", r=(h - 2) / 2.0, line=2)
        out[name] = d
    for name, (w, h) in (("build_bar", (100, 12)), ("enemy_health_fill", (70, 10)), ("bloodbar_fill", (60, 7))):
        d = Doc(w, h)
        d.rect(0, 0, w, h, "#ffffff", r=h / 2.0, line=0, flat=True)
        d.rect(0, 0, w, h * 0.4, "#ffffff", r=h / 5.0, line=0, flat=True, opacity=0.6)
        out[name] = d
    d = Doc(60, 90)
    d.line(14, 86, 14, 8, WOOD, 5)
    d.path("M16 10 C28 4 40 18 56 12 L56 44 C40 50 28 36 16 42 Z", "#ffffff")
    d.ellipse(14, 86, 10, 3, "#000000", line=0, flat=True, opacity=0.35)
    out["control_flag"] = d
    for name, mark in (("control_move_ally", "ally"), ("control_move_hero", "hero"), ("control_move_soldier", "soldier")):
        d = Doc(80, 80)
        d.ellipse(40, 56, 34, 16, "none", line=4, stroke="#ffffff")
        d.poly([(40, 52), (26, 30), (34, 30), (34, 10), (46, 10), (46, 30), (54, 30)], "#ffffff", line=2.5)
        if mark == "hero":
            d.poly(star_points(40, 22, 6, 2.6), INK, line=0, flat=True)
        out[name] = d

    # Items on the field.
    d = Doc(220, 220)
    d.circle(110, 110, 106, d.glow("#ffffff", 0.9), line=0)
    d.poly(star_points(110, 110, 100, 50, 12), "#ffffff", line=3, opacity=0.85)
    d.circle(110, 110, 40, "#ffffff", line=0, opacity=0.9)
    out["item_explosion"] = d
    d = Doc(50, 120)
    d.polyline([(30, 0), (14, 46), (32, 52), (12, 120)], INK, 9)
    d.polyline([(30, 0), (14, 46), (32, 52), (12, 120)], "#ffffff", 5)
    out["lightning_bolt_item"] = d
    d = Doc(80, 160)
    d.rect(16, 0, 48, 160, d.glow("#ffffff", 0.7), line=0)
    d.rect(30, 0, 20, 150, "#ffffff", r=10, line=0, opacity=0.9)
    d.ellipse(40, 150, 36, 10, "#ffffff", line=0, opacity=0.8)
    out["item_magic_strike"] = d
    d = Doc(140, 80)
    d.ellipse(70, 46, 66, 30, "#8a8f99")
    d.ellipse(70, 40, 66, 30, "#b7bcc4")
    d.ellipse(70, 40, 44, 18, lighten("#b7bcc4", 0.15), line=2)
    out["stuny_platform"] = d
    return out

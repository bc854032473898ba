"""The alien tower, its soldiers and the stage's musketeer squad: a domed
landing craft on legs whose hatch lets its green fighters out, the melee
alien with its glowing blade, the laser alien with its gun, and the
musketeers with the flag that moves them."""

from svg import Doc, INK, star_points, lighten, darken
from icons import GOLD, STEEL, WOOD
from kinds import branch_last

HULL = "#9aa7b8"
HULL_DARK = "#6b7889"
DOME = "#7fe0d2"
ALIEN_SKIN = "#8fd45a"
GLOW = "#b4ff6a"
HEAVY = "#c2553a"  # the first (blade) branch's trim
QUICK = "#3aa0c2"  # the second (laser) branch's trim


def landing_craft(level):
    """level 1-3, or 'b1' / 'b2' for the two branches."""
    d = Doc(110, 110)
    d.ellipse(55, 104, 44, 6, "#000000", line=0, flat=True, opacity=0.25)
    branch = level in ("b1", "b2")
    size = {1: 30, 2: 36, 3: 40}.get(level, 44)
    trim = HEAVY if level == "b1" else QUICK if level == "b2" else GOLD
    # Legs first, so the hull sits on them.
    for x in (55 - size, 55 + size):
        d.path("M55 78 L%d 102" % x, "none", line=4, stroke=HULL_DARK)
        d.ellipse(x, 102, 6, 2.5, HULL_DARK, line=1.5)
    d.ellipse(55, 70, size + 10, 14, HULL)
    d.ellipse(55, 66, size + 4, 8, lighten(HULL, 0.2), line=1.5)
    for i in range(5 if level != 1 else 3):
        x = 55 - size + (2 * size) * (i + 0.5) / (5 if level != 1 else 3)
        d.circle(x, 74, 2.6, d.glow(GLOW, 0.9), line=1)
    d.path("M%d 64 C%d 30 %d 30 %d 64 Z" % (55 - size * 0.6, 55 - size * 0.5, 55 + size * 0.5, 55 + size * 0.6),
           DOME, opacity=0.85)
    d.path("M%d 54 C%d 42 %d 40 %d 44" % (55 - size * 0.4, 55 - size * 0.3, 55 - size * 0.1, 55), "none", line=2,
           stroke="#ffffff")
    d.rect(55 - size - 10, 68, 2 * size + 20, 4, trim, line=1.5)
    if level in (2, 3) or branch:
        d.line(55, 34, 55, 22, INK, 2.5)
        d.circle(55, 20, 4, d.glow(GLOW, 0.9), line=1.5)
    if level == 3 or branch:
        for x in (55 - size - 6, 55 + size + 6):
            d.line(x, 66, x, 50, INK, 2)
            d.circle(x, 48, 3, d.glow(trim, 0.9), line=1.2)
    if level == "b1":
        d.poly([(40, 40), (55, 28), (70, 40), (55, 34)], HEAVY, line=2)
    elif level == "b2":
        d.rect(46, 26, 18, 6, STEEL, line=1.5)
        d.line(64, 29, 76, 29, QUICK, 3)
    return d


def hatch():
    d = Doc(40, 40)
    d.ellipse(20, 24, 16, 12, HULL_DARK)
    d.ellipse(20, 24, 11, 8, "#1e2a2a", line=1.5)
    d.ellipse(20, 24, 7, 5, d.glow(GLOW, 0.7), line=0)
    return d


def alien(laser):
    d = Doc(60, 80)
    d.path("M23 78 L25 60 M37 78 L35 60", "none", line=6, stroke=darken(ALIEN_SKIN, 0.25))
    d.path("M17 62 C15 46 21 38 30 38 C39 38 45 46 43 62 Z", "#4e5d73")
    d.rect(20, 48, 20, 5, GLOW, line=1.2)
    d.ellipse(30, 24, 14, 16, ALIEN_SKIN)
    for x in (24, 36):
        d.ellipse(x, 24, 4.5, 6, "#111111", line=1)
        d.circle(x + 1, 22, 1.3, "#ffffff", line=0, flat=True)
    d.line(26, 9, 22, 2, INK, 1.8)
    d.line(34, 9, 38, 2, INK, 1.8)
    d.circle(22, 2, 2, d.glow(GLOW, 0.9), line=1)
    d.circle(38, 2, 2, d.glow(GLOW, 0.9), line=1)
    if laser:
        d.rect(36, 38, 20, 7, STEEL, line=2)
        d.rect(52, 39.5, 7, 4, d.glow(QUICK, 0.9), line=1)
    else:
        d.line(46, 66, 50, 26, d.glow(GLOW, 1.0), 5)
        d.line(44, 66, 48, 60, INK, 4)
    return d


def musketeer():
    d = Doc(60, 80)
    d.path("M22 78 L24 58 M38 78 L36 58", "none", line=7)
    d.path("M16 60 C14 42 20 34 30 34 C40 34 46 42 44 60 Z", "#2f4fa0")
    d.path("M30 36 L30 60", "none", line=2, stroke="#e8e0c8")  # the tabard's cross
    d.path("M22 46 L38 46", "none", line=2, stroke="#e8e0c8")
    d.circle(30, 24, 12, "#f0c9a0")
    d.circle(26, 25, 1.8, INK, line=0, flat=True)
    d.circle(34, 25, 1.8, INK, line=0, flat=True)
    d.path("M12 18 C20 8 40 8 48 18 Z", "#3a2a1e")  # a broad hat
    d.path("M40 12 C48 2 56 6 52 14", "none", line=2.5, stroke="#d04040")  # its plume
    d.line(46, 72, 54, 14, WOOD, 3.5)  # the musket, butt down
    d.line(53, 20, 55, 6, STEEL, 2.5)
    return d


def squad_flag():
    d = Doc(64, 64)
    d.circle(32, 32, 30, "#23345e")
    d.circle(32, 32, 26, "#2f4fa0", line=2)
    d.line(22, 54, 22, 12, WOOD, 3)
    d.poly([(22, 12), (48, 18), (22, 28)], "#e8e0c8", line=2)
    d.poly(star_points(34, 20, 4, 2), GOLD, line=1)
    d.fit(musketeer(), 40, 40, 26)
    return d


def make_towers():
    out = {}
    for lv in (1, 2, 3):
        out["tower_alien_%d" % lv] = landing_craft(lv)
    for b in (1, 2):
        out["tower_alien_branch%d" % b] = landing_craft("b%d" % b)
        out["tower_alien_branch%d_last" % b] = branch_last(landing_craft("b%d" % b))
    out["tower_alien_door"] = hatch()
    return out


def make_allies():
    out = {"soldier_alien": alien(False), "soldier_alien_laser": alien(True), "musketeer": musketeer(),
           "musketeer_control": squad_flag()}
    return out

"""The special enemies: the goblin archer, the smasher, the two throwers, the
ice caster, the bomber, the kamikaze, the splitter and the two chests. They
share the enemies' glowing red eyes; each is told apart by its silhouette and
by what it carries (a bow, fists, a sling, a crystal, a cannon, a fuse, a
jelly body, a lid). One hundred pixels are one field unit."""

from svg import Doc, INK, regular, lighten, darken
from icons import GOLD, STEEL, WOOD
from units import enemy_figures

EYE = "#ff4a3a"


def eyes(d, x1, x2, y, r=2.4):
    for x in (x1, x2):
        d.circle(x, y, r + 2, d.glow(EYE, 0.8), line=0)
        d.circle(x, y, r, EYE, line=1.2)


def legs(d, xs, top, bottom, colour, width=7):
    for x in xs:
        d.line(x, bottom, x, top, INK, width + 3)
        d.line(x, bottom, x, top, colour, width)


def archer():
    d = Doc(60, 90)
    skin = "#8fae4a"
    legs(d, (22, 36), 66, 88, darken(skin, 0.2), 6)
    d.path("M14 68 C10 46 20 36 30 36 C40 36 50 46 46 68 Z", "#5a6b3a")  # a hooded tunic
    d.circle(30, 28, 12, skin)
    d.path("M16 30 C14 12 46 12 44 30 L40 22 L20 22 Z", "#3f4d28")  # the hood
    eyes(d, 25, 35, 29, 2.2)
    d.path("M50 20 C62 36 62 56 50 72", "none", line=3, stroke=WOOD)  # the bow
    d.line(50, 20, 50, 72, "#f2efe6", 1.2)
    d.line(34, 46, 58, 46, WOOD, 2.5)  # the arrow on the string
    d.poly([(58, 42), (64, 46), (58, 50)], STEEL, line=1.2)
    return d


def angry_monkey():
    d = Doc(90, 100)
    fur = "#8a5a3a"
    legs(d, (30, 58), 74, 98, darken(fur, 0.2), 9)
    d.path("M14 56 C10 30 30 22 45 22 C60 22 80 30 76 56 C74 76 62 84 45 84 C28 84 16 76 14 56 Z", fur)
    d.ellipse(45, 60, 18, 16, "#d9b48a")  # the bare chest
    d.circle(12, 72, 13, darken(fur, 0.1))  # the great fists, low
    d.circle(78, 72, 13, darken(fur, 0.1))
    d.circle(45, 24, 15, lighten(fur, 0.05))
    d.ellipse(45, 30, 9, 6, "#d9b48a")
    eyes(d, 39, 51, 21)
    d.path("M38 8 L45 2 L52 8", "none", line=3)  # an angry brow
    return d


def baver():
    d = Doc(80, 90)
    skin = "#6d8cb0"
    legs(d, (28, 50), 66, 88, darken(skin, 0.2), 8)
    d.path("M12 54 C8 30 26 24 40 24 C54 24 72 30 68 54 C66 70 56 76 40 76 C24 76 14 70 12 54 Z", skin)
    d.circle(40, 24, 13, lighten(skin, 0.08))
    eyes(d, 35, 45, 23)
    d.path("M66 30 C76 24 78 14 72 10", "none", line=3, stroke=WOOD)  # a sling raised
    d.circle(71, 10, 6, "#9a8f80", line=2)  # its stone
    d.rect(8, 48, 14, 22, STEEL, r=4)  # a cudgel's iron band
    return d


def crett():
    d = Doc(70, 80)
    shell = "#b05a4a"
    for x in (16, 28, 42, 54):
        d.line(x, 62, x - 4 if x < 35 else x + 4, 78, INK, 4)
    d.ellipse(35, 50, 28, 18, shell)  # a crab-like carapace
    d.path("M12 44 C18 36 52 36 58 44", "none", line=2, stroke=darken(shell, 0.3))
    d.circle(10, 36, 8, lighten(shell, 0.1))  # claws
    d.circle(60, 36, 8, lighten(shell, 0.1))
    d.line(27, 34, 25, 22, INK, 2.5)  # eye stalks
    d.line(43, 34, 45, 22, INK, 2.5)
    eyes(d, 25, 45, 20, 2.6)
    d.circle(35, 58, 4, "#7acb5a", line=1.5)  # its spit
    return d


def cryolite():
    d = Doc(80, 110)
    ice = "#9fd6f0"
    legs(d, (30, 50), 82, 108, darken(ice, 0.35), 8)
    d.poly([(40, 14), (66, 40), (60, 86), (20, 86), (14, 40)], ice, line=3)  # a crystal body
    d.path("M40 14 L40 86 M14 40 L66 40", "none", line=1.5, stroke=lighten(ice, 0.4))
    eyes(d, 33, 47, 32, 2.6)
    d.poly([(66, 30), (76, 12), (74, 34)], lighten(ice, 0.2), line=2)  # shards on the shoulders
    d.poly([(14, 30), (4, 12), (6, 34)], lighten(ice, 0.2), line=2)
    d.poly(regular(40, 62, 8, 6), "#e8f8ff", line=1.5)
    return d


def bamber():
    d = Doc(90, 100)
    coat = "#5a4a3a"
    legs(d, (30, 54), 76, 98, darken(coat, 0.2), 9)
    d.path("M16 76 C12 48 26 36 44 36 C62 36 76 48 72 76 Z", coat)
    d.circle(44, 28, 13, "#c0906a")
    d.path("M30 24 C30 10 58 10 58 24 Z", "#3a3a44")  # a tin helmet
    eyes(d, 39, 50, 28)
    d.rect(46, 50, 40, 16, "#3a3a44", r=6)  # the cannon on the shoulder
    d.circle(84, 58, 6, INK, line=0, flat=True)
    d.circle(24, 60, 9, "#2e2e2e", line=2)  # a bomb on the belt
    d.line(24, 51, 28, 44, GOLD, 2)
    return d


def bang():
    d = Doc(60, 70)
    body = "#d04a3a"
    legs(d, (22, 38), 54, 68, darken(body, 0.3), 6)
    d.circle(30, 36, 20, "#2e2e2e")  # a walking bomb
    d.path("M16 30 C20 22 40 22 44 30", "none", line=2, stroke="#5a5a5a")
    eyes(d, 24, 36, 36, 2.4)
    d.line(30, 16, 36, 6, WOOD, 3)  # the fuse, lit
    d.circle(38, 5, 5, d.glow("#ffb03a", 0.9), line=0)
    d.circle(38, 5, 2.5, "#fff2a0", line=0)
    return d


def cream():
    d = Doc(80, 80)
    jelly = "#8ad07a"
    d.path("M8 74 C4 44 20 18 40 18 C60 18 76 44 72 74 Z", jelly, opacity=0.92)  # a jelly blob
    d.path("M20 40 C26 30 34 28 38 30", "none", line=3, stroke=lighten(jelly, 0.5))
    for cx, cy in ((28, 60), (52, 56), (40, 66)):
        d.circle(cx, cy, 5, darken(jelly, 0.25), line=1.5)  # the creatures inside
    eyes(d, 33, 47, 42, 2.8)
    return d


def chest(zippy):
    d = Doc(90, 80)
    wood = "#8a5a34" if not zippy else "#5a7a9a"
    legs(d, (24, 66), 60, 78, darken(wood, 0.3), 7)
    d.rect(8, 34, 74, 34, wood, r=4)
    d.path("M8 36 C8 12 82 12 82 36 Z", lighten(wood, 0.1))  # the lid
    for x in (22, 68):
        d.rect(x - 4, 20, 8, 48, STEEL, r=2)  # iron bands
    if zippy:
        d.path("M8 36 L82 36", "none", line=4, stroke=GOLD)
        for x in range(12, 82, 8):
            d.line(x, 33, x + 4, 39, INK, 1.5)  # the zip
    d.rect(38, 30, 14, 12, GOLD, r=2)  # the lock
    eyes(d, 36, 54, 26, 2.8)  # it looks out from under its lid
    return d


KINDS = {"archer": archer, "angryMonkey": angry_monkey, "baver": baver, "crett": crett, "cryolite": cryolite,
         "bamber": bamber, "bang": bang, "cream": cream, "chest": lambda: chest(False),
         "chestZippy": lambda: chest(True)}


def make_enemies():
    return enemy_figures(KINDS)

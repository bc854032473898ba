"""The enemies with kits of their own: the giant and the king crab, the
healers and buffers (octopus, warlock, Verman, Vermando) and the sea lord
that shuts tower points down with black clouds; their list icons, and the
ghost that a claimed body sends to the item bar. Like every enemy they carry
the glowing red eyes."""

from svg import Doc, INK, lighten, darken
from icons import GOLD, STEEL, WOOD
from units import eyes, enemy_figures


def octopus():
    d = Doc(100, 90)
    skin = "#b0508a"
    for i, x in enumerate((14, 30, 46, 62, 78)):
        bend = 8 if i % 2 else -8
        d.path("M%d 54 C%d 70 %d 76 %d 88" % (x + 4, x + bend, x - bend, x + 2), "none", line=9)
        d.path("M%d 54 C%d 70 %d 76 %d 88" % (x + 4, x + bend, x - bend, x + 2), "none", line=6, stroke=skin)
    d.path("M12 56 C8 20 30 4 50 4 C70 4 92 20 88 56 Z", skin)
    for x, y in ((30, 20), (66, 18), (50, 12)):
        d.circle(x, y, 4, lighten(skin, 0.25), line=1)
    eyes(d, 40, 60, 38, 3.2)
    d.path("M20 60 C30 66 70 66 80 60", "none", line=2.5)
    d.circle(86, 30, 8, "#7ee08a", line=1.5, opacity=0.85)  # a green heal bubble
    d.path("M86 25 L86 35 M81 30 L91 30", "none", line=2.5, stroke="#ffffff")
    return d


def warlock():
    d = Doc(80, 110)
    robe = "#3d2a6b"
    d.path("M16 108 L26 46 C30 38 50 38 54 46 L64 108 Z", robe)
    d.path("M28 70 L52 70", "none", line=2, stroke=lighten(robe, 0.3))
    d.circle(40, 34, 12, "#8f9a72")
    d.path("M22 36 L40 0 L58 36 Z", darken(robe, 0.1))  # a pointed hood
    eyes(d, 35, 45, 34, 2.4)
    d.line(66, 106, 66, 22, WOOD, 4)  # a staff with a green stone
    d.circle(66, 18, 7, "#5fe07a", line=2)
    d.circle(66, 18, 11, "#5fe07a", line=0, opacity=0.3)
    return d


def verman():
    d = Doc(110, 130)
    skin = "#a8452c"
    d.rect(32, 96, 16, 32, darken(skin, 0.2), r=5)
    d.rect(62, 96, 16, 32, darken(skin, 0.2), r=5)
    d.path("M18 60 C16 34 36 28 55 28 C74 28 94 34 92 60 L86 100 L24 100 Z", skin)
    d.path("M34 64 C44 72 66 72 76 64", "none", line=2.5)
    d.circle(55, 26, 16, lighten(skin, 0.08))
    d.poly([(42, 14), (34, -2), (48, 10)], "#2a2a2a", line=2)  # horns
    d.poly([(68, 14), (76, -2), (62, 10)], "#2a2a2a", line=2)
    eyes(d, 48, 62, 26, 2.8)
    # A flame held up in the left hand: the hell fire it gives away.
    d.path("M10 58 C2 44 12 34 14 24 C20 34 26 42 18 58 Z", "#ff8a2a")
    d.path("M12 56 C8 48 13 42 14 36 C17 42 20 48 16 56 Z", "#ffe066", line=1)
    d.circle(100, 70, 9, "#5a5a5a")  # the shell it throws
    return d


def vermando():
    d = Doc(100, 120)
    armour = "#2f6b4a"
    d.rect(30, 90, 14, 28, darken(armour, 0.2), r=4)
    d.rect(56, 90, 14, 28, darken(armour, 0.2), r=4)
    d.path("M18 56 C18 34 34 28 50 28 C66 28 82 34 82 56 L76 94 L24 94 Z", armour)
    d.path("M32 50 L68 50 M34 70 L66 70", "none", line=2.5, stroke=lighten(armour, 0.3))
    d.circle(50, 22, 14, "#7b8f5a")
    d.poly([(36, 14), (40, 0), (46, 10), (50, -2), (54, 10), (60, 0), (64, 14)], GOLD, line=2)  # a crown
    eyes(d, 44, 56, 22, 2.6)
    d.circle(90, 50, 9, "#8cff6a", line=1.5)  # the magic ball
    d.circle(90, 50, 13, "#8cff6a", line=0, opacity=0.3)
    d.line(84, 62, 76, 70, INK, 3)
    return d


def poseidon():
    d = Doc(110, 140)
    skin = "#4a8fb0"
    d.path("M24 138 C30 110 28 90 34 70 L76 70 C82 90 80 110 86 138 Z", "#2b5d80")  # a sea-green robe
    d.path("M30 100 C40 94 50 106 60 98 C70 92 78 102 84 98", "none", line=2.5, stroke="#9fd7ee")
    d.path("M26 70 C26 48 40 40 55 40 C70 40 84 48 84 70 Z", skin)
    d.circle(55, 30, 15, lighten(skin, 0.1))
    d.path("M38 36 C36 60 74 60 72 36 C66 48 44 48 38 36 Z", "#e8f2f6", line=1.5)  # a white beard
    d.poly([(42, 18), (46, 6), (50, 16), (55, 4), (60, 16), (64, 6), (68, 18)], GOLD, line=2)
    eyes(d, 49, 61, 28, 2.6)
    # The trident, with a small black cloud above it.
    d.line(98, 136, 98, 24, STEEL, 4)
    d.path("M88 34 L88 20 M98 30 L98 12 M108 34 L108 20 M88 34 L108 34", "none", line=3.5, stroke=STEEL)
    d.ellipse(96, 8, 12, 6, "#303040", line=1.5)
    return d


def giant():
    d = Doc(160, 200)
    skin = "#8a7a5c"
    d.rect(44, 150, 28, 48, darken(skin, 0.2), r=8)
    d.rect(90, 150, 28, 48, darken(skin, 0.2), r=8)
    d.path("M24 80 C20 46 50 36 80 36 C110 36 140 46 136 80 L128 152 L32 152 Z", "#6a5238")  # a hide tunic
    d.path("M40 110 L120 110", "none", line=4, stroke="#4a3a28")
    d.circle(16, 120, 18, skin)  # great fists
    d.circle(144, 120, 18, skin)
    d.circle(80, 34, 24, lighten(skin, 0.06))
    d.path("M60 24 C64 14 96 14 100 24", "none", line=4, stroke=darken(skin, 0.3))  # a heavy brow
    eyes(d, 70, 90, 32, 3.4)
    d.path("M68 48 L92 48", "none", line=3)
    for x in (60, 80, 100):  # dust where it stamps
        d.ellipse(x, 196, 12, 4, "#c8b89a", line=0, opacity=0.6)
    return d


def kingcrab():
    d = Doc(180, 130)
    shell = "#c2412c"
    for s in (1, -1):
        d.group("translate(90 0) scale(%d 1)" % s)
        for i, y in enumerate((86, 98, 110)):
            d.path("M40 %d L66 %d L76 %d" % (y, y + 8 + i * 2, y + 22), "none", line=6)
            d.path("M40 %d L66 %d L76 %d" % (y, y + 8 + i * 2, y + 22), "none", line=3.5, stroke=darken(shell, 0.2))
        d.path("M40 70 C58 56 70 40 72 24", "none", line=8)
        d.path("M40 70 C58 56 70 40 72 24", "none", line=5, stroke=shell)
        d.path("M62 26 C60 4 88 0 88 20 C84 14 76 14 74 22 C80 24 84 30 82 36 C72 38 64 34 62 26 Z", shell)  # claw
        d.end()
    d.path("M30 90 C26 56 60 44 90 44 C120 44 154 56 150 90 C146 112 122 120 90 120 C58 120 34 112 30 90 Z", shell)
    d.path("M50 76 C70 66 110 66 130 76", "none", line=2.5, stroke=lighten(shell, 0.25))
    d.poly([(70, 48), (76, 30), (82, 46), (90, 26), (98, 46), (104, 30), (110, 48)], GOLD, line=2)  # a crown
    d.line(78, 56, 74, 40, INK, 3)
    d.line(102, 56, 106, 40, INK, 3)
    eyes(d, 74, 106, 40, 3.2)
    return d


def moss():
    d = Doc(90, 80)
    green = "#5f8a3a"
    d.path("M6 72 C2 46 20 22 44 20 C68 18 88 44 84 72 Z", green)
    for x, y, r in ((26, 34, 9), (50, 28, 11), (68, 44, 8), (36, 52, 7)):
        d.circle(x, y, r, lighten(green, 0.18), line=1.5)
    eyes(d, 38, 54, 48, 2.6)
    d.ellipse(45, 76, 40, 5, "#4a5a2a", line=0, opacity=0.6)  # the mire under it
    return d


def orc():
    d = Doc(110, 120)
    skin = "#6e8f3e"
    d.rect(30, 90, 18, 28, darken(skin, 0.2), r=5)
    d.rect(62, 90, 18, 28, darken(skin, 0.2), r=5)
    d.path("M14 58 C12 34 34 28 55 28 C76 28 98 34 96 58 L88 96 L22 96 Z", skin)
    for x in (34, 55, 76):  # three heads' worth of warts: it carries its brood
        d.circle(x, 66, 6, lighten(skin, 0.2), line=1.5)
    d.circle(55, 24, 16, lighten(skin, 0.08))
    d.poly([(46, 34), (48, 42), (51, 34)], "#f4efe0", line=1)  # tusks
    d.poly([(59, 34), (62, 42), (64, 34)], "#f4efe0", line=1)
    eyes(d, 48, 62, 22, 2.6)
    d.path("M8 90 L4 50 L18 48 Z", STEEL)  # a hide shield
    return d


def yumee():
    d = Doc(80, 80)
    fur = "#e6a0d8"
    d.ellipse(40, 48, 30, 26, fur)
    d.poly([(18, 30), (14, 6), (30, 24)], fur, line=2)  # long ears
    d.poly([(62, 30), (66, 6), (50, 24)], fur, line=2)
    eyes(d, 32, 48, 44, 3)
    d.path("M34 58 C38 62 42 62 46 58", "none", line=2)
    return d


def yumeebeast():
    d = Doc(130, 130)
    fur = "#a0408e"
    d.path("M10 120 C4 70 30 36 65 36 C100 36 126 70 120 120 Z", fur)
    d.poly([(30, 50), (18, 8), (48, 40)], fur, line=2)
    d.poly([(100, 50), (112, 8), (82, 40)], fur, line=2)
    for x in (36, 56, 76, 96):  # fangs
        d.poly([(x, 92), (x + 5, 106), (x + 10, 92)], "#ffffff", line=1.5)
    d.path("M30 92 L106 92", "none", line=3)
    eyes(d, 50, 80, 66, 4)
    return d


def wormery():
    d = Doc(120, 70)
    body = "#b07a52"
    for i, x in enumerate((20, 44, 68, 92)):
        d.circle(x, 40 - (i % 2) * 6, 16, lighten(body, 0.06 * i), line=2)
    d.ellipse(60, 66, 56, 5, "#6a4a2a", line=0, opacity=0.6)  # the earth it breaks
    eyes(d, 86, 98, 30, 2.6)
    d.path("M100 44 L112 40 L100 38", "none", line=2)
    return d


def ziz():
    d = Doc(120, 100)
    wing = "#4f6fb0"
    for s in (1, -1):
        d.group("translate(60 0) scale(%d 1)" % s)
        d.path("M8 40 C20 10 40 4 56 20 C46 30 44 44 48 56 C36 50 22 54 12 64 Z", wing)
        d.end()
    d.ellipse(60, 52, 16, 24, darken(wing, 0.2))
    d.poly([(56, 30), (60, 18), (64, 30)], GOLD, line=1.5)  # a beak crest
    eyes(d, 54, 66, 44, 2.6)
    d.path("M50 76 L46 94 M70 76 L74 94", "none", line=4, stroke="#d8a040")
    return d


def mire():
    d = Doc(120, 60)
    d.ellipse(60, 30, 56, 24, "#ffffff", line=0, opacity=0.9)
    for x, y in ((36, 26), (62, 34), (84, 24)):
        d.circle(x, y, 5, "#d8d8d8", line=1)
    return d


def whale():
    d = Doc(320, 160)
    body = "#3f6f9a"
    d.path("M20 110 C30 50 120 30 200 40 C260 48 300 80 296 110 C250 140 80 146 20 110 Z", body)
    d.path("M40 112 C100 132 220 134 286 110", "none", line=3, stroke="#c8dcea")  # the pale belly line
    d.path("M290 100 L318 70 L312 104 L318 136 Z", darken(body, 0.1))  # the tail
    d.path("M120 44 C126 20 150 16 160 30", "none", line=5, stroke=darken(body, 0.15))
    eyes(d, 70, 86, 86, 4)
    d.path("M40 104 C60 112 80 112 100 104", "none", line=3)
    return d


def whale_shadow():
    d = Doc(320, 160)
    d.ellipse(160, 100, 130, 30, "#1f3f5a", line=0, opacity=0.45)
    return d


def whale_bubbles():
    d = Doc(240, 90)
    for x, y, r in ((30, 60, 10), (70, 40, 14), (110, 62, 9), (150, 36, 16), (196, 58, 11), (120, 20, 7)):
        d.circle(x, y, r, "#ffffff", line=1.5, opacity=0.8)
    return d


def ghost():
    d = Doc(64, 64)
    d.path("M14 58 L14 28 C14 12 50 12 50 28 L50 58 L44 52 L38 58 L32 52 L26 58 L20 52 Z", "#ffffff", line=2)
    d.circle(26, 30, 3.5, INK, line=0, flat=True)
    d.circle(38, 30, 3.5, INK, line=0, flat=True)
    d.path("M24 42 C28 46 36 46 40 42", "none", line=2)
    return d


KINDS = {"giant": giant, "kingcrab": kingcrab, "moss": moss, "orc": orc, "yumee": yumee, "yumeebeast": yumeebeast,
         "wormery": wormery, "ziz": ziz, "octopus": octopus, "warlock": warlock, "verman": verman, "vermando": vermando, "poseidon": poseidon}


def make_enemies():
    return enemy_figures(KINDS)


def make_effects():
    return {"effect_ghost": ghost(), "effect_mire": mire(), "whale": whale(), "whale_shadow": whale_shadow(),
            "whale_bubbles": whale_bubbles()}

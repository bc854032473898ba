"""The scripted characters of the stage maps: the Vermando seated on its
spot with its crown and staff, the apprentice who takes turns with it, and
the Verman of map 5 in his hooded cloak; and the menu guides' pointing hand. They keep the enemies' glowing red
eyes, since each of them ends by handing over to an enemy. One hundred
pixels are one field unit."""

from svg import Doc, INK, lighten, darken
from icons import GOLD, WOOD

EYE = "#ff4a3a"


def eyes(d, x1, x2, y, r=2.4):
    for x in (x1, x2):
        d.circle(x, y, r + 2, d.glow(EYE, 0.8), line=0)
        d.circle(x, y, r, EYE, line=1.2)


def vermando_seated():
    """Cross-legged on a cushion, the staff upright beside it."""
    d = Doc(130, 140)
    armour = "#2f6b4a"
    d.ellipse(65, 128, 52, 12, "#7a3b8f")  # the cushion
    d.path("M20 124 C24 104 44 100 65 100 C86 100 106 104 110 124 Z", darken(armour, 0.2))  # the folded legs
    d.path("M34 104 C32 74 44 56 65 56 C86 56 98 74 96 104 Z", armour)
    d.path("M46 76 L84 76 M48 92 L82 92", "none", line=2.5, stroke=lighten(armour, 0.3))
    d.circle(65, 44, 17, "#7b8f5a")
    d.poly([(48, 34), (53, 16), (59, 28), (65, 12), (71, 28), (77, 16), (82, 34)], GOLD, line=2)  # the crown
    eyes(d, 58, 72, 44, 2.8)
    d.path("M56 54 C62 60 68 60 74 54", "none", line=2)  # a grin for its jokes
    d.line(112, 126, 112, 28, WOOD, 5)  # the staff
    d.circle(112, 22, 10, "#8cff6a", line=1.5)
    d.circle(112, 22, 15, "#8cff6a", line=0, opacity=0.3)
    d.line(96, 88, 110, 80, INK, 4)  # the hand on the staff
    return d


def apprentice():
    """A small robed figure holding a lantern."""
    d = Doc(100, 120)
    robe = "#5a4a8f"
    d.path("M24 116 C28 84 32 60 50 52 C68 60 72 84 76 116 Z", robe)
    d.path("M34 80 L66 80", "none", line=2, stroke=lighten(robe, 0.3))
    d.circle(50, 40, 14, "#8fae4a")
    d.path("M34 42 C32 20 68 20 66 42 L62 32 L38 32 Z", darken(robe, 0.25))  # the hood
    eyes(d, 44, 56, 42, 2.2)
    d.line(72, 70, 84, 78, INK, 3)
    d.rect(78, 78, 14, 18, GOLD, r=3)  # the lantern
    d.circle(85, 87, 4, "#fff2a8", line=0, flat=True)
    return d


def verman_map5():
    """The Verman in a long hooded cloak, a skull in one hand and a flame in the other."""
    d = Doc(110, 130)
    cloak = "#3a2f4f"
    d.path("M22 126 C26 90 30 64 55 54 C80 64 84 90 88 126 Z", cloak)
    d.path("M38 90 L72 90 M36 108 L74 108", "none", line=2, stroke=lighten(cloak, 0.25))
    d.circle(55, 40, 15, "#b04a3a")
    d.path("M36 44 C32 16 78 16 74 44 L68 30 L42 30 Z", darken(cloak, 0.3))  # the hood
    eyes(d, 48, 62, 42, 2.6)
    d.circle(18, 76, 10, "#f2efe6", line=1.5)  # the skull
    d.circle(15, 74, 2.2, INK, line=0, flat=True)
    d.circle(21, 74, 2.2, INK, line=0, flat=True)
    d.path("M94 84 C84 70 92 60 94 50 C100 60 106 70 96 84 Z", "#ff8a2a")  # the hell fire
    d.path("M95 82 C90 74 94 68 95 62 C98 68 100 74 96 82 Z", "#ffe066", line=1)
    return d




def guide_hand():
    """The menu guides' pointing hand: a white glove, its forefinger up and
    to the left, where the tap lands."""
    d = Doc(90, 90)
    d.path("M30 8 C36 4 42 8 42 14 L42 40 L66 42 C76 44 80 52 78 62 L72 80 C70 86 64 88 58 88 "
           "L38 88 C30 88 24 84 22 76 L18 56 C16 48 22 44 28 48 L30 50 Z", "#ffffff", line=3)
    for x in (50, 60, 70):  # the folded fingers
        d.line(x, 46, x - 2, 60, INK, 2)
    d.circle(36, 14, 3, "#ffd54a", line=0, flat=True)  # where it taps
    return d


def make_units():
    return {"vermando_seated": vermando_seated(), "vermando_apprentice": apprentice(),
            "verman_map5": verman_map5()}


def make_hud():
    return {"menu_guide_hand": guide_hand()}

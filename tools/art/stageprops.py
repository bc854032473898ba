"""The scripted characters and props of the lesson stages: the Captain who
stands on the captain's stage, the bear with its beehive and the bush of
the bear's stage, and the duck. One hundred pixels are one field unit."""

from svg import Doc, INK, darken, lighten
from icons import GOLD, STEEL, WOOD, GREEN

SKIN = "#f0c9a0"
COAT = "#2f4f8a"
FUR = "#8a5a34"
HONEY = "#f2b632"


def shadow(d, cx, cy, rx):
    d.ellipse(cx, cy, rx, rx * 0.18, "#000000", line=0, flat=True, opacity=0.25)


def captain():
    """A sea captain in a long blue coat and a tricorn, a pistol in his hand."""
    d = Doc(80, 100)
    shadow(d, 40, 96, 24)
    d.path("M31 96 L32 72 M49 96 L48 72", "none", line=8)
    d.path("M20 76 C18 50 26 42 40 42 C54 42 62 50 60 76 Z", COAT)
    d.path("M40 44 L40 76", "none", line=2, stroke=GOLD)
    for y in (52, 60, 68):
        d.circle(44, y, 1.8, GOLD, line=0, flat=True)
    d.path("M20 50 C14 58 14 64 18 66", "none", line=7, stroke=darken(COAT, 0.1))
    d.circle(40, 30, 12, SKIN)
    d.path("M30 36 C32 44 48 44 50 36 C46 40 34 40 30 36 Z", "#6b3d22", line=1.5)
    d.circle(36, 29, 1.8, INK, line=0, flat=True)
    d.circle(44, 29, 1.8, INK, line=0, flat=True)
    d.path("M20 22 C28 10 52 10 60 22 C50 18 30 18 20 22 Z", "#1f1f2a")
    d.path("M26 18 C30 4 50 4 54 18 Z", "#1f1f2a")
    d.path("M30 14 L50 14", "none", line=1.5, stroke=GOLD)
    d.path("M58 58 C64 56 70 56 74 56", "none", line=7, stroke=darken(COAT, 0.1))
    d.rect(66, 50, 12, 5, STEEL, r=1.5)
    d.rect(66, 53, 4, 8, WOOD, r=1)
    return d


def bear():
    """A round brown bear sitting up, honey on its paw."""
    d = Doc(120, 120)
    shadow(d, 60, 114, 40)
    d.ellipse(60, 80, 36, 34, FUR)
    d.ellipse(60, 86, 20, 22, lighten(FUR, 0.3), line=0, flat=True)
    for x in (40, 80):
        d.ellipse(x, 108, 12, 8, darken(FUR, 0.1))
    d.circle(60, 38, 24, FUR)
    for x in (40, 80):
        d.circle(x, 18, 8, FUR)
        d.circle(x, 18, 4, lighten(FUR, 0.3), line=0, flat=True)
    d.ellipse(60, 46, 11, 8, lighten(FUR, 0.35))
    d.circle(60, 42, 3.5, INK, line=0, flat=True)
    d.circle(51, 33, 2.5, INK, line=0, flat=True)
    d.circle(69, 33, 2.5, INK, line=0, flat=True)
    d.ellipse(90, 74, 9, 12, darken(FUR, 0.05))
    d.path("M86 66 C88 60 94 60 96 66", HONEY, line=1.5)
    return d


def beehive():
    """A striped hive hanging from a short branch."""
    d = Doc(60, 80)
    d.line(4, 6, 56, 10, WOOD, 5)
    d.line(30, 8, 30, 16, WOOD, 2.5)
    d.ellipse(30, 46, 22, 30, HONEY)
    for y in (30, 42, 54, 66):
        d.path("M%s %s C20 %s 40 %s %s %s" % (10, y, y + 5, y + 5, 50, y), "none", line=2,
               stroke=darken(HONEY, 0.3))
    d.ellipse(30, 58, 5, 6, "#3a2410", line=0, flat=True)
    return d


def bush():
    """A round green bush with a few berries."""
    d = Doc(110, 80)
    shadow(d, 55, 76, 44)
    for cx, cy, r in ((30, 52, 24), (78, 52, 24), (55, 38, 30), (55, 58, 24)):
        d.circle(cx, cy, r, GREEN)
    for cx, cy in ((40, 40), (68, 34), (78, 56), (50, 60)):
        d.circle(cx, cy, 3.5, "#c0392b", line=1)
    return d


def duck():
    """A white duck floating, its orange bill to the right."""
    d = Doc(70, 60)
    shadow(d, 35, 56, 24)
    d.path("M8 40 C8 26 24 24 36 30 C46 22 58 30 56 44 C50 54 16 54 8 40 Z", "#fbfbf6")
    d.path("M14 38 C22 34 30 36 34 42", "none", line=2, stroke="#d8d8cc")
    d.circle(50, 22, 10, "#fbfbf6")
    d.path("M58 20 L68 23 L58 27 Z", "#f08a24", line=1.5)
    d.circle(52, 19, 1.8, INK, line=0, flat=True)
    return d


def make_units():
    return {
        "unit_captain": captain(),
        "unit_bear": bear(),
        "unit_beehive": beehive(),
        "unit_bush": bush(),
        "unit_duck": duck(),
    }


def hand():
    """The lessons' pointing hand: a gloved index finger pointing up-left,
    its tip at the picture's upper left quarter."""
    d = Doc(90, 90)
    glove = "#fdfdfb"
    d.path("M30 14 C30 8 40 8 40 14 L40 44 L44 44 C44 38 54 38 54 44 L56 46 C56 40 66 40 66 46 L68 50 "
           "C68 44 78 44 78 50 L78 70 C78 82 68 88 56 88 L44 88 C34 88 26 80 24 72 L18 58 C16 52 24 48 28 54 "
           "L30 58 Z", glove)
    d.path("M44 46 L44 60 M56 48 L56 60 M68 52 L68 62", "none", line=2, stroke="#c9c9c0")
    d.rect(36, 78, 38, 10, "#3f6fc4", r=3)
    return d


def trail():
    """The trail behind the dragging hand: a row of soft dots on a faint
    band, stretched along the drag."""
    d = Doc(200, 64)
    d.rect(0, 22, 200, 20, "#ffffff", line=0, r=10, flat=True, opacity=0.25)
    for i in range(8):
        d.circle(14 + i * 24.5, 32, 6, "#ffffff", line=0, flat=True, opacity=0.9)
    return d


def make_hud():
    return {"tutorial_hand": hand(), "tutorial_trail": trail()}

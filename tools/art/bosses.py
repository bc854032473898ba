"""The stage bosses and what they leave on the field: the Eyestone's stone
body (asleep, awake and fallen) with its flying hands and its bubbles, and
the roots, the hole and the vines of the roots family. One hundred pixels
are one field unit; the body's picture fills its skeleton's 7 x 5 box."""

import math

from svg import Doc, INK, lighten, darken
from units import STONE, STONE_DARK

MOSS = "#6f8f4e"
EYE = "#d8342c"
EYE_GLOW = "#ffb15a"
BARK = "#6b4a2f"
LEAF = "#4f8a3a"
BUBBLE = "#dff3ff"


def crack(d, x, y, length, turn):
    pts = [(x, y)]
    for i in range(4):
        a = math.radians(turn + (25 if i % 2 else -25))
        x, y = x + math.cos(a) * length / 4, y + math.sin(a) * length / 4
        pts.append((x, y))
    d.polyline(pts, darken(STONE_DARK, 0.3), 3)


def eyestone(state):
    """The boss's body on a 700 x 500 box: a rock head with its single eye,
    two shoulder launchers and the laser battery under its jaw."""
    d = Doc(700, 500)
    d.ellipse(350, 470, 300, 26, "#000000", line=0, flat=True, opacity=0.25)
    rock = STONE if state != "dead" else darken(STONE, 0.25)
    d.path("M90 460 L120 250 L210 120 L350 70 L490 120 L580 250 L610 460 Z", rock)
    for x, y, t in ((170, 300, 60), (520, 330, 120), (300, 400, 10), (430, 180, 80)):
        crack(d, x, y, 90, t)
    d.ellipse(200, 200, 60, 18, MOSS, line=2, opacity=0.85)
    d.ellipse(520, 380, 50, 14, MOSS, line=2, opacity=0.85)
    # The shoulder launchers: the acid pod on its right, the bubble pod on its left.
    d.ellipse(190, 330, 62, 48, "#7fae4a")
    d.circle(190, 320, 18, darken("#7fae4a", 0.4))
    d.ellipse(510, 330, 62, 48, lighten("#6fb7e8", 0.1))
    d.circle(510, 320, 18, BUBBLE)
    # The laser battery under the jaw.
    d.rect(290, 380, 120, 46, "#5b5f66", r=8)
    for x in (310, 340, 370, 400):
        d.circle(x - 5, 403, 8, EYE if state == "awake" else "#3a3d42", line=2)
    # The eye.
    if state == "asleep":
        d.path("M270 230 Q350 270 430 230", "none", line=8)
    elif state == "dead":
        d.line(300, 205, 400, 265, INK, 8)
        d.line(400, 205, 300, 265, INK, 8)
    else:
        d.ellipse(350, 235, 92, 62, d.glow(EYE_GLOW, 0.9), line=0)
        d.ellipse(350, 235, 70, 46, "#fff6e8")
        d.circle(350, 235, 30, EYE)
        d.circle(350, 235, 12, INK, line=0, flat=True)
    return d


def eyestone_hand():
    d = Doc(160, 140)
    d.ellipse(80, 132, 60, 8, "#000000", line=0, flat=True, opacity=0.25)
    d.path("M25 120 L20 60 Q40 20 80 20 Q120 20 140 60 L135 120 Z", STONE)
    for x in (45, 70, 95, 120):
        d.rect(x - 9, 96, 18, 34, STONE_DARK, r=6)
    crack(d, 60, 50, 50, 30)
    return d


def bubble():
    d = Doc(60, 60)
    d.circle(30, 30, 26, d.glow(BUBBLE, 0.5), line=2.5)
    d.ellipse(21, 20, 8, 5, "#ffffff", line=0, flat=True, opacity=0.9)
    return d


def roots():
    """The roots that close round a tower point, 130 x 90."""
    d = Doc(130, 90)
    for i in range(7):
        a = math.radians(200 + i * 23)
        x0, y0 = 65 + math.cos(a) * 55, 70 + math.sin(a) * 22
        d.path("M%.0f %.0f Q%.0f %.0f %.0f %.0f" % (x0, y0 + 15, x0 + 6, y0 - 25, 65 + (x0 - 65) * 0.4, 20),
               "none", line=9, stroke=BARK)
        d.path("M%.0f %.0f Q%.0f %.0f %.0f %.0f" % (x0, y0 + 15, x0 + 6, y0 - 25, 65 + (x0 - 65) * 0.4, 20),
               "none", line=4, stroke=lighten(BARK, 0.3))
    return d


def hole():
    d = Doc(130, 80)
    d.ellipse(65, 45, 58, 28, darken(BARK, 0.2))
    d.ellipse(65, 48, 44, 20, "#1b120c", line=0, flat=True)
    for x, y in ((15, 40), (112, 44), (40, 70), (92, 68)):
        d.circle(x, y, 7, STONE_DARK, line=2)
    return d


def vines():
    d = Doc(100, 100)
    for i in range(3):
        y = 25 + i * 25
        d.path("M10 %d Q50 %d 90 %d" % (y, y - 18, y), "none", line=7, stroke=darken(LEAF, 0.2))
        for x in (28, 52, 76):
            d.ellipse(x, y - 8, 8, 4, LEAF, line=1.5)
    return d


def make_units():
    return {
        "eyestone": eyestone("awake"),
        "eyestone_sleep": eyestone("asleep"),
        "eyestone_dead": eyestone("dead"),
        "eyestone_hand": eyestone_hand(),
        "bubble_boss": bubble(),
        "roots_pinett": roots(),
        "hole_tower_point": hole(),
        "vines": vines(),
    }

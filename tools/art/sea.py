"""The enemies that come from the sea and change on the shore, the captain
and his guard, the two area strikers and the hiding caster. One hundred
pixels are one field unit."""

from svg import Doc, darken, lighten
from icons import STEEL, WOOD
from units import eyes

SEA = "#2f7fa8"
FOAM = "#d8f1fb"
CORAL = "#e0704f"


def diver():
    d = Doc(60, 60)
    d.path("M4 48 C14 40 46 40 56 48 C46 56 14 56 4 48 Z", SEA, line=2)  # the water around it
    d.path("M12 46 C10 28 20 16 30 16 C42 16 50 28 48 46 Z", "#3d6b5c")
    d.circle(30, 26, 11, "#9fd8e8", line=2.5)  # a glass helmet
    eyes(d, 26, 34, 26, 2.2)
    d.line(42, 18, 52, 6, STEEL, 3)  # the breathing tube
    d.path("M8 48 Q16 44 24 48 Q32 52 40 48 Q48 44 54 48", "none", line=2, stroke=FOAM)
    return d


def swimmer():
    d = Doc(70, 50)
    skin = "#5a8f6a"
    d.path("M4 38 C18 30 52 30 66 38 C52 46 18 46 4 38 Z", SEA, line=2)
    d.path("M10 36 C16 18 40 12 54 22 C60 26 60 34 54 36 Z", skin)  # a crawling stroke
    d.path("M54 24 L66 14 L62 28 Z", lighten(skin, 0.1), line=2)  # a fin
    d.circle(20, 24, 9, lighten(skin, 0.1))
    eyes(d, 16, 23, 23, 2)
    d.path("M8 38 Q18 34 28 38 Q38 42 48 38 Q56 34 64 38", "none", line=2, stroke=FOAM)
    return d


def dragonfly():
    d = Doc(70, 60)
    wing = "#bfe6f5"
    for y, tilt in ((18, -1), (30, 1)):
        d.ellipse(18, y, 15, 6, wing, line=1.5, opacity=0.8)
        d.ellipse(52, y, 15, 6, wing, line=1.5, opacity=0.8)
    d.path("M35 10 L38 52 L32 52 Z", "#3b8f7e", line=2)  # the long body
    d.circle(35, 12, 8, "#2c6f62")
    eyes(d, 31, 39, 11, 2.2)
    return d


def captain():
    d = Doc(70, 90)
    coat = "#7a2430"
    d.path("M22 88 L24 66 M44 88 L42 66", "none", line=7)
    d.path("M12 70 C10 46 20 36 34 36 C48 36 58 46 56 70 Z", coat)
    d.path("M22 44 L34 60 L46 44", "none", line=3, stroke="#e8c55a")  # gold braid
    d.circle(34, 26, 12, "#b7835a")
    d.path("M18 22 L50 22 L44 8 L24 8 Z", darken(coat, 0.2), line=2.5)  # a plumed hat
    d.path("M44 8 C50 0 58 2 60 8", "none", line=3, stroke="#f0e6d0")
    eyes(d, 29, 39, 27, 2.2)
    d.line(56, 76, 64, 30, STEEL, 4)  # a sabre
    d.line(52, 66, 62, 64, "#e8c55a", 3)
    return d


def guard():
    d = Doc(60, 80)
    d.path("M20 78 L22 58 M40 78 L38 58", "none", line=7)
    d.path("M14 60 C12 42 20 32 30 32 C40 32 48 42 46 60 Z", "#8e3a44")
    d.circle(30, 24, 11, "#b7835a")
    d.path("M18 22 C18 8 42 8 42 22 Z", STEEL, line=2.5)
    eyes(d, 26, 34, 25, 2)
    d.line(48, 70, 50, 16, WOOD, 3.5)  # a pike
    d.poly([(50, 6), (46, 18), (54, 18)], STEEL, line=2)
    return d


def grad():
    d = Doc(80, 90)
    skin = "#8a7a62"
    d.path("M26 88 L28 66 M52 88 L50 66", "none", line=8)
    d.path("M12 68 C10 44 24 34 40 34 C56 34 70 44 68 68 Z", "#5b4a3a")
    d.circle(40, 24, 13, skin)
    eyes(d, 35, 45, 24, 2.4)
    d.line(64, 64, 70, 20, WOOD, 5)  # a great maul
    d.rect(60, 6, 22, 16, "#6e6e72", r=3, line=2.5)
    return d


def orman():
    d = Doc(80, 90)
    robe = "#4f78a8"
    d.path("M26 88 L28 66 M52 88 L50 66", "none", line=8)
    d.path("M12 70 C10 44 24 34 40 34 C56 34 70 44 68 70 Z", robe)
    d.circle(40, 24, 13, "#cfe2f0")
    eyes(d, 35, 45, 24, 2.4)
    d.circle(40, 52, 9, FOAM, line=2)  # a frost charm
    d.line(64, 66, 68, 22, WOOD, 5)
    d.poly([(68, 6), (60, 22), (76, 22)], "#a8e0f5", line=2.5)  # an ice-headed hammer
    return d


def caster():
    d = Doc(60, 80)
    robe = "#4a3a6e"
    d.path("M10 78 C12 50 20 34 30 34 C40 34 48 50 50 78 Z", robe)
    d.path("M16 30 C16 12 44 12 44 30 L40 40 L20 40 Z", darken(robe, 0.25), line=2.5)  # a hood
    eyes(d, 25, 35, 30, 2.2)
    d.circle(50, 40, 7, "#b37cf0", line=2)  # the ball it throws
    d.path("M6 78 Q18 72 30 78 Q42 84 54 78", "none", line=3, stroke="#6a5a3a")  # the ground it sinks into
    return d


KINDS = {"diver": diver, "swimmer": swimmer, "dragonfly": dragonfly, "captain": captain, "captain_guard": guard,
         "grad": grad, "orman": orman, "caster": caster}


def make_enemies():
    out = {}
    for k, fn in KINDS.items():
        out["enemy_" + k] = fn()
        d = Doc(64, 64)
        d.rect(2, 2, 60, 60, "#4a2f3a", r=12)
        d.fit(fn(), 32, 32, 52)
        out["enemy_%s_icon" % k] = d
    return out

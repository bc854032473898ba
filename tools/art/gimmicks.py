"""The map gimmicks: the ice beast, the angel crystal, the coconut palm, the
dynamite box with its blast circle, and the spring. One hundred pixels are
one field unit; each stands on the ground at the bottom of its picture."""

from svg import Doc, INK, star_points, lighten, darken

FUR = "#e8f4fb"
FUR_SHADE = "#b7d6e8"
ICE = "#9fd8f2"
HORN = "#f2ecd8"
CRYSTAL = "#b9a6ff"
GOLD = "#f3c647"
WOOD = "#a8733f"
LEAF = "#5aa64a"
NUT = "#7a4a26"
RED = "#d8483a"


def beast_body(d, arms_up):
    d.ellipse(110, 192, 80, 10, "#000000", line=0, flat=True, opacity=0.22)
    for x in (70, 150):
        d.rect(x - 18, 150, 36, 44, FUR_SHADE, r=14)
    d.ellipse(110, 120, 72, 66, FUR)
    d.ellipse(110, 134, 42, 40, lighten(FUR_SHADE, 0.4), line=0, flat=True)
    arm_y = 40 if arms_up else 120
    for side in (-1, 1):
        d.path("M%d 100 Q%d %d %d %d" % (110 + side * 58, 110 + side * 92, arm_y + 30, 110 + side * 84, arm_y),
               "none", line=22, stroke=INK)
        d.path("M%d 100 Q%d %d %d %d" % (110 + side * 58, 110 + side * 92, arm_y + 30, 110 + side * 84, arm_y),
               "none", line=16, stroke=FUR_SHADE)
    d.ellipse(110, 64, 46, 40, FUR)
    for side in (-1, 1):
        d.path("M%d 40 Q%d 6 %d 2 Q%d 22 %d 46 Z" % (110 + side * 22, 110 + side * 44, 110 + side * 56,
                                                     110 + side * 42, 110 + side * 34), HORN, line=3)
        d.circle(110 + side * 16, 62, 6, "#1d3b5a", line=2)
        d.circle(110 + side * 14, 60, 2, "#ffffff", line=0)
    d.path("M92 84 Q110 96 128 84", "none", line=4, stroke=INK)
    for x in (80, 110, 140):
        d.poly([(x - 10, 150), (x, 176), (x + 10, 150)], ICE, line=2)


def ice_beast():
    d = Doc(220, 200)
    beast_body(d, False)
    return d


def ice_beast_attack():
    d = Doc(220, 200)
    for x, y in ((40, 24), (180, 18), (110, 8)):
        d.poly(star_points(x, y, 12, 5, 6), lighten(ICE, 0.5), line=1.5)
    beast_body(d, True)
    return d


def crystal_shape(d, cx, top, bottom, width, fill):
    d.poly([(cx, top), (cx + width, top + 50), (cx + width * 0.7, bottom), (cx - width * 0.7, bottom),
            (cx - width, top + 50)], fill, line=3.5)
    d.line(cx, top + 6, cx, bottom - 4, lighten(fill, 0.6), 3, opacity=0.8)
    d.line(cx - width * 0.6, top + 52, cx + width * 0.6, top + 52, lighten(fill, 0.5), 2, opacity=0.7)


def angel_crystal():
    d = Doc(110, 160)
    d.ellipse(55, 152, 44, 7, "#000000", line=0, flat=True, opacity=0.22)
    d.ellipse(55, 70, 50, 66, d.glow(lighten(CRYSTAL, 0.5), 0.45), line=0)
    crystal_shape(d, 55, 6, 150, 40, CRYSTAL)
    # The angel asleep inside: a small halo and wings.
    d.ellipse(55, 52, 12, 4, "none", line=2.5, stroke=GOLD)
    d.circle(55, 66, 9, "#fff3e0", line=2)
    for side in (-1, 1):
        d.ellipse(55 + side * 16, 82, 10, 14, "#ffffff", line=2, opacity=0.9)
    return d


def angel_crystal_broken():
    d = Doc(110, 160)
    d.ellipse(55, 152, 46, 7, "#000000", line=0, flat=True, opacity=0.22)
    for x, y, a in ((22, 138, -30), (44, 146, 15), (70, 140, 40), (92, 144, -10), (56, 128, 70)):
        d.group("rotate(%d %g %g)" % (a, x, y))
        d.poly([(x - 10, y + 6), (x - 2, y - 14), (x + 10, y + 4)], CRYSTAL, line=2.5)
        d.end()
    for x, y in ((30, 40), (80, 30), (55, 70)):
        d.poly(star_points(x, y, 10, 4, 4), lighten(GOLD, 0.3), line=1.5)
    return d


def coconut_palm():
    d = Doc(180, 240)
    d.ellipse(90, 232, 50, 8, "#000000", line=0, flat=True, opacity=0.22)
    d.path("M82 232 Q78 150 96 70 L108 72 Q94 150 100 232 Z", WOOD, line=3.5)
    for y in range(200, 80, -24):
        d.line(84 + (232 - y) * 0.08, y, 100 + (232 - y) * 0.05, y - 4, darken(WOOD, 0.25), 2.5)
    for sx, sy, ex, ey in ((100, 66, 20, 86), (100, 66, 170, 90), (100, 66, 46, 20), (100, 66, 150, 24),
                           (100, 66, 100, 8)):
        mx, my = (sx + ex) / 2.0, min(sy, ey) - 14
        d.path("M%g %g Q%g %g %g %g Q%g %g %g %g Z" % (sx, sy, mx, my, ex, ey, mx, my + 22, sx, sy + 6), LEAF, line=3)
    for x, y in ((92, 78), (108, 80), (100, 90)):
        d.circle(x, y, 9, NUT, line=2.5)
    return d


def dynamite_box():
    d = Doc(70, 70)
    d.ellipse(35, 64, 28, 5, "#000000", line=0, flat=True, opacity=0.25)
    d.rect(8, 22, 54, 40, WOOD, line=3.5, r=3)
    d.line(8, 42, 62, 42, darken(WOOD, 0.3), 2.5)
    for x in (20, 30, 40, 50):
        d.rect(x - 4, 8, 8, 18, RED, line=2, r=2)
    d.path("M30 8 Q34 0 42 2", "none", line=2.5, stroke=INK)
    d.poly(star_points(43, 2, 6, 2.5, 5), GOLD, line=1)
    d.rect(20, 46, 30, 10, "#f2e6c8", line=2, r=2)
    return d


def dynamite_range():
    d = Doc(200, 141, (0, 0, 200, 141))
    d.ellipse(100, 70.5, 97, 67, "#ffb070", line=0, flat=True, opacity=0.25)
    d.ellipse(100, 70.5, 97, 67, "none", line=4, stroke="#ff7a3a")
    return d


def springs():
    d = Doc(100, 80)
    d.ellipse(50, 70, 44, 8, "#000000", line=0, flat=True, opacity=0.25)
    d.ellipse(50, 64, 40, 10, "#6b6f78", line=3)
    for k in range(4):
        y = 58 - k * 11
        d.ellipse(50, y, 26, 6, "none", line=5, stroke=INK)
        d.ellipse(50, y, 26, 6, "none", line=3, stroke="#c9ced6")
    d.ellipse(50, 18, 34, 9, "#e0a030", line=3)
    return d


def make_units():
    return {
        "ice_beast": ice_beast(),
        "ice_beast_attack": ice_beast_attack(),
        "angel_crystal": angel_crystal(),
        "coconut_palm": coconut_palm(),
        "dynamite_box": dynamite_box(),
        "springs": springs(),
    }


def make_effects():
    return {
        "angel_crystal_broken": angel_crystal_broken(),
        "dynamite_range": dynamite_range(),
    }

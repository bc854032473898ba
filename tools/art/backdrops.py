"""Stage backdrops drawn from a stage's geometry, and the intro's frames.

A backdrop covers the field (|x| <= 12, |y| <= 9) and a unit of margin round
it. The ground roads are drawn along their waypoints at the width the battle
gives them; water (a coast along a clear field edge, else a lake in the
widest clear spot) and the decorations keep clear of the roads, the tower
points and the hero points. Each world (stages 1-20, 21-40, 41-60) has its
own ground, roads, water and decorations. The same geometry always gives the
same picture.
"""

import math
import random

from svg import Doc, INK, lighten, darken, mix, regular, star_points

HALF_W, HALF_H = 13.0, 10.0  # the drawn area, in field units
PIXELS_PER_UNIT = 40  # the natural size; the game rasterises at the drawn size
ROAD_VERGE = 0.35  # as the battle draws roads: 2 * radius + verge

WORLDS = [
    {  # 1-20: meadows
        "ground": "#6f9f4a", "patches": ["#7fae55", "#628f40", "#86b45e"], "bed": "#d4b77f", "verge": "#9c7d4c",
        "water": "#3f8fcc", "shore": "#d9c48c", "deco": ["tree", "tree", "bush", "rock", "flowers"],
    },
    {  # 21-40: dry canyons
        "ground": "#d4a962", "patches": ["#c99a55", "#deb673", "#bf8f4e"], "bed": "#ecd8a8", "verge": "#a8824c",
        "water": "#39a6b8", "shore": "#f0dfb0", "deco": ["cactus", "rock", "rock", "palm", "bones"],
    },
    {  # 41-60: frost
        "ground": "#dfe8ee", "patches": ["#cfdce6", "#eaf1f5", "#c2d3df"], "bed": "#a39586", "verge": "#7a6d61",
        "water": "#7fb7d9", "shore": "#f4f8fa", "deco": ["pine", "pine", "pine", "icerock", "rock", "pine", "snowman"],
    },
]


# Stages drawn in another world's colours than their own: Pinett's hollow
# (25) lies under snow in the canyons.
WORLD_OF_STAGE = {25: 2}


def world_of(stage):
    return WORLDS[WORLD_OF_STAGE.get(stage, min(2, max(0, (stage - 1) // 20)))]


def to_svg(p):
    return (p[0], -p[1])


def seg_dist(p, a, b):
    ax, ay = a
    bx, by = b
    dx, dy = bx - ax, by - ay
    L = dx * dx + dy * dy
    t = 0 if L == 0 else max(0, min(1, ((p[0] - ax) * dx + (p[1] - ay) * dy) / L))
    return math.hypot(p[0] - ax - t * dx, p[1] - ay - t * dy)


class Field:
    def __init__(self, geometry):
        # The ground roads: the sky's and the sea's are not drawn on the ground.
        self.roads = [r for r in geometry.get("roads", []) if r.get("type", "road") == "road"]
        self.points = [tuple(t["position"]) for t in geometry.get("towerPoints", [])]
        self.heroes = [tuple(p) for p in geometry.get("heroPoints", [])]
        if "heroStartPoint" in geometry:
            self.heroes.append(tuple(geometry["heroStartPoint"]))
        walkable = geometry.get("walkable", {})
        # Ground nobody stands on: the decorations keep off it.
        self.blocked = [[tuple(q) for q in poly] for poly in walkable.get("holes", []) + walkable.get("obstacles", [])]
        self.obstacles = [[tuple(q) for q in poly] for poly in walkable.get("obstacles", [])]

    def in_blocked(self, p, margin=0.4):
        for poly in self.blocked:
            if inside(poly, p) or min(seg_dist(p, a, b) for a, b in zip(poly, poly[1:] + poly[:1])) < margin:
                return True
        return False

    def road_clearance(self, p):
        best = 1e9
        for r in self.roads:
            pts = [tuple(q) for q in r["points"]]
            for a, b in zip(pts, pts[1:]):
                best = min(best, seg_dist(p, a, b) - r.get("radius", 1.0) - ROAD_VERGE)
        return best

    def clearance(self, p):
        best = self.road_clearance(p)
        for q in self.points:
            best = min(best, math.hypot(p[0] - q[0], p[1] - q[1]) - 0.9)
        for q in self.heroes:
            best = min(best, math.hypot(p[0] - q[0], p[1] - q[1]) - 0.6)
        return best


def inside(poly, p):
    """Even-odd test of a point against a closed polygon."""
    result = False
    for (ax, ay), (bx, by) in zip(poly, poly[1:] + poly[:1]):
        if (ay > p[1]) != (by > p[1]) and p[0] < ax + (p[1] - ay) * (bx - ax) / (by - ay):
            result = not result
    return result


def draw_obstacle(d, poly, world):
    """A stage's obstacle (the walkable area's, where rolling snowballs
    break): a boulder filling its outline, lit from the upper left."""
    pts = [to_svg(q) for q in poly]
    cx = sum(x for x, _ in pts) / len(pts)
    cy = sum(y for _, y in pts) / len(pts)
    d.ellipse(cx, cy + 0.25, 0.9 * max(abs(x - cx) for x, _ in pts) + 0.2, 0.22, "#000000", line=0, flat=True,
              opacity=0.25)
    d.poly(pts, "#9a8c7a", line=0.07)
    d.poly([(cx + (x - cx) * 0.55 - 0.12, cy + (y - cy) * 0.55 - 0.12) for x, y in pts], "#b3a692", line=0, flat=True)
    d.polyline([(cx - 0.2, cy - 0.1), (cx + 0.05, cy + 0.15), (cx + 0.25, cy + 0.05)], "#6b5f50", 0.06)


def extended(points, by=2.5):
    """The road run on past its ends, so it leaves the picture."""
    pts = [tuple(p) for p in points]

    def out(a, b):
        dx, dy = a[0] - b[0], a[1] - b[1]
        L = math.hypot(dx, dy) or 1
        return (a[0] + dx / L * by, a[1] + dy / L * by)

    return [out(pts[0], pts[1])] + pts + [out(pts[-1], pts[-2])]


def find_water(field, rnd):
    """A coast along the clearest field edge, else a lake, else none."""
    best = None
    for edge in ("bottom", "top", "left", "right"):
        depth = 0.0
        for step in range(1, 40):
            dd = step * 0.1
            samples = []
            for i in range(25):
                t = -1 + 2 * i / 24.0
                if edge == "bottom":
                    samples.append((t * 12, -9 + dd))
                elif edge == "top":
                    samples.append((t * 12, 9 - dd))
                elif edge == "left":
                    samples.append((-12 + dd, t * 9))
                else:
                    samples.append((12 - dd, t * 9))
            if min(field.clearance(p) for p in samples) < 0.4:
                break
            depth = dd
        if depth >= 1.6 and (best is None or depth > best[1]):
            best = (edge, depth)
    if best:
        return {"kind": "coast", "edge": best[0], "depth": min(best[1] - 0.4, 3.0)}
    spot, room = None, 0
    for i in range(49):
        for j in range(37):
            p = (-12 + i * 0.5, -9 + j * 0.5)
            c = min(field.clearance(p), 12 - abs(p[0]) + 0.5, 9 - abs(p[1]) + 0.5)
            if c > room:
                spot, room = p, c
    if room >= 1.6:
        return {"kind": "lake", "centre": spot, "radius": min(room - 0.5, 3.2)}
    return None


def shore_water(geometry):
    """The sea beyond a stage's first coastline, on the side where its first
    road starts (the roads come from the sea), or None."""
    lines = geometry.get("coastlines") or []
    roads = [r for r in geometry.get("roads", []) if r.get("points")]
    if not lines or not roads:
        return None
    line = [tuple(p) for p in lines[0]]
    mean_x = sum(p[0] for p in line) / len(line)
    return {"kind": "shore", "line": line, "x": mean_x, "west": roads[0]["points"][0][0] < mean_x}


def draw_shore(d, water, world):
    line = water["line"]
    if line[0][1] < line[-1][1]:
        line = list(reversed(line))
    edge = -HALF_W if water["west"] else HALF_W
    ends = [(line[0][0], HALF_H)] + line + [(line[-1][0], -HALF_H)]
    beach = [(x + (0.45 if water["west"] else -0.45), y) for x, y in ends]
    far = [(edge, -HALF_H), (edge, HALF_H)]
    d.poly([to_svg(p) for p in beach + far], world["shore"], line=0, flat=True)
    d.poly([to_svg(p) for p in ends + far], world["water"], line=0.06, flat=True)
    d.polyline([to_svg(p) for p in ends], lighten(world["water"], 0.45), 0.08)


def shore_x(line, y):
    """The x of a coastline at height y: on its first segment that spans y,
    else at its nearer end."""
    for (ax, ay), (bx, by) in zip(line, line[1:]):
        if min(ay, by) <= y <= max(ay, by):
            return ax if ay == by else ax + (bx - ax) * (y - ay) / (by - ay)
    return line[0][0] if abs(y - line[0][1]) < abs(y - line[-1][1]) else line[-1][0]


def in_water(water, p, margin=0.0):
    if not water:
        return False
    if water["kind"] == "shore":
        x = shore_x(water["line"], p[1])
        return p[0] < x + margin if water["west"] else p[0] > x - margin
    if water["kind"] == "lake":
        c, r = water["centre"], water["radius"]
        return math.hypot(p[0] - c[0], (p[1] - c[1]) * 1.25) < r + margin
    e, depth = water["edge"], water["depth"] + margin
    return {"bottom": p[1] < -9 + depth, "top": p[1] > 9 - depth,
            "left": p[0] < -12 + depth, "right": p[0] > 12 - depth}[e]


def draw_water(d, water, world, rnd):
    if not water:
        return
    if water["kind"] == "lake":
        cx, cy = to_svg(water["centre"])
        r = water["radius"]
        pts = []
        for i in range(18):
            a = 2 * math.pi * i / 18
            k = 1 + rnd.uniform(-0.12, 0.08)
            pts.append((cx + math.cos(a) * r * k, cy + math.sin(a) * r * 0.8 * k))
        d.poly([(cx + (x - cx) * 1.12, cy + (y - cy) * 1.12) for x, y in pts], world["shore"], line=0.06, flat=True)
        d.poly(pts, world["water"], line=0.06, flat=True)
        for i in range(3):
            y = cy - r * 0.3 + i * r * 0.3
            d.polyline([(cx - r * 0.4, y), (cx - r * 0.1, y - 0.08), (cx + r * 0.2, y)], lighten(world["water"], 0.4), 0.07)
        return
    # A coastline: a wavy edge, a beach, then the sea to the picture's edge.
    e, depth = water["edge"], water["depth"]
    n = 26
    coast = []
    for i in range(n + 1):
        t = -1 + 2.0 * i / n
        wob = 0.25 * math.sin(i * 1.7 + rnd.uniform(0, 0.6))
        if e in ("bottom", "top"):
            x, y = t * HALF_W, (-9 + depth + wob) if e == "bottom" else (9 - depth - wob)
        else:
            y, x = t * HALF_H, (-12 + depth + wob) if e == "left" else (12 - depth - wob)
        coast.append(to_svg((x, y)))
    far = {"bottom": [(HALF_W, HALF_H), (-HALF_W, HALF_H)], "top": [(HALF_W, -HALF_H), (-HALF_W, -HALF_H)],
           "left": [(-HALF_W, HALF_H), (-HALF_W, -HALF_H)], "right": [(HALF_W, HALF_H), (HALF_W, -HALF_H)]}[e]
    if e in ("left", "right"):
        far = list(reversed(far)) if coast[-1][1] > coast[0][1] else far
    d.poly(coast + far, world["shore"], line=0, flat=True)
    sea = []
    inward = {"bottom": (0, 0.35), "top": (0, -0.35), "left": (-0.35, 0), "right": (0.35, 0)}[e]
    for x, y in coast:
        sea.append((x + inward[0], y + inward[1]))
    d.poly(sea + far, world["water"], line=0.06, flat=True)
    d.polyline(sea, lighten(world["water"], 0.45), 0.08)


def draw_road(d, road, world):
    pts = [to_svg(p) for p in extended(road["points"])]
    width = 2 * road.get("radius", 1.0) + ROAD_VERGE
    d.polyline(pts, darken(world["verge"], 0.25), width + 0.42)
    d.polyline(pts, world["verge"], width + 0.3)
    d.polyline(pts, world["bed"], width)
    # Worn wheel ruts along the lanes.
    d.polyline(pts, darken(world["bed"], 0.08), width * 0.62, opacity=0.55)
    d.polyline(pts, world["bed"], width * 0.46)
    d.polyline(pts, lighten(world["bed"], 0.12), width * 0.16, opacity=0.7)


def decoration(d, kind, x, y, s, world, rnd):
    """One decoration standing on (x, y) in picture units."""
    line = 0.07
    d.ellipse(x, y, 0.45 * s, 0.16 * s, "#000000", line=0, flat=True, opacity=0.22)
    if kind == "tree":
        d.rect(x - 0.09 * s, y - 0.55 * s, 0.18 * s, 0.55 * s, "#7a4c26", line=line)
        c = rnd.choice(["#3b7a31", "#2f6b2a", "#457f36"])
        d.circle(x - 0.22 * s, y - 0.75 * s, 0.32 * s, c, line=line)
        d.circle(x + 0.22 * s, y - 0.72 * s, 0.3 * s, c, line=line)
        d.circle(x, y - 1.0 * s, 0.38 * s, c, line=line)
    elif kind == "pine":
        d.rect(x - 0.08 * s, y - 0.3 * s, 0.16 * s, 0.3 * s, "#6b4a32", line=line)
        for k, w in ((0.3, 0.5), (0.65, 0.4), (0.95, 0.28)):
            d.poly([(x - w * s, y - k * s), (x, y - (k + 0.55) * s), (x + w * s, y - k * s)], "#3d6b5a", line=line)
            d.poly([(x - w * 0.5 * s, y - (k + 0.28) * s), (x, y - (k + 0.55) * s), (x + w * 0.5 * s, y - (k + 0.28) * s)],
                   "#f4f8fa", line=0, flat=True)
    elif kind == "bush":
        c = rnd.choice(["#4f8d3c", "#5a9a44"])
        d.circle(x - 0.2 * s, y - 0.2 * s, 0.24 * s, c, line=line)
        d.circle(x + 0.18 * s, y - 0.2 * s, 0.22 * s, c, line=line)
        d.circle(x, y - 0.34 * s, 0.26 * s, c, line=line)
    elif kind in ("rock", "icerock"):
        c = "#9aa3ad" if kind == "rock" else "#bfe3f5"
        if world["ground"] == WORLDS[1]["ground"] and kind == "rock":
            c = "#b07a4a"
        d.poly([(x - 0.4 * s, y), (x - 0.3 * s, y - 0.32 * s), (x, y - 0.44 * s), (x + 0.32 * s, y - 0.3 * s),
                (x + 0.42 * s, y)], c, line=line)
        d.polyline([(x - 0.05 * s, y - 0.42 * s), (x + 0.05 * s, y - 0.1 * s)], darken(c, 0.3), 0.04)
    elif kind == "flowers":
        for i in range(5):
            fx, fy = x + rnd.uniform(-0.35, 0.35) * s, y - rnd.uniform(0, 0.25) * s
            d.circle(fx, fy, 0.07 * s, rnd.choice(["#f2c14e", "#f4f1e8", "#e0454b", "#b98ee8"]), line=0.03)
    elif kind == "cactus":
        c = "#5c9a4a"
        d.rect(x - 0.12 * s, y - 0.9 * s, 0.24 * s, 0.9 * s, c, line=line, r=0.12 * s)
        d.path("M%g %g L%g %g L%g %g" % (x - 0.12 * s, y - 0.45 * s, x - 0.34 * s, y - 0.45 * s, x - 0.34 * s, y - 0.7 * s),
               "none", line=0.14 * s, stroke=c)
        d.path("M%g %g L%g %g L%g %g" % (x + 0.12 * s, y - 0.55 * s, x + 0.32 * s, y - 0.55 * s, x + 0.32 * s, y - 0.8 * s),
               "none", line=0.14 * s, stroke=c)
    elif kind == "palm":
        d.path("M%g %g C%g %g %g %g %g %g" % (x, y, x + 0.1 * s, y - 0.5 * s, x - 0.05 * s, y - 0.9 * s, x + 0.1 * s,
                                               y - 1.2 * s), "none", line=0.16 * s, stroke="#8a5a34")
        for a in (-150, -110, -70, -30, 10):
            r = math.radians(a)
            tx, ty = x + 0.1 * s + math.cos(r) * 0.55 * s, y - 1.2 * s + math.sin(r) * 0.35 * s + 0.2 * s
            d.polyline([(x + 0.1 * s, y - 1.2 * s), (tx, ty)], "#4f8d3c", 0.14 * s)
    elif kind == "bones":
        d.polyline([(x - 0.3 * s, y - 0.05 * s), (x + 0.3 * s, y - 0.15 * s)], "#efe6d0", 0.1 * s)
        d.circle(x - 0.3 * s, y - 0.05 * s, 0.07 * s, "#efe6d0", line=0.03)
        d.circle(x + 0.3 * s, y - 0.15 * s, 0.07 * s, "#efe6d0", line=0.03)
    elif kind == "snowman":
        d.circle(x, y - 0.25 * s, 0.26 * s, "#ffffff", line=line)
        d.circle(x, y - 0.62 * s, 0.18 * s, "#ffffff", line=line)
        d.poly([(x, y - 0.63 * s), (x + 0.2 * s, y - 0.6 * s), (x, y - 0.58 * s)], "#f08a3c", line=0)


def backdrop(stage, geometry):
    world = world_of(stage)
    rnd = random.Random(stage * 7919 + len(geometry.get("towerPoints", [])))
    field = Field(geometry)
    d = Doc(int(2 * HALF_W * PIXELS_PER_UNIT), int(2 * HALF_H * PIXELS_PER_UNIT), (-HALF_W, -HALF_H, 2 * HALF_W, 2 * HALF_H),
            outline=0.07)
    d.rect(-HALF_W, -HALF_H, 2 * HALF_W, 2 * HALF_H, world["ground"], line=0, flat=True)
    # Patches of lighter and darker ground.
    for i in range(34):
        x, y = rnd.uniform(-HALF_W, HALF_W), rnd.uniform(-HALF_H, HALF_H)
        rx, ry = rnd.uniform(1.0, 3.2), rnd.uniform(0.6, 1.8)
        d.ellipse(x, y, rx, ry, rnd.choice(world["patches"]), line=0, flat=True, opacity=0.55)
    # Tufts and pebbles, the fine grain of the ground.
    for i in range(160):
        x, y = rnd.uniform(-HALF_W, HALF_W), rnd.uniform(-HALF_H, HALF_H)
        c = darken(world["ground"], 0.18) if i % 2 else lighten(world["ground"], 0.18)
        d.polyline([(x - 0.08, y), (x, y - 0.16), (x + 0.08, y)], c, 0.05, opacity=0.8)
    water = shore_water(geometry)
    if water:
        draw_shore(d, water, world)
    else:
        water = find_water(field, rnd)
        draw_water(d, water, world, rnd)
    for road in field.roads:
        draw_road(d, road, world)
    for poly in field.obstacles:
        draw_obstacle(d, poly, world)
    # Decorations: off the roads, the points and the water, farther ones first.
    placed = []
    for attempt in range(900):
        if len(placed) >= 46:
            break
        p = (rnd.uniform(-12.6, 12.6), rnd.uniform(-9.6, 9.6))
        s = rnd.uniform(0.8, 1.3)
        # The foot and the crown (which stands a unit higher) both stay clear.
        crown = (p[0], p[1] + 0.9 * s)
        if min(field.clearance(p), field.clearance(crown)) < 0.55 * s or in_water(water, p, 0.5):
            continue
        if field.in_blocked(p):
            continue
        if any(math.hypot(p[0] - q[0], p[1] - q[1]) < 1.0 for q, _, _ in placed):
            continue
        placed.append((p, s, rnd.choice(world["deco"])))
    for p, s, kind in sorted(placed, key=lambda e: -e[0][1]):
        x, y = to_svg(p)
        decoration(d, kind, x, y, s, world, rnd)
    return d


# The intro: three story frames, 600 x 340.

def intro_sky(d, top, bottom):
    gid = "sky" + top.lstrip("#") + bottom.lstrip("#")
    d.defs[gid] = ('<linearGradient id="%s" x1="0%%" y1="0%%" x2="0%%" y2="100%%"><stop offset="0" stop-color="%s"/>'
                   '<stop offset="1" stop-color="%s"/></linearGradient>' % (gid, top, bottom))
    d.rect(0, 0, 600, 340, "url(#%s)" % gid, line=0)


def hills(d, y, colour, amp, seed):
    r = random.Random(seed)
    pts = [(0, 340), (0, y)]
    for x in range(0, 601, 50):
        pts.append((x, y - amp * (0.5 + 0.5 * math.sin(x / 90.0 + seed)) - r.uniform(0, amp * 0.3)))
    pts += [(600, 340)]
    d.poly(pts, colour, line=3)


def castle(d, x, y, s, colour="#c9c1b1"):
    d.group("translate(%g %g) scale(%g)" % (x, y, s))
    d.rect(-60, -60, 120, 60, colour)
    for tx in (-70, 50):
        d.rect(tx, -100, 20, 100, colour)
        d.poly([(tx - 6, -98), (tx + 10, -130), (tx + 26, -98)], "#3f6fc4")
    d.rect(-20, -120, 40, 60, colour)
    d.poly([(-26, -118), (0, -156), (26, -118)], "#3f6fc4")
    d.line(0, -156, 0, -176, INK, 3)
    d.poly([(0, -176), (22, -170), (0, -164)], "#f2c14e", line=2)
    d.path("M-14 0 L-14 -24 C-14 -40 14 -40 14 -24 L14 0 Z", "#7a4c26")
    d.end()


def intro_frames():
    from units import archer_tower, barracks, walker, brute, warlord, bat
    out = {}

    def figure(d, fig, x, y, s, flip=False):
        # Standing on (x, y); mirrored figures face the other way.
        d.embed(fig, x + (fig.width * s / 2.0 if flip else -fig.width * s / 2.0), y - fig.height * s, s, flip)

    def dressing(d, kind, x, y, s):
        # The backdrops' decorations, at `s` pixels to their unit.
        d.group("translate(%g %g) scale(%g)" % (x, y, s))
        decoration(d, kind, 0, 0, 1, WORLDS[0], random.Random(int(x)))
        d.end()

    def cottage(d, x, y, roof):
        d.rect(x - 18, y - 26, 36, 26, "#e9dcc0")
        d.poly([(x - 24, y - 24), (x, y - 46), (x + 24, y - 24)], roof)
        d.rect(x - 5, y - 14, 10, 14, "#7a4c26", line=2)
        d.rect(x + 8, y - 20, 7, 7, "#bfe3f5", line=1.5)

    # 1: the peaceful valley, its village and its castle.
    d = Doc(600, 340)
    intro_sky(d, "#8fd0f5", "#e8f6ff")
    d.circle(500, 70, 44, d.glow("#fff6c8", 0.9), line=0)
    d.circle(500, 70, 26, "#fff3b0", line=3)
    hills(d, 220, "#86b45e", 40, 1)
    castle(d, 300, 250, 0.9)
    hills(d, 290, "#6f9f4a", 20, 2)
    d.path("M300 340 C300 310 260 300 280 290", "none", line=32, stroke="#9c7d4c")
    d.path("M300 340 C300 310 260 300 280 290", "none", line=26, stroke="#d4b77f")
    for x, y, roof in ((150, 300, "#b33a3a"), (200, 318, "#3f6fc4"), (400, 304, "#c08a48"), (452, 322, "#b33a3a")):
        cottage(d, x, y, roof)
    for x, y in ((60, 300), (100, 330), (530, 300), (570, 334), (240, 276)):
        dressing(d, "tree", x, y, 40)
    for x, y in ((340, 330), (500, 336)):
        dressing(d, "flowers", x, y, 40)
    out["intro_1"] = d
    # 2: the horde comes over the hills under a red sky.
    d = Doc(600, 340)
    intro_sky(d, "#5a2a3a", "#e2704a")
    hills(d, 200, "#4a3a3a", 30, 3)
    for i, x in enumerate(range(40, 600, 46)):
        figure(d, walker() if i % 3 else brute(), x, 215 + (i % 2) * 10, 0.7 if i % 3 else 0.55)
    for x, y in ((120, 90), (260, 60), (420, 100)):
        figure(d, bat(), x, y, 0.8)
    hills(d, 270, "#3a2e2e", 24, 4)
    figure(d, warlord(), 300, 335, 1.1)
    out["intro_2"] = d
    # 3: the towers hold the road.
    d = Doc(600, 340)
    intro_sky(d, "#7fb6e0", "#f4e3c0")
    hills(d, 200, "#7fae55", 30, 5)
    d.path("M-20 300 C160 240 420 330 620 250", "none", line=48, stroke="#9c7d4c")
    d.path("M-20 300 C160 240 420 330 620 250", "none", line=40, stroke="#d4b77f")
    figure(d, archer_tower(3), 150, 220, 1.1)
    figure(d, barracks(3), 440, 230, 1.0)
    for x, y in ((330, 290), (380, 276), (520, 262)):
        figure(d, walker(), x, y, 0.7, flip=True)
    for x1, y1, x2, y2 in ((170, 100, 320, 250), (180, 110, 370, 240), (160, 96, 510, 226)):
        d.line(x1, y1, x2, y2, "#ffffff", 2, opacity=0.7)
    out["intro_3"] = d
    # The board's resting picture: the first frame.
    out["intro"] = out["intro_1"]
    return out

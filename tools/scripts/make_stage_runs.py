#!/usr/bin/env python3
"""Plans the scripted runs that win the stages, from their maps: the run of
the first tournament map, `lanewarden --headless --mode tournament --battle 1
--seed 3 --script tournament1.script`, and the planning that the other
generators share (make_world_stage_runs.py writes the normal stages' proofs).

Each run plays the lineup a player has at that point of the game: the archer
tower and the barracks (the other tower kinds are still locked) and, from
stage 2, the hero Andor. The points are read from the map at generation time
and chosen by where they stand, not by number, so a map whose points move
still gets a sound plan (regenerate the scripts after such a move):

- the barracks goes on the point nearest the hold, the road point where the
  most road lies within an archer's reach (on maps whose roads merge, that is
  on the shared stretch before the exit);
- the archers go on the points nearest the hold first, the others after;
- every round (10 s) builds on the free points and upgrades the built ones
  while the gold lasts (a tap the gold does not cover is refused and costs
  nothing), calls the coming wave early where the run says so, and sends
  Andor to the hold, where the soldiers stop the crowd in the archers' fire.

    tools/scripts/make_stage_runs.py            # writes every script beside this file
    tools/scripts/make_stage_runs.py --check    # exits 1 when a written script differs
"""
import io
import json
import math
import os
import sys

from scriptgen import ARCHER, ITEM, PORTRAIT, TROOPER, TURRET, WIZARD, branch_taps, call_wave, drag, taps, UPGRADE, write

HERE = os.path.dirname(os.path.abspath(__file__))
CONTENT = os.path.join(HERE, "..", "..", "assets", "content")
POINT_PATH = "GamePlay/Towers/TowerPoints/%s"
REACH = 3.2
EXIT_ROOM = 6.0
SKY_ROOM = 1.5
START_FRAME = 120
ROUND = 600


def road_samples(road, step=0.25):
    """Points every `step` along the road's centre line."""
    pts = road["points"]
    out = []
    for (ax, ay), (bx, by) in zip(pts, pts[1:]):
        n = max(1, int(math.hypot(bx - ax, by - ay) / step))
        out += [(ax + (bx - ax) * i / n, ay + (by - ay) * i / n) for i in range(n)]
    out.append(tuple(pts[-1]))
    return out


def plan(geometry, by="reach", at=None):
    """The hold (a road point, `at` when given) and the tower points: the
    nearest the hold first, then the others, those that reach the most road
    first. The waves walk the normal roads only: a special road (the one a
    stage's own character hands over to) plans nothing."""
    waves = [r for r in geometry["roads"] if r.get("wayType", "normal") == "normal"]
    ground = [road_samples(r) for r in waves if r["type"] == "road"]
    points = [(p["name"], tuple(p["position"])) for p in geometry["towerPoints"]]

    def covered(at):
        return sum(1 for road in ground for s in road if math.dist(s, at) <= REACH)

    # The hold: on the road point that the most roads pass (every enemy on
    # the ground walks by it), the one with the most towers able to reach it,
    # the most road around it breaking ties, the one nearer the exit after.
    # It keeps some road before the exit for the enemies that slip by, and
    # stays clear of the sky roads, where flyers would hold Andor in a fight
    # he cannot answer.
    sky = [s for r in waves if r["type"] != "road" for s in road_samples(r)]
    candidates = [(i, s) for road in ground for i, s in enumerate(road)
                  if len(road) - i > EXIT_ROOM / 0.25 and all(math.dist(s, t) > SKY_ROOM for t in sky)]

    def score(c):
        i, s = c
        roads = sum(1 for road in ground if min(math.dist(s, t) for t in road) < 0.5)
        reach = sum(1 for _, p in points if math.dist(p, s) <= REACH)
        return (roads, reach, covered(s), i)

    hold = tuple(at) if at else max(candidates, key=score)[1]
    near = sorted(points, key=lambda p: math.dist(p[1], hold))
    everything = ground + [sky]
    reach = {name: sum(1 for road in everything for s in road if math.dist(s, at) <= REACH) for name, at in points}
    rest = [name for name, _ in near[1:]]
    if by == "reach":
        rest.sort(key=lambda n: -reach[n])
    return hold, [near[0][0]] + rest


def on_point(name, steps):
    return [dict(s, tap=POINT_PATH % name) if s["tap"].startswith("GamePlay/Towers/TowerPoints/") else s
            for s in steps]


def tap_point(name, button):
    return on_point(name, taps(0, button))


def run_events(geometry, run):
    hold, order = plan(geometry, run.get("by", "reach"), run.get("hold"))
    barracks = order[: run["order"].count("B")]
    archers = [n for n in order if n not in barracks] if barracks else order
    first = run["first"]
    # The build order: the towers and barracks in the order the run names
    # them ("A" an archer, "B" a barracks; "W" a wizard and "T" a turret,
    # which take the archers' points in turn), each on its next point.
    # A run that sets its own lineup names the button of each of its kinds
    # ("buttons", by letter); the others use the default lineup's.
    shooters = iter(archers)
    garrison = iter(barracks)
    kinds = run.get("buttons") or {"A": ARCHER, "B": TROOPER, "W": WIZARD, "T": TURRET}
    builds = []
    for k in run["order"]:
        point = next(garrison if k == "B" else shooters, None)
        if point:
            builds.append((point, kinds[k]))
    built = [n for n, _ in builds]
    events = [(START_FRAME, [s for n, b in builds[:first] for s in tap_point(n, b)])]
    post = [round(hold[0], 2), round(hold[1], 2)]
    for frame in range(ROUND, run["until"] + 1, ROUND):
        seq = call_wave() if run["call"] else []
        seq += [s for n, b in builds[first:] for s in tap_point(n, b)]
        seq += [s for n in built[: run["upgrades"]] for s in tap_point(n, UPGRADE)]
        # From level 3 on, the upgrades go along the run's branch, when it names one.
        if run.get("branch"):
            seq += [s for n in built[: run["upgrades"]] for s in on_point(n, branch_taps(0, run["branch"]))]
        if run["hero"]:
            seq.append(drag(PORTRAIT, post))
            # The lineup's other heroes hold beside the first.
            seq += [drag(PORTRAIT.replace("Slot1", "Slot%d" % slot), post)
                    for slot in range(2, run.get("heroSlots", 1) + 1)]
        # The first battle item held goes to the hold each round (a drag the
        # item's stock or cooldown refuses costs nothing).
        if run.get("items"):
            seq.append(drag(ITEM, post))
        if seq:
            events.append((frame, seq))
    # A stage lesson's steps, at the frames its hints show (frame, steps).
    events += [(frame, list(seq)) for frame, seq in run.get("lesson", [])]
    return events, hold, barracks, archers


def stage_geometry(mode, stage):
    folder = "stages" if mode == "normal" else "tournament"
    with open(os.path.join(CONTENT, folder, "map%d.json" % stage)) as f:
        return json.load(f)["geometry"]


# One run per stage and difficulty: the build order ("A" an archer, "B" a
# barracks), how many go up at the start (300 gold), how many of the built
# towers the rounds upgrade, whether the waves are called early, whether
# Andor is there to send, how the archers' points are ranked after the hold's
# ("near" the hold or by the road they "reach"), where Andor holds when the
# map's own hold does not serve ("hold", a road point), and the last round's
# frame.
# A round after the win taps the victory board and can start the stage again,
# so the last round comes before the last wave is beaten.
HOLD = dict(order="ABAAAAAAAAA", first=2, upgrades=8, call=False, hero=True, by="near", until=36000)
SPREAD = dict(order="AAAAAAAAAAAAA", first=3, upgrades=8, call=False, hero=True, by="reach", until=36000)
# On stage 3 two archers on the points that reach the most road go up before
# the barracks at the hold, so the first crowds on both roads meet arrows.
STAGE3 = dict(HOLD, order="AABAAAAAAAA", first=3, by="reach", until=31200)
# The tournament's first map; the normal stages' proofs are kept in
# stage_proofs.json and written by make_world_stage_runs.py.
RUNS = [
    # The tournament starts with 3,000 gold: most of the lineup goes up at once.
    ("tournament", 1, "normal", dict(HOLD, first=8, upgrades=10)),
]


def script_name(mode, stage, level):
    return "tournament%d.script" % stage if mode == "tournament" else "stage%d_%s.script" % (stage, level)


def render(mode, stage, level, run, writer="make_stage_runs.py"):
    events, hold, barracks, archers = run_events(stage_geometry(mode, stage), run)
    out = io.StringIO()
    where = "tournament stage %d" % stage if mode == "tournament" else "stage %d, %s" % (stage, level)
    sent = ", where Andor is sent every round" if run["hero"] else ""
    print("# %s (written by %s): barracks on %s," % (where, writer, barracks), file=out)
    print("# archers on %s;" % archers, file=out)
    print("# %d built at the start, the rest and the upgrades every 10 s while the gold lasts;" % run["first"], file=out)
    print("# the hold at %s%s." % ([round(hold[0], 2), round(hold[1], 2)], sent), file=out)
    write(events, out)
    return out.getvalue()


def main(runs=RUNS, writer="make_stage_runs.py"):
    check = "--check" in sys.argv[1:]
    stale = []
    for mode, stage, level, run in runs:
        path = os.path.join(HERE, script_name(mode, stage, level))
        text = render(mode, stage, level, run, writer)
        if check:
            old = open(path).read() if os.path.exists(path) else None
            if old != text:
                stale.append(path)
        else:
            with open(path, "w") as f:
                f.write(text)
    for path in stale:
        print("%s is not what %s writes; run it again" % (path, writer), file=sys.stderr)
    return 1 if stale else 0


if __name__ == "__main__":
    sys.exit(main())

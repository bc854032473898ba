#!/usr/bin/env python3
"""The game's screenshot set, taken headless at 16:9 and at 4:3:

    tools/scripts/screenshot_set.py OUT [--build DIR] [--only NAME ...]

writes OUT/<name>-16x9.png and OUT/<name>-4x3.png for every screen below:
the start screen; the world map of each of the three worlds (every stage
open, stars on the first ones); the stage board and the hero board; a
battle of each world (stages 12, 32 and 52, the build buttons of their
winning runs cycled through four tower kinds, so that kinds and levels
mix) with the first hero's skill dropped on the road twice before the
picture; the boss fight of stage 15 as its deadline notice shows; the
victory board of stage 12. Each run gets a fresh data folder. Exits 1 when
a run fails or saves no picture, naming it."""

import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, HERE)

from menu_board_shots import prepare_store  # noqa: E402
from scriptgen import SKILL, drag  # noqa: E402

ASPECTS = [("16x9", "16:9"), ("4x3", "4:3")]
BUILD_BUTTON = "GamePlay/Towers/Rings/BuildRing/Ring/Button"
# Frames before a battle's picture at which the first hero's skill is
# dropped on the road: once to show it spent, once to show it at work.
SKILL_BEFORE = (900, 45)
# The menu's world map: every stage won, stars on the first of each world,
# and the shown ones stored as shown, so no reveal plays in the picture; the
# menu's own popups (the tournament notice, the rating and daily-gift asks)
# already answered, on a fixed day.
# (Offers are put off one by one as the menu pops them: see quiet_menu.)
LATER = '"2030-01-01T00:00:00"'
ALL_OPEN = {"StageCurrent": 61, "NoticeTournamentShown": 1, "RateOnStore": 1, "TimeClaimDailyGift": LATER,
            "TimePopRate": LATER}
NOW = "2026-03-01T10:00"
MENU_FRAMES = 420


def stars(first, count, won):
    keys = {}
    for stage in range(first, first + count):
        for key in ("StarsLevelnormalStage%d", "StarsOldLevelnormalStage%d"):
            keys[key % stage] = won
    return keys


def world_keys(world):
    keys = dict(ALL_OPEN, WorldMapIndex=world, TutorialSelectWorldMap=1)
    keys.update(stars(1 + 20 * (world - 1), 12, 3))
    return keys


def road_point(stage, fraction=0.55):
    """A point on the first road of the stage's map, where a skill meets the enemies."""
    with open(os.path.join(ROOT, "assets", "content", "stages", "map%d.json" % stage)) as f:
        points = json.load(f)["geometry"]["roads"][0]["points"]
    return points[min(len(points) - 1, int(len(points) * fraction))]


def mixed_run(stage, shot_frame):
    """The stage's winning run with its build buttons cycled through the four
    kinds of the lineup, and the first hero's skill dropped on the road a
    little before `shot_frame`."""
    steps = []
    kind = 0
    with open(os.path.join(HERE, "stage%d_normal.script" % stage)) as f:
        for line in f:
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            step = json.loads(line)
            if str(step.get("tap", "")).startswith(BUILD_BUTTON):
                # A build is two taps of one button: the choice, then the confirm.
                step["tap"] = BUILD_BUTTON + str(1 + (kind // 2) % 4)
                kind += 1
            steps.append(step)
    for before in SKILL_BEFORE:
        skill = dict(drag(SKILL, road_point(stage)), frame=shot_frame - before)
        at = next((i for i, s in enumerate(steps) if s.get("frame", 0) > skill["frame"]), len(steps))
        steps = steps[:at] + [skill] + steps[at:]
    return steps


def proof_store(stage, level):
    """The store commands of the player a stage's proof plays
    (stage_proofs.json): the proof's run wins only with what that player owns."""
    with open(os.path.join(HERE, "stage_proofs.json")) as f:
        return next(r["store"] for r in json.load(f) if r["stage"] == stage and r["level"] == level)


def plain_run(name):
    with open(os.path.join(HERE, name)) as f:
        return [json.loads(line) for line in f if line.strip() and not line.startswith("#")]


def screens():
    """name -> (store keys, command-line words, script steps or None)."""
    menu = ["--scene", "GameMenu", "--now", NOW]
    out = {"start": ({}, ["--frames", "240"], None)}
    for world in (1, 2, 3):
        out["world%d" % world] = (world_keys(world), menu + ["--frames", str(MENU_FRAMES)], None)
    # The stage board of stage 3, opened by a tap on its marker after the intro zoom.
    out["stage-board"] = (world_keys(1), menu + ["--frames", "330"], [{"frame": 240, "tapWorld": [-9.17, -1.55]}])
    out["hero-board"] = (world_keys(1), menu + ["--board", "BoardHero", "--frames", str(MENU_FRAMES)], None)
    # Stage 12 is shot in its seventh wave: its run builds few towers before
    # then, and by then eight points stand built in four kinds at levels 1 to 3.
    for stage, frame in ((12, 30000), (32, 6600), (52, 6600)):
        out["battle%d" % stage] = ({}, ["--battle", str(stage), "--seed", "3", "--frames", str(frame)],
                                   mixed_run(stage, frame))
    out["boss15"] = ({}, ["--battle", "15", "--seed", "3", "--frames", "34000"], plain_run("stage15_deadline.script"))
    out["victory12"] = (proof_store(12, "normal"), ["--battle", "12", "--seed", "3", "--frames", "60000"],
                        plain_run("stage12_normal.script"))
    return out


# A menu pops at most this many offers, one each time it opens.
MAX_OFFERS = 30


def quiet_menu(binary, data):
    """Opens the menu on `data` until it pops no offer, putting off each offer
    it pops; an error text when the menu pops anything else or will not stop."""
    for _ in range(MAX_OFFERS):
        run = subprocess.run([binary, "--headless", "--data-dir", data, "--scene", "GameMenu", "--now", NOW, "--frames",
                              "5", "--events"], capture_output=True, text=True)
        if run.returncode != 0:
            return "the menu did not open (exit %d)" % run.returncode
        pops = [e for e in (json.loads(line) for line in run.stdout.splitlines() if line.startswith("{"))
                if e.get("type") == "menu_pop"]
        if not pops:
            return None
        if pops[0].get("step") != "sale":
            return "the menu pops %s" % pops[0].get("board")
        if not prepare_store(binary, data, {"TimePop" + pops[0]["board"]: LATER}):
            return "the store could not be prepared"
    return "the menu pops more than %d offers" % MAX_OFFERS


def shoot(binary, out, work, name, aspect, keys, words, script):
    data = os.path.join(work, name + "-" + aspect[0])
    if not prepare_store(binary, data, keys):
        print("%s: the store could not be prepared" % name, file=sys.stderr)
        return False
    if "GameMenu" in words:
        fault = quiet_menu(binary, data)
        if fault:
            print("%s: %s" % (name, fault), file=sys.stderr)
            return False
    args = [binary, "--headless", "--aspect", aspect[1], "--data-dir", data] + words
    if script is not None:
        script_file = data + ".script"
        with open(script_file, "w") as f:
            f.write("".join(json.dumps(step) + "\n" for step in script))
        args += ["--script", script_file]
    picture = os.path.join(out, "%s-%s.png" % (name, aspect[0]))
    if os.path.exists(picture):
        os.remove(picture)
    run = subprocess.run(args + ["--screenshot", picture, "--events"], capture_output=True, text=True)
    if run.returncode != 0 or not os.path.exists(picture):
        print("%s at %s failed (exit %d)\n%s" % (name, aspect[1], run.returncode, run.stderr[-2000:]),
              file=sys.stderr)
        return False
    # The victory board's picture is only one when the battle was won.
    if name.startswith("victory"):
        ends = [e for e in (json.loads(line) for line in run.stdout.splitlines() if line.startswith("{"))
                if e.get("type") == "battle_end"]
        if not ends or not ends[-1].get("victory"):
            print("%s at %s: the battle was not won, so the picture shows no victory" % (name, aspect[1]),
                  file=sys.stderr)
            return False
    print(picture)
    return True


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("out", help="the folder the pictures go to")
    ap.add_argument("--build", default=os.path.join(ROOT, "build"))
    ap.add_argument("--only", nargs="*", help="take only these screens")
    args = ap.parse_args()
    binary = os.path.join(args.build, "lanewarden")
    if not os.path.exists(binary):
        print("screenshot_set: no binary at %s" % binary, file=sys.stderr)
        return 1
    table = screens()
    unknown = [n for n in args.only or [] if n not in table]
    if unknown:
        print("screenshot_set: no screen %s; the screens are %s" % (", ".join(unknown), ", ".join(table)),
              file=sys.stderr)
        return 1
    os.makedirs(args.out, exist_ok=True)
    work = tempfile.mkdtemp(prefix="screenshot-set-")
    failed = []
    for name, (keys, words, script) in table.items():
        if args.only and name not in args.only:
            continue
        for aspect in ASPECTS:
            if not shoot(binary, args.out, work, name, aspect, keys, words, script):
                failed.append("%s at %s" % (name, aspect[1]))
    shutil.rmtree(work, ignore_errors=True)
    if failed:
        print("screenshot_set: failed: %s" % "; ".join(failed), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())

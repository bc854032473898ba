#!/usr/bin/env python3
"""Writes stage3_lesson.script: stage 3's archer lesson played by following
its hints, for

    lanewarden --headless --battle 3 --level normal --seed 3 --script stage3_lesson.script --events

The giant of the fourth wave smashes the bear's hive, the bear falls and
FariosArcher joins hero slot 2; the lesson then points at him, opens his
board, and points at his skill. The script is found by playing: run the
script so far, take the first new thing the lesson shows and answer it as a
player would, and run again, until the battle ends.

- a hint on the hero: slot 2's portrait dragged to "PosMoveHeroTutorial"
  (read from the map);
- the hero's introduction board: its button closes it;
- a hint on slot 2's skill button: the button dragged to where the hint
  points on the map.
Under it the stage's normal run (stage3_normal.script) plays, with the
first wave called as soon as its indicator shows (the giant comes sooner).

    tools/scripts/make_stage3_lesson.py --build build > tools/scripts/stage3_lesson.script
"""
import json
import os
import sys

from scriptgen import lanewarden_binary, replay, CALL_WAVE, write

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
ARGS = ["--headless", "--battle", "3", "--level", "normal", "--seed", "3", "--events"]
PORTRAIT = "GamePlay/HUD/HeroHud/Slot2/Portrait"
SKILL = "GamePlay/HUD/HeroHud/Slot2/Skill"
BOARD = "BoardIntroduceHero"
BOARD_CLOSE = "GamePlay/HUD/Boards/BoardIntroduceHero/Panel/ViewHero"
# The first wave (with the giant) is called early, once its indicator shows.
FIRST_CALL = 200
REACTION = 12
MAX_FRAMES = 60000
MAX_ROUNDS = 12


def marker():
    tree = json.load(open(os.path.join(ROOT, "assets", "templates", "Map3.json")))
    for node in tree.get("children", []):
        if node.get("name") == "PosMoveHeroTutorial":
            return node["position"][:2]
    sys.exit("make_stage3_lesson: Map3 has no PosMoveHeroTutorial")


def base():
    """The groups of stage3_normal.script, as (frame, steps)."""
    groups = []
    for line in open(os.path.join(HERE, "stage3_normal.script")):
        line = line.strip()
        if not line or line.startswith("#"):
            continue
        step = json.loads(line)
        if "frame" in step:
            frame = step.pop("frame")
            groups.append((frame, [step]))
        else:
            groups[-1][1].append(step)
    return groups


def run(binary, groups, frames):
    return replay(binary, ARGS, groups, frames, "make_stage3_lesson")


def answer(event, goal):
    """The player's steps for one thing the lesson shows, or None."""
    if event["type"] == "board_opened" and event.get("name") == BOARD:
        return [{"tap": BOARD_CLOSE}]
    if event["type"] != "tutorial_hint":
        return None
    if event["path"].startswith("Hero_"):
        return [{"drag": {"from": PORTRAIT, "toWorld": goal}}]
    if event["path"].startswith(SKILL):
        return [{"drag": {"from": SKILL, "toWorld": [event["toX"], event["toY"]]}}]
    return None


def main():
    binary = lanewarden_binary(__doc__)
    goal = marker()
    groups = base() + [(FIRST_CALL, [{"tap": CALL_WAVE}, {"tap": CALL_WAVE}])]
    handled = 0
    for _ in range(MAX_ROUNDS):
        events = run(binary, groups, MAX_FRAMES)
        found = None
        for e in events:
            if e["frame"] <= handled:
                continue
            steps = answer(e, goal)
            if steps:
                found = (e["frame"], steps)
                break
        if not found:
            if any(e["type"] == "battle_end" for e in events) and any(e["type"] == "tutorial_done" for e in events):
                break
            sys.exit("make_stage3_lesson: the lesson shows nothing more and the battle has not ended")
        handled = found[0] + REACTION
        groups.append((handled, found[1]))
    else:
        sys.exit("make_stage3_lesson: no end after %d rounds" % MAX_ROUNDS)
    print("# Stage 3's archer lesson played by following its hints (written by make_stage3_lesson.py):")
    print("# the first wave called early, FariosArcher dragged from the bush to the lesson's marker,")
    print("# his board closed and his skill dragged where the hand points, over the steps of")
    print("# stage3_normal.script.")
    write(groups)


if __name__ == "__main__":
    main()

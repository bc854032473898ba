#!/usr/bin/env python3
"""Writes stage1_lesson.script: the first map's lesson played by following
its hints, for

    lanewarden --headless --battle 1 --seed 3 --script stage1_lesson.script --events

The lesson says where it points ("tutorial_hint" {camera, x, y, path}) and
the bubbles type with the "key_board" sound, so the script is found by
playing: run the script so far, take the first new thing the lesson shows
and answer it as a player would, and run again, until the battle ends.

- a bubble typing: one tap shows its whole text, a second closes it;
- Andor's introduction board: its button closes it;
- a hint on the hero: the hero's portrait dragged to the lesson's next
  "PosMoveHeroTutorial" marker (read from the map);
- a hint on the skill button: the button dragged to "PosMoveHeroTutorial4";
- a hint on a tower point, a ring button or a wave indicator: a tap on it
  (twice on a build ring's button, select then build, and on a wave
  indicator, preview then call).
While the dragon makes its first attack, and once the lesson is done,
archers are built on the free points and the towers upgraded while the gold
lasts; after the lesson each round also taps the wave indicator, and a wave
whose indicator is not showing then comes when its countdown runs out.

    tools/scripts/make_stage1_lesson.py --build build > tools/scripts/stage1_lesson.script
"""
import argparse
import json
import os
import sys

from scriptgen import replay, ARCHER, CALL_WAVE, POINT, PORTRAIT, SKILL, builds, upgrades, write

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
ARGS = ["--headless", "--battle", "1", "--seed", "3", "--events"]
BOARD_CLOSE = "GamePlay/HUD/Boards/BoardIntroduceAndor/Panel/ViewHero"
BUBBLES = {"girl": "GamePlay/HUD/Tutorial/BubbleGirl", "dragon": "GamePlay/HUD/Tutorial/BubbleDragon"}
DRAGON_TALK_STEP = 25
# Frames between what the lesson shows and the player's answer.
REACTION = 12
# Frames over which a bubble's typing may still sound after its first tap.
TYPING = 30
MAX_FRAMES = 40000
MAX_ROUNDS = 60
FREE_POINTS = [3, 4, 5, 6, 7]
REINFORCE_STEP = 11


def markers():
    tree = json.load(open(os.path.join(ROOT, "assets", "templates", "Map1.json")))
    out = {}

    def walk(node):
        if node.get("name", "").startswith("PosMoveHeroTutorial"):
            out[node["name"]] = node["position"][:2]
        for child in node.get("children", []):
            walk(child)

    walk(tree)
    return [out["PosMoveHeroTutorial%d" % i] for i in (1, 2, 3, 4)]


def run(binary, groups, frames):
    return replay(binary, ARGS, groups, frames, "make_stage1_lesson")


def answer(event, step, moves):
    """The player's steps for one thing the lesson shows, or None."""
    kind = event["type"]
    if kind == "sound_played" and event.get("key") == "key_board":
        bubble = BUBBLES["dragon" if step == DRAGON_TALK_STEP else "girl"]
        return [{"tap": bubble}, {"tap": bubble}]
    if kind == "board_opened" and event.get("name") == "BoardIntroduceAndor":
        return [{"tap": BOARD_CLOSE}]
    if kind != "tutorial_hint":
        return None
    path = event["path"]
    if path.startswith("Hero_"):
        return [{"drag": {"from": PORTRAIT, "toWorld": moves.pop(0)}}]
    if path.startswith(SKILL):
        return [{"drag": {"from": SKILL, "toWorld": MARKERS[3]}}]
    if "/BuildRing/" in path or path.startswith("GamePlay/HUD/Directs/"):
        return [{"tap": path}, {"tap": path}]
    return [{"tap": path}]


def reinforce(frame):
    """Archers on the free points, and upgrades, while the gold lasts."""
    return (frame, builds([(p, ARCHER) for p in FREE_POINTS]) + upgrades([1, 2] + FREE_POINTS))


def after_lesson(frame):
    """Rounds of reinforcement, each with a tap on the wave indicator."""
    return [(frame + 60 + k * 600, reinforce(0)[1] + [{"tap": CALL_WAVE}, {"tap": CALL_WAVE}]) for k in range(12)]


MARKERS = markers()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default="build", help="the build folder holding the lanewarden binary")
    args = parser.parse_args()
    binary = os.path.join(args.build, "lanewarden")
    moves = [MARKERS[0], MARKERS[1]]
    groups = []
    handled = 0
    typing_until = 0
    reinforced = 0
    for _ in range(MAX_ROUNDS):
        events = run(binary, groups, MAX_FRAMES)
        if any(e["type"] == "battle_end" for e in events) and any(e["type"] == "tutorial_done" for e in events):
            break
        step = 0
        found = None
        for e in events:
            if e["type"] == "tutorial_step":
                step = e["step"]
            if e["frame"] <= handled or (e.get("key") == "key_board" and e["frame"] <= typing_until):
                continue
            if e["type"] == "tutorial_step" and e["step"] == REINFORCE_STEP and e["frame"] > reinforced:
                # The dragon's first attack holds no hint: time to build more.
                reinforced = e["frame"]
                found = (e["frame"], [reinforce(e["frame"] + REACTION)])
                break
            if e["type"] == "tutorial_done":
                found = (e["frame"], after_lesson(e["frame"]))
                break
            steps = answer(e, step, moves)
            if steps:
                found = (e["frame"], [(e["frame"] + REACTION, steps)])
                break
        if not found:
            sys.exit("make_stage1_lesson: the lesson shows nothing more and the battle has not ended")
        # Anything the lesson shows from the answer's first frame on is new,
        # but for the same bubble's typing, which the first tap ends.
        handled = min(g[0] for g in found[1])
        if found[1][0][1][0].get("tap") in BUBBLES.values():
            typing_until = handled + TYPING
        groups.extend(found[1])
    else:
        sys.exit("make_stage1_lesson: no end after %d rounds" % MAX_ROUNDS)
    print("# Stage 1's lesson played by following its hints (written by make_stage1_lesson.py):")
    print("# each bubble tapped twice, the hero and the skill dragged to the lesson's markers,")
    print("# every hinted point, ring button and wave indicator tapped; archers built on the free")
    print("# points and towers upgraded during the dragon's first attack and after the lesson,")
    print("# each later round also tapping the wave indicator (waves whose indicator is not")
    print("# showing then come when their countdown runs out).")
    write(groups)


if __name__ == "__main__":
    main()

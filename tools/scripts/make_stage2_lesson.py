#!/usr/bin/env python3
"""Writes stage2_lesson.script: stage 2's turret lesson played by following
its hints, for

    lanewarden --headless --battle 2 --level normal --seed 3 --script stage2_lesson.script --events

The lesson says where it points ("tutorial_hint" {camera, x, y, path}), so
the script is found by playing: run the script so far, take the first new
hint and tap what it points at as a player would (a ring button twice,
select then upgrade; the tower's button of a level-3 turret once, which
shows its branches), and run again, until the lesson's guarded groups come.
Then archers are built on the free points and the towers upgraded while
the gold lasts, and once the lesson is done each round also taps the wave
indicator.

    tools/scripts/make_stage2_lesson.py --build build > tools/scripts/stage2_lesson.script
"""
import os
import sys

from scriptgen import lanewarden_binary, replay, ARCHER, CALL_WAVE, builds, upgrades, write

ARGS = ["--headless", "--battle", "2", "--level", "normal", "--seed", "3", "--events"]
# The step of the first guarded group: the upgrade is done, the points are open.
GROUPS_STEP = 3
# Frames between what the lesson shows and the player's answer.
REACTION = 12
MAX_FRAMES = 40000
MAX_ROUNDS = 20
FREE_POINTS = [5, 2, 6, 3, 1, 7, 8]
# Rounds of reinforcement, 3 s apart, while the guarded groups come.
GROUP_ROUNDS = 10
TURRET_POINT = 4
# The tower's button of a level-3 turret, which opens its branches.
BRANCHES = "GamePlay/Towers/Rings/UpgradeRing/Ring/Upgrade1"


def run(binary, groups, frames):
    return replay(binary, ARGS, groups, frames, "make_stage2_lesson")


def answer(event):
    """The player's taps for one hint."""
    path = event["path"]
    if path == BRANCHES or "/Rings/" not in path:
        return [{"tap": path}]
    return [{"tap": path}, {"tap": path}]


def reinforce():
    """Archers on the free points, and upgrades, while the gold lasts (the
    turret last: it cannot shoot the flying groups)."""
    return builds([(p, ARCHER) for p in FREE_POINTS]) + upgrades(FREE_POINTS + [TURRET_POINT])


def rounds(frame, count, every, call):
    return [(frame + 60 + k * every, reinforce() + ([{"tap": CALL_WAVE}, {"tap": CALL_WAVE}] if call else []))
            for k in range(count)]


def main():
    binary = lanewarden_binary(__doc__)
    groups = []
    handled = 0
    for _ in range(MAX_ROUNDS):
        events = run(binary, groups, MAX_FRAMES)
        found = None
        for e in events:
            if e["frame"] <= handled:
                continue
            if e["type"] == "tutorial_step" and e["step"] == GROUPS_STEP:
                found = (e["frame"], rounds(e["frame"], GROUP_ROUNDS, 180, False))
                break
            if e["type"] == "tutorial_done":
                found = (e["frame"], rounds(e["frame"], 14, 600, True))
                break
            if e["type"] == "tutorial_hint":
                found = (e["frame"], [(e["frame"] + REACTION, answer(e))])
                break
        if not found:
            if any(e["type"] == "battle_end" for e in events):
                break
            sys.exit("make_stage2_lesson: the lesson shows nothing more and the battle has not ended")
        handled = found[0]
        groups.extend(found[1])
    else:
        sys.exit("make_stage2_lesson: no end after %d rounds" % MAX_ROUNDS)
    print("# Stage 2's turret lesson played by following its hints (written by make_stage2_lesson.py):")
    print("# every hinted point and ring button tapped (a branch button twice, select then upgrade);")
    print("# archers built on the free points and towers upgraded once the guarded groups come,")
    print("# each round after the lesson also tapping the wave indicator.")
    write(groups)


if __name__ == "__main__":
    main()

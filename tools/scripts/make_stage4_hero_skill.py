#!/usr/bin/env python3
"""Writes stage4_hero_skill.script: a short scripted run of stage 4 for any
hero of the lineup's first slot, which brings the hero on, drags it to the
road and drops its skill there twice; for

    lanewarden --data-dir DIR store set-string HeroesUsed "[3]"
    lanewarden --data-dir DIR store set-int HeroLevelarine 15
    lanewarden --data-dir DIR --headless --battle 4 --level normal --seed 3 \\
        --script stage4_hero_skill.script --frames 3600

(Stage 4 takes its lineup from the store; stages 1 to 3 fix theirs.) Three
archers hold the road behind the hero, and the first two waves are called early. The first drag is long enough for a
flying hero to fly; the skill goes on the road where the first enemies walk.

    tools/scripts/make_stage4_hero_skill.py > tools/scripts/stage4_hero_skill.script
"""
from scriptgen import ARCHER, PORTRAIT, SKILL, builds, call_wave, drag, write

FIRST = [(3, ARCHER), (10, ARCHER), (9, ARCHER)]
START_FRAME = 120
POST = [0.0, -2.0]
MOVE_FRAME = 200
SKILL_AT = [1.0, -2.0]
SKILL_FRAMES = [1500, 2700]
# The first waves called early, so that the skill meets enemies on the road.
CALL_FRAMES = [300, 900]


def main():
    print("# Stage 4 with the lineup's first hero (written by make_stage4_hero_skill.py): archers")
    print("# on points %s at the start; the hero dragged to %s at frame %d and its skill" % (
        [p for p, _ in FIRST], POST, MOVE_FRAME))
    print("# dropped on %s at frames %s; the waves called early at frames %s." % (SKILL_AT, SKILL_FRAMES, CALL_FRAMES))
    events = [(START_FRAME, builds(FIRST)), (MOVE_FRAME, [drag(PORTRAIT, POST)])]
    for frame in CALL_FRAMES:
        events.append((frame, call_wave()))
    for frame in SKILL_FRAMES:
        events.append((frame, [drag(SKILL, SKILL_AT)]))
    write(events)


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes stage4_<hero>.script: stage 4 with one hero alone in the team, on
the plan of its normal run (stage4_normal.script, written by
make_stage_runs.py) cut down to the archers it builds at the start and the
drags that send the hero to the hold every 10 s, so that the crowd reaches
the hero and it fights (and raises its units); its skill is dragged onto the
road beside the hold whenever its charges allow; for `lanewarden --headless
--battle 4 --level normal --seed 3 --script stage4_<hero>.script` after
`lanewarden store set-string HeroesUsed '[n]'` (n the hero's number: dylan
4, kamui 7, fariosArcher 2), `store set-int HeroLevel<hero> 15` and
`store set-int HeroIntrinsic<i>Unlocked<hero> 1` for i = 1 to 3.

The strikes come between the rounds, once the first waves have reached the
hold.

    tools/scripts/make_stage4_hero.py dylan > tools/scripts/stage4_dylan.script
    tools/scripts/make_stage4_hero.py kamui > tools/scripts/stage4_kamui.script
    tools/scripts/make_stage4_hero.py fariosArcher > tools/scripts/stage4_fariosArcher.script
"""
import json
import os
import sys

from scriptgen import SKILL, drag, write

HERE = os.path.dirname(os.path.abspath(__file__))
BASE = os.path.join(HERE, "stage4_normal.script")
SKILL_AT = [0.6, -2.0]
SKILL_FRAMES = list(range(1500, 12001, 1800))


def base_events():
    """The groups of the base run (each line with a frame starts one): its
    first group whole, and of the later ones only the hero's drags."""
    events = []
    with open(BASE) as f:
        for line in f:
            if not line.strip() or line.startswith("#"):
                continue
            step = json.loads(line)
            frame = step.pop("frame", None)
            if frame is not None:
                events.append((frame, [step]))
            else:
                events[-1][1].append(step)
    first, later = events[0], events[1:]
    drags = [(frame, [s for s in seq if "drag" in s]) for frame, seq in later]
    return [first] + [(frame, seq) for frame, seq in drags if seq]


def main():
    hero = sys.argv[1] if len(sys.argv) > 1 else "dylan"
    print("# Stage 4 with %s alone in the team (written by make_stage4_hero.py): the archers" % hero)
    print("# stage4_normal.script builds at the start and its drags of the hero to the hold;")
    print("# its skill dragged onto %s at frames %s." % (SKILL_AT, SKILL_FRAMES))
    events = base_events()
    for frame in SKILL_FRAMES:
        events.append((frame, [drag(SKILL, SKILL_AT)]))
    write(events)


if __name__ == "__main__":
    main()

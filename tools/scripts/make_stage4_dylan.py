#!/usr/bin/env python3
"""Writes stage4_dylan.script: stage 4 with Dylan as the team's one hero, on
the plan of its normal run (stage4_normal.script, written by
make_stage_runs.py) cut down to the archers it builds at the start and the
drags that send the hero to the hold every 10 s, so that the crowd reaches
Dylan and he fights (and raises his soldiers); his walk-in strike is dragged
onto the road beside the hold whenever its charges allow; for
`lanewarden --headless --battle 4 --level normal --seed 3 --script
stage4_dylan.script` after `lanewarden store set-string HeroesUsed '[4]'` and
`store set-int HeroLeveldylan 15` (all three of his intrinsics unlocked).

The strikes come between the rounds, once the first waves have reached the
hold.

    tools/scripts/make_stage4_dylan.py > tools/scripts/stage4_dylan.script
"""
import json
import os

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
    print("# Stage 4 with Dylan alone in the team (written by make_stage4_dylan.py): the archers")
    print("# stage4_normal.script builds at the start and its drags of the hero to the hold;")
    print("# his strike dragged onto %s at frames %s." % (SKILL_AT, SKILL_FRAMES))
    events = base_events()
    for frame in SKILL_FRAMES:
        events.append((frame, [drag(SKILL, SKILL_AT)]))
    write(events)


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes stage3_musketeers.script: stage 3's normal run (the lineup and
rounds of make_stage_runs.py) with the stage's musketeer squad moved by its
one control, for

    lanewarden --headless --battle 3 --seed 3 --script stage3_musketeers.script

The squad comes in with the battle on the upper road. Early on its control
is dragged to the hold where both roads meet, so the musketeers fight
beside the barracks; after the fifth wave it is dragged back up the road to
meet the crowds earlier.

    tools/scripts/make_stage3_musketeers.py > tools/scripts/stage3_musketeers.script
"""
from make_stage_runs import STAGE3, run_events, stage_geometry
from scriptgen import drag, write

CONTROL = "Map3/Musketeers/Control"
DRAGS = [(700, [9.8, 0.3]), (21300, [5.0, 1.5])]


def main():
    events, hold, barracks, archers = run_events(stage_geometry("normal", 3), STAGE3)
    print("# stage 3, normal, with the musketeers moved (written by make_stage3_musketeers.py):")
    print("# barracks on %s, archers on %s, as the stage's run;" % (barracks, archers))
    print("# the squad's control dragged to %s." % ", ".join("%s at frame %d" % (to, f) for f, to in DRAGS))
    for frame, to in DRAGS:
        events.append((frame, [drag(CONTROL, to)]))
    write(events)


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes the scripted run of the captain's stage (11) with the Captain on
the map (Dylan still locked), for `lanewarden --headless --battle 11 --level
normal --seed 3 --script stage11_captain.script`: the opening shows the
Captain and his joke while the waves wait, then the archers and Andor of
make_stage_runs.py's plan take over, every tap moved past the opening so
that none lands while the camera is zoomed in.

    tools/scripts/make_stage11_captain.py            # writes the script beside this file
    tools/scripts/make_stage11_captain.py --check    # exits 1 when the written script differs
"""
import io
import os
import sys

from make_stage_runs import HERE, SPREAD, run_events, stage_geometry
from scriptgen import write

# Andor holds the road near the Captain, who shoots at him.
RUN = dict(SPREAD, first=3, upgrades=12, until=30000, hold=[-7.0, 0.4])
# The opening ends about 4.2 s in (frame 251); the first taps come after it.
OPENING_FRAMES = 240
PATH = os.path.join(HERE, "stage11_captain.script")


def render():
    events, hold, barracks, archers = run_events(stage_geometry("normal", 11), RUN)
    events = [(frame + OPENING_FRAMES, seq) for frame, seq in events]
    out = io.StringIO()
    print("# stage 11 with the Captain, normal (written by make_stage11_captain.py): the opening", file=out)
    print("# zooms onto the Captain, who jokes; then archers on %s," % archers, file=out)
    print("# built and upgraded every 10 s while the gold lasts, Andor sent to %s." %
          [round(hold[0], 2), round(hold[1], 2)], file=out)
    write(events, out)
    return out.getvalue()


def main():
    text = render()
    if "--check" in sys.argv[1:]:
        if (open(PATH).read() if os.path.exists(PATH) else None) != text:
            print("%s is not what make_stage11_captain.py writes; run it again" % PATH, file=sys.stderr)
            return 1
        return 0
    with open(PATH, "w") as f:
        f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Writes stage2_andor.script: a scripted run of stage 2 with the hero Andor
and a barracks, in which Andor falls, counts down and comes back, and the
battle is won; for `lanewarden --headless --battle 2 --level normal --seed 3
--script stage2_andor.script`.

A barracks holds the road's exit and an archer the middle at the start;
then every 10 s a round calls the coming wave early (two taps on its
indicator: preview, then call, for the bonus gold), builds archers and
upgrades while the gold lasts (a refused tap costs nothing), and drags
Andor back to his post at the road's entrance, far ahead of the towers. The
wave is called again between rounds, so the waves come close on each
other's heels and Andor, alone at his post, gets no rest to heal in. His
skill is dragged onto the road before the big waves.

An enemy fights an ally only while the ally has no enemy of its own or has
that very enemy, so Andor standing still trades blows with one enemy at a
time and outlasts every crowd of the stage. While waves 5 to 7 pass, Andor is dragged back to
his post about every 2 s: each drag makes him let go of the enemy he holds,
the enemies around him turn on him at once, and he falls; the towers hold
the road while he counts down, and he comes back where he fell.

The rounds tap points 3 and 1 last, once the towers that hold the road
stand.

    tools/scripts/make_stage2_andor.py > tools/scripts/stage2_andor.script
"""
from scriptgen import ARCHER, PORTRAIT, SKILL, TROOPER, builds, call_wave, drag, upgrades, write

FIRST = [(8, TROOPER), (6, ARCHER)]
LATER = [(4, ARCHER), (5, ARCHER), (7, ARCHER), (3, ARCHER), (1, ARCHER)]
UPGRADES = [6, 8, 4, 5, 7, 3, 1]
START_FRAME = 120
ROUNDS = range(600, 30001, 600)
# Between the rounds, clear of their taps.
CALLS = range(300, 30001, 600)
POST = [-10.0, -4.0]
SKILL_AT = [-3.0, 1.0]
SKILL_FRAMES = [1500, 2400, 6450, 7650]
# While waves 5 to 7 pass, at moments clear of the rounds and the calls.
HOLD_FRAMES = [f for f in range(8000, 16000, 50) if f % 600 in (150, 250, 400, 500)]


def main():
    print("# Stage 2 with Andor and a barracks (written by make_stage2_andor.py): a barracks")
    print("# on point %d and an archer on point %d at the start; every 10 s a round that calls" % (FIRST[0][0], FIRST[1][0]))
    print("# the coming wave early, builds and upgrades while the gold lasts and sends Andor")
    print("# back to his post at %s; the wave called again between rounds. His skill" % POST)
    print("# dragged onto the road at frames %s; from frame %d to %d he is" % (SKILL_FRAMES, HOLD_FRAMES[0], HOLD_FRAMES[-1]))
    print("# dragged back to his post about every 2 s, lets go of his enemy each time, and falls.")
    events = [(START_FRAME, builds(FIRST))]
    for frame in SKILL_FRAMES:
        events.append((frame, [drag(SKILL, SKILL_AT)]))
    for frame in ROUNDS:
        events.append((frame, call_wave() + builds(LATER) + upgrades(UPGRADES) + [drag(PORTRAIT, POST)]))
    for frame in CALLS:
        events.append((frame, call_wave()))
    for frame in HOLD_FRAMES:
        events.append((frame, [drag(PORTRAIT, POST)]))
    write(events)


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes two_heroes_screenshot.script: stage 4 with Arine and Bloon in the
lineup and no towers, for a screenshot of both heroes using their skills.
Each of the first four waves is called as soon as its indicator shows; the
fourth brings two shieldbearers down the top road. Arine's ball hypnotises
both (they turn pink and walk back up the road) and Bloon's skill rocket
splits over them; at frame 4340 with seed 3 the three split rockets are in
flight above the two hypnotised enemies:

    lanewarden --data-dir DIR store set-string HeroesUsed "[3, 10]"
    lanewarden --headless --battle 4 --level normal --seed 3 \\
        --script two_heroes_screenshot.script --frames 4340 --screenshot F.png --data-dir DIR

    tools/scripts/make_two_heroes_screenshot.py > tools/scripts/two_heroes_screenshot.script
"""
from scriptgen import CALL_WAVE, PORTRAIT, SKILL, call_wave, drag, write

PORTRAIT2 = PORTRAIT.replace("Slot1", "Slot2")
SKILL2 = SKILL.replace("Slot1", "Slot2")
# Beside the lower road, where the early waves meet them, and then Arine a
# step along it, clear of the tower point she first stands by.
ARINE_AT = [-3.0, -3.0]
ARINE_THEN = [-1.6, -4.0]
BLOON_AT = [0.5, -1.5]
# Where the shieldbearers walk some 9 s after their call, and a little above.
BALL_AT = [-3.4, 2.8]
ROCKET_AT = [-3.4, 3.4]
WAVES = 4


def main():
    print("# Stage 4 with Arine and Bloon (written by make_two_heroes_screenshot.py): the first")
    print("# %d waves called as their indicators show; Arine's ball on %s, Bloon's rocket on %s." %
          (WAVES, BALL_AT, ROCKET_AT))
    calls = []
    for _ in range(WAVES):
        calls += [{"waitFor": CALL_WAVE, "timeout": 4000}] + call_wave()
    later = [{"wait": 30}, drag(PORTRAIT, ARINE_THEN), {"wait": 513}, drag(SKILL, BALL_AT), {"wait": 80},
             drag(SKILL2, ROCKET_AT)]
    write([(60, [drag(PORTRAIT, ARINE_AT)]), (90, [drag(PORTRAIT2, BLOON_AT)] + calls + later)])


if __name__ == "__main__":
    main()

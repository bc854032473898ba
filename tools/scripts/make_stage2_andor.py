#!/usr/bin/env python3
"""Writes stage2_andor.script: a scripted run of stage 2 with the hero Andor
and a barracks, for `lanewarden --headless --battle 2 --level normal --seed 3
--script stage2_andor.script`.

A barracks holds the road's exit and an archer the middle at the start;
then every 10 s a round builds archers and upgrades while the gold lasts (a
refused tap costs nothing). Andor is dragged from his portrait to the
road's entrance every 20 s to meet each crowd alone, and his skill is
dragged from the hero HUD onto the road at a few moments (a drag with no
charge left does nothing). Points 1 to 3 lie under the hero HUD on screen,
so taps on them land on the HUD; the script leaves them to the end.

    tools/scripts/make_stage2_andor.py > tools/scripts/stage2_andor.script
"""
import json

POINT = "GamePlay/Towers/TowerPoints/TowerPoint%d"
# The default tower lineup is turret, trooper, archer, wizard.
TROOPER = "GamePlay/Towers/Rings/BuildRing/Ring/Button2"
ARCHER = "GamePlay/Towers/Rings/BuildRing/Ring/Button3"
UPGRADE = "GamePlay/Towers/Rings/UpgradeRing/Ring/Upgrade1"
SKILL = "GamePlay/HUD/HeroHud/Slot1/Skill"
SKILL_AT = [-3.0, 1.0]

FIRST = [(8, TROOPER), (6, ARCHER)]
LATER = [(4, ARCHER), (5, ARCHER), (7, ARCHER), (3, ARCHER), (1, ARCHER)]
UPGRADES = [6, 8, 4, 5, 7, 3, 1]
LATER_FROM = 3600
START_FRAME = 120
ROUNDS = range(LATER_FROM, 40001, 600)
SKILL_FRAMES = [1500, 2400, 6000, 9000, 12000]
PORTRAIT = "GamePlay/HUD/HeroHud/Slot1/Portrait"
# Where Andor is sent alone to meet the first crowd at the road's entrance.
SEND_AT = [-10.0, -4.0]
SEND_FRAMES = list(range(600, 30001, 1200))


def taps(point, button):
    return [{"tap": POINT % point}, {"tap": button}, {"tap": button}]


def main():
    print("# Stage 2 with Andor and a barracks (written by make_stage2_andor.py): a barracks")
    print("# on point %d and an archer on point %d at the start; from frame %d every 10 s a" % (FIRST[0][0], FIRST[1][0], LATER_FROM))
    print("# round that builds and upgrades while the gold lasts. Andor is sent to %s every" % SEND_AT)
    print("# 20 s and his skill dragged onto the road at frames %s." % SKILL_FRAMES)
    events = []
    seq = []
    for point, button in FIRST:
        seq += taps(point, button)
    events.append((START_FRAME, seq))
    for frame in SKILL_FRAMES:
        events.append((frame, [{"drag": {"from": SKILL, "toWorld": SKILL_AT}}]))
    for frame in SEND_FRAMES:
        events.append((frame, [{"drag": {"from": PORTRAIT, "toWorld": SEND_AT}}]))
    for frame in ROUNDS:
        seq = []
        for point, button in LATER:
            seq += taps(point, button)
        for point in UPGRADES:
            seq += taps(point, UPGRADE)
        events.append((frame, seq))
    events.sort(key=lambda e: e[0])
    for frame, seq in events:
        seq[0] = {"frame": frame, **seq[0]}
        for s in seq:
            print(json.dumps(s))


if __name__ == "__main__":
    main()

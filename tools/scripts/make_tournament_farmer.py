#!/usr/bin/env python3
"""Writes tournament_farmer.script: a scripted run of the tournament battle
with the character item omen_clara in the item lineup, for

    lanewarden --data-dir DIR store set-string ItemsUsed "[5]"
    lanewarden --data-dir DIR store set-int QuantityItemomen_clara 3
    lanewarden --headless --mode tournament --battle 1 --script tournament_farmer.script --data-dir DIR

A barracks and archers go up on the right of the map; the item bar's first
button (Clara) is dragged onto the road where the enemies walk once the
first wave is on it: she lands, smashes the enemies under her and fights
for her 30 s. The item is carried once per battle.

    tools/scripts/make_tournament_farmer.py > tools/scripts/tournament_farmer.script
"""
from scriptgen import ARCHER, ITEM, TROOPER, builds, drag, upgrades, write

BUILD = [(9, TROOPER), (8, ARCHER), (7, ARCHER), (10, ARCHER), (5, ARCHER)]
UPGRADES = [8, 7, 10, 5, 9]
DROP_AT = [-5.0, 0.0]
START_FRAME = 120
ROUNDS = range(1200, 12001, 600)
DROP_FRAMES = [1500]


def main():
    print("# The tournament battle with Clara's item (written by make_tournament_farmer.py): a")
    print("# barracks and archers on points %s, the item dragged to %s" % ([p for p, _ in BUILD], DROP_AT))
    print("# at frames %s." % DROP_FRAMES)
    events = [(START_FRAME, builds(BUILD))]
    for frame in DROP_FRAMES:
        events.append((frame, [drag(ITEM, DROP_AT)]))
    for frame in ROUNDS:
        events.append((frame, upgrades(UPGRADES)))
    write(events)


if __name__ == "__main__":
    main()

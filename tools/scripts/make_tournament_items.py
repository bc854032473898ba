#!/usr/bin/env python3
"""Writes tournament_items.script: a scripted run of the tournament battle
that uses the battle items and sends Andor alone into the crowd, for

    lanewarden --data-dir DIR store set-string ItemsUsed "[1, 3]"
    lanewarden --data-dir DIR store set-int QuantityItemdynamicBox 3
    lanewarden --data-dir DIR store set-int QuantityItemstuny 3
    lanewarden --headless --mode tournament --battle 1 --script tournament_items.script --data-dir DIR

The normal stages of the content pack carry no items, so the items are
played here. A barracks and archers go up on the right of the map; Andor is
dragged to the road's entrance at every round, to meet the crowd first
(alone there he falls once, and the battle is lost; stage2_andor.script is
the run that checks his fall and revival; tournament1.script wins it). The item bar's first button (the dynamic box)
is dragged onto the road at a few moments; a drag while it reloads or is
spent does nothing.

    tools/scripts/make_tournament_items.py > tools/scripts/tournament_items.script
"""
from scriptgen import ARCHER, ITEM, PORTRAIT, TROOPER, builds, drag, upgrades, write

BUILD = [(9, TROOPER), (8, ARCHER), (7, ARCHER), (10, ARCHER), (5, ARCHER)]
UPGRADES = [8, 7, 10, 5, 9]
SEND_AT = [-10.0, 5.0]
ITEM_AT = [-5.0, 0.0]
START_FRAME = 120
ROUNDS = range(1200, 12001, 600)
ITEM_FRAMES = [1500, 2400, 3300, 5100]


def main():
    print("# The tournament battle with items (written by make_tournament_items.py): a barracks")
    print("# and archers on points %s, Andor sent to %s every round, the first item" % ([p for p, _ in BUILD], SEND_AT))
    print("# dragged to %s at frames %s." % (ITEM_AT, ITEM_FRAMES))
    events = [(START_FRAME, builds(BUILD))]
    for frame in ITEM_FRAMES:
        events.append((frame, [drag(ITEM, ITEM_AT)]))
    for frame in ROUNDS:
        events.append((frame, [drag(PORTRAIT, SEND_AT)] + upgrades(UPGRADES)))
    write(events)


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes tournament_items.script: a scripted run of the tournament battle
that uses the battle items and sends Andor alone into the crowd, for

    lanewarden --data-dir DIR store set-string ItemsUsed "[1, 3]"
    lanewarden --data-dir DIR store set-int QuantityItemdynamicBox 3
    lanewarden --data-dir DIR store set-int QuantityItemstuny 3
    lanewarden --headless --mode tournament --battle 1 --script tournament_items.script --data-dir DIR

The normal stages of the content pack carry no items, so the items are
played here. A barracks and archers go up on the right of the map; Andor is
dragged to the road's entrance at every round, where the crowd brings him
down, and he revives after his countdown. The item bar's first button (the
dynamic box) is dragged onto the road at a few moments; a drag while it
reloads or is spent does nothing.

    tools/scripts/make_tournament_items.py > tools/scripts/tournament_items.script
"""
import json

POINT = "GamePlay/Towers/TowerPoints/TowerPoint%d"
# The default tower lineup is turret, trooper, archer, wizard.
TROOPER = "GamePlay/Towers/Rings/BuildRing/Ring/Button2"
ARCHER = "GamePlay/Towers/Rings/BuildRing/Ring/Button3"
UPGRADE = "GamePlay/Towers/Rings/UpgradeRing/Ring/Upgrade1"
PORTRAIT = "GamePlay/HUD/HeroHud/Slot1/Portrait"
ITEM = "GamePlay/HUD/ItemBar/Items/Button"

BUILD = [(9, TROOPER), (8, ARCHER), (7, ARCHER), (10, ARCHER), (5, ARCHER)]
UPGRADES = [8, 7, 10, 5, 9]
SEND_AT = [-10.0, 5.0]
ITEM_AT = [-5.0, 0.0]
START_FRAME = 120
ROUNDS = range(1200, 12001, 600)
ITEM_FRAMES = [1500, 2400, 3300, 5100]


def taps(point, button):
    return [{"tap": POINT % point}, {"tap": button}, {"tap": button}]


def main():
    print("# The tournament battle with items (written by make_tournament_items.py): a barracks")
    print("# and archers on points %s, Andor sent to %s every round, the first item" % ([p for p, _ in BUILD], SEND_AT))
    print("# dragged to %s at frames %s." % (ITEM_AT, ITEM_FRAMES))
    events = []
    seq = []
    for point, button in BUILD:
        seq += taps(point, button)
    events.append((START_FRAME, seq))
    for frame in ITEM_FRAMES:
        events.append((frame, [{"drag": {"from": ITEM, "toWorld": ITEM_AT}}]))
    for frame in ROUNDS:
        seq = [{"drag": {"from": PORTRAIT, "toWorld": SEND_AT}}]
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

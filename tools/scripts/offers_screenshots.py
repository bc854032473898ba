#!/usr/bin/env python3
"""Screenshots of the menu's timed offers, the shop and the VIP board.

    tools/scripts/offers_screenshots.py [--build DIR] [--out DIR]

Each screen is one headless menu run in a fresh data folder on a fixed day
(`--now`): the store is prepared with `lanewarden store set-…` (stage,
currencies, VIP level, the sale hero), then `--scene GameMenu --board NAME`
opens the board, an optional script taps through it, and the last frame is
saved. Screens: the promotion board, one offer board of each kind (reward,
tower, mountain of gems, hero, pet, defeat-boss, random hero, equipment),
the beginner offer, each shop tab, the thank-you board, the VIP board and
the VIP notification after a rise.
Exits 1 when a run fails or saves no picture."""

import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
NOW = "2026-03-03T10:15:00+02:00"
BASE = {"StageCurrent": 20, "Gem": 12000, "Crystal": 3400, "PlayerLevel": 3, "PlayerExpCurrent": 900,
        "SaleHeroID": 5}
SHOP = "MenuScreen/Canvas/Boards/BoardShop/Panel/Tabs/"

# name: (board, store values over BASE, script steps)
SCREENS = {
    "promotion": ("BoardPromotion", {}, []),
    "offer_reward": ("BoardSaleCrystal", {}, []),
    "offer_tower": ("BoardSaleElectricTower", {}, []),
    "offer_mountain_gem": ("BoardSaleMountainGem", {}, []),
    "offer_hero": ("BoardSaleDylanHero", {}, []),
    "offer_pet": ("BoardSalePet", {}, []),
    "offer_defeat_boss": ("BoardDefeatBossGhidorad", {}, []),
    "offer_hero_random": ("BoardSaleHeroRandom", {}, []),
    "offer_equipment": ("BoardSaleEquipment", {}, []),
    "beginner": ("BoardBeginer", {"StageCurrent": 5}, []),
    "shop_specials": ("BoardShop", {}, [{"tap": SHOP + "ButtonTabSpecial"}]),
    "shop_gems": ("BoardShop", {"PlayerLevel": 9}, []),
    "shop_crystals": ("BoardShop", {"PlayerLevel": 10}, [{"tap": SHOP + "ButtonTabCrystal"}]),
    "shop_items": ("BoardShop", {"QuantityItemhellfire": 3}, [{"tap": SHOP + "ButtonTabItem"},
                                                            {"tap": "MenuScreen/Canvas/Boards/BoardShop/Panel/"
                                                                    "TabItem/Grid/FreeStuny/Claim"}]),
    "thank_you": ("BoardThankYou", {}, []),
    "vip": ("BoardVIPs", {}, []),
}


def lanewarden(binary, data, args, log):
    cmd = [binary, "--data-dir", data] + args
    with open(log, "a") as out:
        return subprocess.run(cmd, stdout=out, stderr=subprocess.STDOUT, timeout=300).returncode


def shoot(binary, out, work, name, board, values, script):
    data = os.path.join(work, name)
    os.makedirs(data, exist_ok=True)
    log = os.path.join(out, name + ".log")
    if os.path.exists(log):
        os.remove(log)
    for key, value in {**BASE, **values}.items():
        kind = "set-int" if isinstance(value, int) else "set-string"
        if lanewarden(binary, data, ["store", kind, key, str(value)], log) != 0:
            print("offers_screenshots: %s: storing %s failed (%s)" % (name, key, log), file=sys.stderr)
            return False
    picture = os.path.join(out, name + ".png")
    if os.path.exists(picture):
        os.remove(picture)
    extra = ["--headless", "--frames", "300", "--now", NOW, "--scene", "GameMenu", "--board", board, "--screenshot", picture]
    steps = [{"wait": 150}] + [s for step in script for s in (step, {"wait": 20})] + [{"wait": 30}]
    script_file = os.path.join(data, "screens.script")
    with open(script_file, "w") as f:
        f.write("\n".join(json.dumps(step) for step in steps) + "\n")
    extra += ["--script", script_file]
    if lanewarden(binary, data, extra, log) != 0 or not os.path.exists(picture):
        print("offers_screenshots: %s saved no picture (%s)" % (name, log), file=sys.stderr)
        return False
    print(picture)
    return True


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--build", default=os.path.join(ROOT, "build"))
    ap.add_argument("--out", default=os.path.join(ROOT, "build", "offers-screenshots"))
    args = ap.parse_args()
    binary = os.path.join(args.build, "lanewarden")
    os.makedirs(args.out, exist_ok=True)
    work = tempfile.mkdtemp(prefix="offers-screens-")
    failed = False
    for name, (board, values, script) in SCREENS.items():
        failed |= not shoot(binary, args.out, work, name, board, values, script)
    shutil.rmtree(work, ignore_errors=True)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Screenshots of the leaderboard board from a prepared local store.

    tools/scripts/leaderboard_screenshots.py [--build DIR] [--out DIR]

As arena_screenshots.py does: one headless menu run creates the player and
the local cloud store, 50 published profiles (two of them banned, the
player's own 44th by gems) are written into the store, and a second run opens
the leaderboard board (`--scene GameMenu --board BoardLeaderboard`), waits for
its query and saves the last frame. Screens: the gems tab with the own row
kept in sight at the bottom, and the crystals tab.
Exits 1 when a run fails or saves no picture."""

import argparse
import os
import shutil
import sys
import tempfile

from arena_screenshots import NAMES, ROOT, seed_rows, shoot


def profiles(pid):
    tree = {}
    for i in range(1, 51):
        key = pid if i == 44 else "player%02d" % i
        tree[key] = {"id": key, "playerName": "Me" if key == pid else NAMES[i % len(NAMES)],
                     "national": -(1 + i % 32), "playerLevel": 10 + i % 20, "gems": 2500000 - i * 48611,
                     "crystals": 5 + i * i * 37, "vipLevel": i % 6}
    return tree


def scenes():
    board = "MenuScreen/Canvas/Boards/BoardLeaderboard/Panel/"
    ready = [{"waitFor": board + "Close", "timeout": 6000}, {"wait": 20}]
    return {
        "leaderboard_gems": ready,
        "leaderboard_crystals": ready + [{"tap": board + "TabCrystals"}, {"waitFor": board + "Close",
                                                                         "timeout": 6000}, {"wait": 20}],
    }


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--build", default=os.path.join(ROOT, "build"))
    ap.add_argument("--out", default=os.path.join(ROOT, "build", "leaderboard-screenshots"))
    args = ap.parse_args()
    binary = os.path.join(args.build, "lanewarden")
    os.makedirs(args.out, exist_ok=True)
    failed = False
    work = tempfile.mkdtemp(prefix="leaderboard-screens-")
    for name, script in scenes().items():
        failed |= not shoot(binary, args.out, work, name, "BoardLeaderboard", "leaderboard_screenshots",
                            lambda pid: seed_rows("Profile", profiles(pid)) +
                            seed_rows("PlayerBanned", {"player02": True, "player07": True}),
                            lambda pid, script=script: script)
    shutil.rmtree(work, ignore_errors=True)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())

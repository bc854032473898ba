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
import json
import os
import shutil
import sqlite3
import sys
import tempfile

from arena_screenshots import NAMES, ROOT, flatten, run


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
        data = os.path.join(work, name)
        log = os.path.join(args.out, name + ".log")
        if run(binary, data, ["--frames", "60"], log) != 0:
            print("leaderboard_screenshots: the first run of %s failed (%s)" % (name, log), file=sys.stderr)
            failed = True
            continue
        with open(os.path.join(data, "GameServices", "LocalPlayer.json")) as f:
            pid = json.load(f)["id"]
        rows = []
        flatten("Profile", profiles(pid), rows)
        flatten("PlayerBanned", {"player02": True, "player07": True}, rows)
        db = sqlite3.connect(os.path.join(data, "cloud", "cloud.db"))
        db.executemany("INSERT OR REPLACE INTO nodes (path, value) VALUES (?, ?)", rows)
        db.commit()
        db.close()
        picture = os.path.join(args.out, name + ".png")
        if os.path.exists(picture):
            os.remove(picture)
        script_file = os.path.join(data, "screens.script")
        with open(script_file, "w") as f:
            f.write("\n".join(json.dumps(step) for step in script) + "\n")
        extra = ["--board", "BoardLeaderboard", "--script", script_file, "--screenshot", picture]
        if run(binary, data, extra, log) != 0 or not os.path.exists(picture):
            print("leaderboard_screenshots: %s saved no picture (%s)" % (name, log), file=sys.stderr)
            failed = True
            continue
        print(picture)
    shutil.rmtree(work, ignore_errors=True)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())

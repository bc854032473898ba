#!/usr/bin/env python3
"""Screenshots of the quest board from prepared local stores.

    tools/scripts/quest_screenshots.py [--build DIR] [--out DIR]

Each screen starts from a fresh data folder whose store says how far the
player is (`lanewarden store set-int ...`), then one headless menu run on a
fixed day (`--now`) opens the quest board (`--scene GameMenu --board
BoardQuest`), plays its script and saves the last frame. Screens: the daily
tab with a quest to claim, one to claim again by video and one under way, and
the battle tab. Exits 1 when a run fails or saves no picture."""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import json

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
PANEL = "MenuScreen/Canvas/Boards/BoardQuest/Panel/"
NOW = "2026-03-03T12:15:00+02:00"

SCREENS = {
    "quest_daily": ({"StageCurrent": 6, "CountStageWinQuest": 4, "CountUseItemQuest": 2,
                     "ClaimedQuestdailyQuestEarnGemDaily": 1, "CountEarnGemQuest": 250},
                    [{"waitFor": PANEL + "Close", "timeout": 600}, {"wait": 30}]),
    "quest_battle": ({"StageCurrent": 6, "CountStageWinQuest": 12, "CountUseItemQuest": 9},
                     [{"waitFor": PANEL + "Tabs/ButtonTabBattleQuest", "timeout": 600},
                      {"tap": PANEL + "Tabs/ButtonTabBattleQuest"}, {"wait": 30}]),
}


def shoot(binary, out, work, name, keys, script):
    data = os.path.join(work, name)
    for key, value in keys.items():
        if subprocess.run([binary, "--data-dir", data, "store", "set-int", key, str(value)],
                          stdout=subprocess.DEVNULL).returncode != 0:
            print("quest_screenshots: %s: the store could not be prepared" % name, file=sys.stderr)
            return False
    script_file = os.path.join(work, name + ".script")
    with open(script_file, "w") as f:
        f.write("".join(json.dumps(step) + "\n" for step in script))
    picture = os.path.join(out, name + ".png")
    if os.path.exists(picture):
        os.remove(picture)
    run = subprocess.run([binary, "--headless", "--seed", "1", "--data-dir", data, "--scene", "GameMenu",
                          "--board", "BoardQuest", "--now", NOW, "--script", script_file, "--screenshot", picture],
                         stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    if run.returncode != 0 or not os.path.exists(picture):
        print("quest_screenshots: %s failed (exit %d)\n%s" % (name, run.returncode, run.stderr[-2000:]),
              file=sys.stderr)
        return False
    print(picture)
    return True


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--build", default=os.path.join(ROOT, "build"))
    ap.add_argument("--out", default=os.path.join(ROOT, "build", "quest-screenshots"))
    args = ap.parse_args()
    binary = os.path.join(args.build, "lanewarden")
    os.makedirs(args.out, exist_ok=True)
    work = tempfile.mkdtemp(prefix="quest-screens-")
    failed = False
    for name, (keys, script) in SCREENS.items():
        failed |= not shoot(binary, args.out, work, name, keys, script)
    shutil.rmtree(work, ignore_errors=True)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Screenshots of the tournament board from a prepared local store.

    tools/scripts/tournament_screenshots.py [--build DIR] [--out DIR]

As arena_screenshots.py does: for each screen a fresh data folder, one
headless menu run creates the player and the local cloud store, the
tournament's records are written into the store (the switch, both kinds'
running periods with 45 entries each, the player's own 44th, and the
player's top of the last normal period), and a second run opens the
tournament board (`--scene GameMenu --board BoardTournament`), waits for its
requests, acts and saves the last frame. Screens: the normal tab while
running (the own row kept in sight at the bottom), the legend tab with its
two imposed heroes, the reward table, the reward notice after a claim, and
the notice that the tournaments are open (`--board BoardNoticeTournament`).
Exits 1 when a run fails or saves no picture."""

import argparse
import datetime
import os
import shutil
import sys
import tempfile

from arena_screenshots import NAMES, ROOT, entry, seed_rows, shoot


def when(t):
    return t.strftime("%Y-%m-%dT%H:%M:%SZ")


def kind(now, pid, heroes=None):
    entries = {}
    for i in range(45):
        key = pid if i == 43 else "rival%02d" % i
        used = [(1 + i % 10, 0), (1 + (i + 3) % 10, i % 2)][: 1 + i % 2] if heroes is None else \
            [(h, i % 2) for h in heroes]
        e = entry(key, "Me" if key == pid else NAMES[i % len(NAMES)], 60 - i, 900 - i * 7, used,
                  country=-(1 + i % 32), vip=i % 4)
        e["gem"] = 25000 - i * 311
        e["crystal"] = 900 - i * 13
        entries[key] = e
    setup = {"start": when(now - datetime.timedelta(days=2)), "end": when(now + datetime.timedelta(hours=50)),
             "stage": 1, "heroesUsed": heroes}
    return {"setup": setup, "playerDatas": entries}


def records(now, pid):
    normal = kind(now, pid)
    normal["playerTops"] = {pid: 2, "rival07": 1}
    # Kamui (7) and Dylan (4): locked for a new player, so both show the lent level.
    return {"activate": True, "normal": normal, "legend": kind(now, pid, heroes=[7, 4])}


def scenes():
    panel = "MenuScreen/Canvas/Boards/BoardTournament/Panel/"
    ready = [{"waitFor": panel + "Normal/Rewards", "timeout": 6000}, {"wait": 30}]
    return {
        "tournament_normal": ready,
        # The legend tab shows its heroes once its records are read; then the time.
        "tournament_legend": ready + [{"tap": panel + "TabLegend"},
                                      {"waitFor": panel + "Legend/Heroes/Hero1", "timeout": 6000}, {"wait": 60}],
        "tournament_rewards": ready + [{"tap": panel + "Normal/Rewards"}, {"wait": 30}],
        "tournament_notice": [{"waitFor": "MenuScreen/Canvas/Boards/BoardNoticeTournament/Panel/ViewGameMode",
                               "timeout": 6000}, {"wait": 30}],
        "tournament_claim": ready + [{"tap": panel + "Normal/Claim"},
                                     {"waitFor": "Popups/Canvas/PopupManager/BoardNoticeRewardTournament/Panel/Close",
                                      "timeout": 6000}, {"wait": 30}],
    }


# The board each screen opens, when not the tournament board.
BOARDS = {"tournament_notice": "BoardNoticeTournament"}


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--build", default=os.path.join(ROOT, "build"))
    ap.add_argument("--out", default=os.path.join(ROOT, "build", "tournament-screenshots"))
    args = ap.parse_args()
    binary = os.path.join(args.build, "lanewarden")
    os.makedirs(args.out, exist_ok=True)
    failed = False
    work = tempfile.mkdtemp(prefix="tournament-screens-")
    now = datetime.datetime.now(datetime.timezone.utc).replace(tzinfo=None)
    for name, script in scenes().items():
        failed |= not shoot(binary, args.out, work, name, BOARDS.get(name, "BoardTournament"), "tournament_screenshots",
                            lambda pid: seed_rows("Tournament", records(now, pid)),
                            lambda pid, script=script: script)
    shutil.rmtree(work, ignore_errors=True)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Screenshots of the battle pass board and its level-up offer.

    tools/scripts/battle_pass_screenshots.py [--build DIR] [--out DIR]

As quest_screenshots.py does (menu_board_shots.py): a fresh store per
screen, one headless menu run on a fixed day. Screens: the level-up offer
that the first opening shows, with its preview of the next ten levels, and
the board behind it at level 4 with the elite pass (free and elite rewards
to collect, the season countdown and the preview panel). Exits 1 when a run
fails or saves no picture."""

import sys

from menu_board_shots import run_all

BOARD = "MenuScreen/Canvas/Boards/BoardBattlePass/"

SCREENS = {
    "battle_pass_levelup": ("BoardBattlePass", {"StageCurrent": 5, "BattlePassLevel": 3},
                            [{"waitFor": BOARD + "LevelUp/Panel/Take", "timeout": 600}, {"wait": 30},
                             {"waitFor": BOARD + "LevelUp/Panel/Take", "timeout": 600}]),
    "battle_pass": ("BoardBattlePass", {"StageCurrent": 5, "BattlePassLevel": 4, "IsBattlePassElite": 1,
                                        "BattlePassPoint": 60, "BattlePassFreeClaimedLevel1": 1},
                    [{"waitFor": BOARD + "LevelUp/Panel/Close", "timeout": 600}, {"tap": BOARD + "LevelUp/Panel/Close"},
                     {"wait": 30}, {"waitFor": BOARD + "Panel/Close", "timeout": 600}]),
}

if __name__ == "__main__":
    sys.exit(run_all(__doc__.splitlines()[0], "battle-pass-screenshots", SCREENS, "2026-03-03T12:15:00+02:00"))

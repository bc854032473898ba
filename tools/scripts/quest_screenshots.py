#!/usr/bin/env python3
"""Screenshots of the quest board from prepared local stores.

    tools/scripts/quest_screenshots.py [--build DIR] [--out DIR]

Each screen starts from a fresh data folder whose store says how far the
player is, then one headless menu run on a fixed day opens the quest board
and plays its script (menu_board_shots.py). Screens: the daily tab with a
quest to claim, one to claim again by video and one under way, and the
battle tab. Exits 1 when a run fails or saves no picture."""

import sys

from menu_board_shots import run_all

PANEL = "MenuScreen/Canvas/Boards/BoardQuest/Panel/"

SCREENS = {
    "quest_daily": ("BoardQuest", {"StageCurrent": 6, "CountStageWinQuest": 4, "CountUseItemQuest": 2,
                                   "ClaimedQuestdailyQuestEarnGemDaily": 1, "CountEarnGemQuest": 250},
                    [{"waitFor": PANEL + "Close", "timeout": 600}, {"wait": 30},
                     {"waitFor": PANEL + "Close", "timeout": 600}]),
    "quest_battle": ("BoardQuest", {"StageCurrent": 6, "CountStageWinQuest": 12, "CountUseItemQuest": 9},
                     [{"waitFor": PANEL + "Tabs/ButtonTabBattleQuest", "timeout": 600},
                      {"tap": PANEL + "Tabs/ButtonTabBattleQuest"}, {"wait": 30},
                      {"waitFor": PANEL + "Close", "timeout": 600}]),
}

if __name__ == "__main__":
    sys.exit(run_all(__doc__.splitlines()[0], "quest-screenshots", SCREENS, "2026-03-03T12:15:00+02:00"))

#!/usr/bin/env python3
"""Screenshots of the daily gift calendar and the first-reward box.

    tools/scripts/gift_screenshots.py [--build DIR] [--out DIR]

As quest_screenshots.py does (menu_board_shots.py): a fresh store per
screen, one headless menu run on a fixed day. Screens: the calendar on day 3
with its gift to claim, the calendar after that claim counting down to
midnight, and the first-reward box opened with the gifts it gave. Exits 1
when a run fails or saves no picture."""

import sys

from menu_board_shots import run_all

CALENDAR = "MenuScreen/Canvas/Boards/BoardDailyGift/Panel/"
BOX = "MenuScreen/Canvas/Boards/BoardFirstReward/Panel/"

SCREENS = {
    "daily_gift": ("BoardDailyGift", {"StageCurrent": 6, "DayClaimDailyGift": 3},
                   [{"waitFor": CALENDAR + "Close", "timeout": 600}, {"wait": 150},
                    {"waitFor": CALENDAR + "Close", "timeout": 600}]),
    "daily_gift_claimed": ("BoardDailyGift", {"StageCurrent": 6, "DayClaimDailyGift": 3},
                           [{"waitFor": CALENDAR + "Scroll/Viewport/Content/Day3/Claim", "timeout": 600},
                            {"wait": 150}, {"tap": CALENDAR + "Scroll/Viewport/Content/Day3/Claim"},
                            {"wait": 60}, {"waitFor": CALENDAR + "Close", "timeout": 600}]),
    "first_reward_opened": ("BoardFirstReward", {"StageCurrent": 6, "HasFirstReward": 1, "CountNoticeFirstReward": 2},
                            [{"waitFor": BOX + "Unbox", "timeout": 600}, {"wait": 20}, {"tap": BOX + "Unbox"},
                             {"waitFor": BOX + "Continue", "timeout": 600}, {"wait": 10},
                             {"waitFor": BOX + "Continue", "timeout": 600}]),
}

if __name__ == "__main__":
    sys.exit(run_all(__doc__.splitlines()[0], "gift-screenshots", SCREENS, "2026-03-03T12:15:00+02:00"))

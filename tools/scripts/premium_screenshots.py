#!/usr/bin/env python3
"""Screenshots of the premium board and its daily reward board.

    tools/scripts/premium_screenshots.py [--build DIR] [--out DIR]

As quest_screenshots.py does (menu_board_shots.py): a fresh store per
screen, one headless menu run on a fixed day. Screens: the premium board with
a 30-day plan 26 days in (its bar counting down), the same with the forever
plan, and the daily reward board that a running plan opens at the menu's
start. Exits 1 when a run fails or saves no picture."""

import sys

from menu_board_shots import run_all

PREMIUM = "MenuScreen/Canvas/Boards/BoardPremium/Panel/"
REWARD = "MenuScreen/Canvas/Boards/BoardRewardPremium/Panel/"


def plan(index, start, end, reward):
    return {"StageCurrent": 5, "PremiumIndex": index, "TimeStartPremium": '"%s"' % start,
            "TimePremium": '"%s"' % end, "TimeRewardPremium": '"%s"' % reward if reward else ""}


SCREENS = {
    "premium_month": ("BoardPremium", plan(2, "2026-02-05T10:00:00+02:00", "2026-03-07T10:00:00+02:00",
                                           "2026-03-04T00:00:00+02:00"),
                      [{"waitFor": PREMIUM + "Close", "timeout": 600}, {"wait": 180},
                       {"waitFor": PREMIUM + "Close", "timeout": 600}]),
    "premium_forever": ("BoardPremium", plan(3, "2026-03-01T10:00:00+02:00", "2300-01-01T10:00:00+02:00",
                                             "2026-03-04T00:00:00+02:00"),
                        [{"waitFor": PREMIUM + "Close", "timeout": 600}, {"wait": 180},
                         {"waitFor": PREMIUM + "Close", "timeout": 600}]),
    "premium_reward": ("BoardRewardPremium", plan(2, "2026-02-05T10:00:00+02:00", "2026-03-07T10:00:00+02:00", None),
                       [{"waitFor": REWARD + "Claim", "timeout": 600}, {"wait": 30},
                        {"waitFor": REWARD + "Claim", "timeout": 600}]),
}

if __name__ == "__main__":
    sys.exit(run_all(__doc__.splitlines()[0], "premium-screenshots", SCREENS, "2026-03-03T12:15:00+02:00"))

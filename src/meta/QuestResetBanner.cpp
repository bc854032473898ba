/*
 * Writes a countdown to the next midnight from a coroutine.
 */
#include "meta/QuestResetBanner.h"

#include "meta/AdsRewardCountdown.h"

namespace lw {

void QuestResetBanner::OnEnable() {
    StartCoroutine(IECountTime());
}

Routine QuestResetBanner::IECountTime() {
    DateTime now = DateTime::Now();
    const DateTime target = now.Date().AddDays(1);
    // Started at 23:59:58, it writes 2 s, then 1 s, and ends.
    while (now < target) {
        if (Text* t = timeResetText.Get())
            t->text = AdsRewardCountdownText(now, target);
        now = now.AddSeconds(1);
        co_await WaitForSeconds{1.0f};
    }
}

} // namespace lw

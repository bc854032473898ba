/*
 * Builds the countdown label from the UTC difference of two date-times. A tick lasts 100 ns, hence
 * the factor: 10,000,000 ticks become 1 s.
 */
#include "meta/AdsRewardCountdown.h"

#include "shell/Extensions.h"
#include "shell/LanguageManager.h"

#include <chrono>

namespace lw {

std::string AdsRewardCountdownText(DateTime now, DateTime target) {
    const int64_t ticks = target.ToUniversalTime().ticks() - now.ToUniversalTime().ticks();
    return LanguageManager::GetText("reset") + ": " + Extensions::GetDisplay(std::chrono::nanoseconds(ticks * 100));
}

} // namespace lw

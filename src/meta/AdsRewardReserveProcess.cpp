/*
 * Shows a reserve count at once or counts towards it in a routine. Display stores each shown value
 * in oldValue, so an interrupted count resumes from what is on screen.
 */
#include "meta/AdsRewardReserveProcess.h"

#include "platform/GameObject.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace lw {

void AdsRewardReserveProcess::Display(int value, int max) {
    oldValue = value;
    if (Text* t = countText.Get())
        t->text = std::to_string(value) + "/" + std::to_string(max);
    if (Slider* s = bar.Get())
        s->SetValueWithoutNotify(max > 0 ? float(value) / float(max) * 0.85f + 0.15f : 0.15f);
}

void AdsRewardReserveProcess::SetValue(int current, int max) {
    if (!gameObject()->activeInHierarchy()) {
        Display(current, max);
        return;
    }
    // Two running counts would both write oldValue and pull it towards different targets.
    StopAllCoroutines();
    StartCoroutine(IESetValue(current, max));
}

Routine AdsRewardReserveProcess::IESetValue(int current, int max) {
    Display(oldValue, max);
    co_await WaitForSecondsRealtime{kPauseSeconds};
    // The step is fixed once. From 0 to 1010 it is 50: twenty moves reach 1000, and the clamp
    // below ends the next at 1010.
    const int step = std::max(1, std::abs(current - oldValue) / 20);
    while (oldValue != current) {
        const int next = current > oldValue ? std::min(current, oldValue + step) : std::max(current, oldValue - step);
        Display(next, max);
        if (next != current)
            co_await WaitNextFrame{};
    }
}

} // namespace lw

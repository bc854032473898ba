/*
 * Shows how much of the premium period is left and ends the plan when it runs out. Setup chooses
 * between a fixed text for a far-off end, ending the plan at once, and a coroutine that redraws
 * every second.
 */
#include "meta/PremiumProgress.h"

#include "data/GameDatas.h"
#include "meta/MenuListeners.h"
#include "platform/GameObject.h"
#include "shell/Extensions.h"
#include "shell/LanguageManager.h"

#include <chrono>

namespace lw {
namespace {

// Ends the plan that has run out, once.
void EndPremiumPlan() {
    // The check stops a loop: setting the index raises PremiumChanged, which leads back to Setup,
    // and there the index is already 0.
    if (GameDatas::premiumIndex() != 0)
        GameDatas::SetPremiumIndex(0);
}

} // namespace

void PremiumProgress::Start() {
    SetupOnEvents(this, &PremiumProgress::Setup, {EventID::PremiumChanged});
}

void PremiumProgress::Show(const std::string& text, float share) {
    if (Text* t = timeResetText.Get())
        t->text = text;
    if (Slider* s = slider.Get())
        s->SetValueWithoutNotify(share);
}

void PremiumProgress::Setup() {
    if (!gameObject()->activeInHierarchy())
        return;
    // Without this a plan change would leave two countdowns writing to the same text and slider.
    StopCoroutine(m_countdown);
    m_countdown = {};
    const DateTime end = GameDatas::timePremium().ToUniversalTime();
    const DateTime now = DateTime::UtcNow();
    if (end.ticks() - now.ticks() >= kForeverFromDays * DateTime::TicksPerDay) {
        Show(LanguageManager::GetText("forever"), 1.0f);
        return;
    }
    if (!(now < end)) {
        Show(Extensions::GetDisplay(std::chrono::nanoseconds(0)), 0.0f);
        EndPremiumPlan();
        return;
    }
    m_countdown = StartCoroutine(IECountTime());
}

Routine PremiumProgress::IECountTime() {
    const DateTime end = GameDatas::timePremium().ToUniversalTime();
    const DateTime start = GameDatas::timeStartPremium().ToUniversalTime();
    const double period = double(end.ticks() - start.ticks()) / double(DateTime::TicksPerSecond);
    DateTime clock = DateTime::UtcNow();
    while (clock < end) {
        const double left = double(end.ticks() - clock.ticks()) / double(DateTime::TicksPerSecond);
        // A tick is 100 ns, hence the factor. With 3 days left of a 7-day period the bar shows
        // about 0.43.
        Show(Extensions::GetDisplay(std::chrono::nanoseconds((end.ticks() - clock.ticks()) * 100)),
             period > 0 ? float(left / period) : 0.0f);
        clock = clock.AddSeconds(1);
        co_await WaitForSeconds{1.0f};
    }
    // Cleared first, since ending the plan can re-enter Setup, which would otherwise try to stop
    // the coroutine that is still running.
    m_countdown = {};
    EndPremiumPlan();
}

} // namespace lw

/*
 * Walks the start screen through its stages in one coroutine: everything hidden, then the loading
 * body, then the button. Both the path with ads and the one without end in ShowButton.
 */
#include "shell/AppOpenManager.h"

#include "platform/EventLog.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/services/AppOpenAds.h"
#include "shell/LanguageManager.h"
#include "shell/StartConfig.h"

#include <algorithm>

namespace lw {
namespace {

void SetShown(const ObjectHandle& h, bool shown) {
    if (GameObject* o = h.Get())
        o->SetActive(shown);
}

} // namespace

void AppOpenManager::SetTime(float t, float max) {
    // With 1 s left of 4, the bar stands at 0.75 and the label at 75%. The clamp covers a time
    // below zero, and the cast cuts the fraction off.
    float filled = max > 0 ? std::clamp(1 - t / max, 0.f, 1.f) : 1.f;
    if (Slider* s = loader.Get())
        s->SetValue(filled);
    if (Text* label = countText.Get())
        label->text = LanguageManager::GetText("loading") + "... " + std::to_string(int(filled * 100)) + "%";
}

void AppOpenManager::Start() {
    StartCoroutine(IEAppOpen());
}

void AppOpenManager::ShowButton() {
    SetShown(button, true);
    SetShown(body, false);
    if (EventLog::Enabled())
        EventLog::Record("start_button_shown");
}

Routine AppOpenManager::IEAppOpen() {
    SetShown(button, false);
    SetShown(body, false);
    double until = Time::realtime() + kConfigWaitSeconds;
    co_await WaitUntil([until] { return StartConfig::loaded || Time::realtime() >= until; });
    if (!StartConfig::loaded)
        LW_LOG_WARN("the remote configuration did not load in time; the start screen goes on with its defaults");
    SetShown(body, true);
    if (!StartConfig::EnableOpenAppAds()) {
        ShowButton();
        co_return;
    }
    float timeLoad = float(StartConfig::Value(RemoteConfigID::time_load_open_app_ads));
    float t = timeLoad;
    while (t > 0) {
        SetTime(t, timeLoad);
        // Unscaled time keeps the countdown moving when the game's time scale is zero.
        t -= Time::unscaledDeltaTime();
        co_await WaitNextFrame{};
    }
    if (AppOpenAds().IsReady())
        AppOpenAds().Show(nullptr);
    // The loop ends without drawing its last value, so the bar is filled here before the button
    // replaces it.
    SetTime(0, timeLoad);
    ShowButton();
}

} // namespace lw

/*
 * Runs a one-second-step countdown on a panel that stays hidden while idle. The static calls find
 * the panel through SceneInstance, and the coroutine belongs to the panel itself, so its active
 * state governs the countdown.
 */
#include "battle/state/Timer.h"

#include "platform/GameObject.h"
#include "platform/SceneInstance.h"

#include <cmath>
#include <cstdio>

namespace lw {

Timer* Timer::Instance() {
    return SceneInstance<Timer>::Get();
}

void Timer::Awake() {
    SceneInstance<Timer>::Set(this);
    // A text assigned beforehand is kept; the child search only fills a missing one.
    if (!timeText)
        timeText = Handle<Text>(gameObject()->GetComponentInChildren<Text>(true));
    gameObject()->SetActive(false);
}

void Timer::OnDestroy() {
    SceneInstance<Timer>::Clear(this);
}

std::string Timer::Format(double seconds) {
    // Fractions are dropped and hours do not wrap: 3725.9 becomes 3725 and prints 01:02:05, while
    // 360000 prints 100:00:00.
    const long long total = (long long)std::floor(seconds);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", total / 3600, total / 60 % 60, total % 60);
    return buf;
}

void Timer::CountDown(double seconds, std::function<void()> callback) {
    Timer* t = Instance();
    if (!t)
        return;
    // Shown before the coroutine starts, because hiding the panel ends its countdowns.
    t->Active(true);
    t->StartCoroutine(t->IECountDown(seconds, std::move(callback)));
}

void Timer::Stop() {
    if (Timer* t = Instance())
        t->Active(false);
}

void Timer::Active(bool value) {
    gameObject()->SetActive(value);
}

Routine Timer::IECountDown(double seconds, std::function<void()> callback) {
    double remaining = seconds;
    while (remaining > 0) {
        if (Text* t = timeText.Get())
            t->text = Format(remaining);
        remaining -= 1;
        co_await WaitForSeconds{1};
    }
    if (callback)
        callback();
}

} // namespace lw

/*
 * Every enable starts a coroutine that lifts the text frame by frame and then deactivates the
 * object, so one activation is one showing.
 */
#include "battle/hud/CoinPop.h"

#include "platform/GameObject.h"
#include "platform/Time.h"

#include <string>

namespace lw {

void CoinPop::Awake() {
    if (!countText)
        countText = Handle<Text>(gameObject()->GetComponentInChildren<Text>());
}

void CoinPop::OnEnable() {
    if (showTime > 0)
        StartCoroutine(IEShow());
}

Routine CoinPop::IEShow() {
    float t = 0;
    while (t < showTime) {
        co_await WaitNextFrame{};
        const float dt = Time::unscaledDeltaTime();
        t += dt;
        // Each frame adds its share of rise: by default 0.25 s lifts 0.1 units.
        transform().Translate({0, rise * dt / showTime, 0});
    }
    gameObject()->SetActive(false);
}

void CoinPop::SetValue(int value) {
    if (Text* t = countText.Get())
        t->text = "+" + std::to_string(value);
}

} // namespace lw

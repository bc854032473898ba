/*
 * Plays a ring's change of range as growth or shrinking followed by a fade. SetRange restarts the
 * run and IEScale carries it out frame by frame.
 */
#include "towers/TowerPointRangeScaler.h"

#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/render/SpriteRenderer.h"

#include <algorithm>

namespace lw {

void TowerPointRangeScaler::Awake() {
    spriteRenderer = Handle<SpriteRenderer>(gameObject()->GetComponent<SpriteRenderer>());
}

void TowerPointRangeScaler::SetRange(float origin, float target) {
    // The previous run ended by switching this object off, so it is switched on before a new
    // routine starts on it.
    gameObject()->SetActive(true);
    StopAllCoroutines();
    if (SpriteRenderer* s = spriteRenderer.Get())
        s->color.a = 1;
    StartCoroutine(IEScale(origin, target));
}

Routine TowerPointRangeScaler::IEScale(float origin, float target) {
    transform().SetLocalScale({origin, origin, origin});
    while (origin != target) {
        float step = kGrowSpeed * Time::deltaTime();
        // Clamping makes origin land exactly on target, which the != test needs to end: with a
        // step of 2, going from 3 to 4 gives 4, not 5.
        origin = origin < target ? std::min(origin + step, target) : std::max(origin - step, target);
        transform().SetLocalScale({origin, origin, origin});
        co_await WaitNextFrame{};
    }
    if (SpriteRenderer* s = spriteRenderer.Get()) {
        while (s->color.a > 0) {
            co_await WaitNextFrame{};
            s = spriteRenderer.Get();
            if (!s)
                break;
            s->color.a = std::max(0.f, s->color.a - Time::deltaTime());
        }
        if (s)
            s->color.a = 1;
    }
    gameObject()->SetActive(false);
}

} // namespace lw

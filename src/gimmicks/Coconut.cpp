/*
 * Runs one endless routine that sets a random looping idle, waits and draws again; Start launches
 * it only when stateIdles has entries.
 */
#include "gimmicks/Coconut.h"

#include "platform/GameObject.h"
#include "platform/Random.h"
#include "shell/BaseAnimate.h"

namespace lw {

void Coconut::Awake() {
    if (!animate.Get())
        animate = Handle<BaseAnimate>(gameObject()->GetComponentInChildren<BaseAnimate>(true));
}

void Coconut::Start() {
    if (!stateIdles.empty())
        StartCoroutine(IEIdle());
}

Routine Coconut::IEIdle() {
    for (;;) {
        RandomSource& random = Random::Cosmetic();
        // Start's test for an empty list keeps this index valid. The same idle may come up twice
        // in a row.
        const std::string& idle = stateIdles[size_t(random.Range(0, int(stateIdles.size())))];
        if (BaseAnimate* a = animate.Get())
            a->SetAnimation(idle, 0, true);
        co_await WaitForSeconds{random.Range(kWaitMin, kWaitMax)};
    }
}

} // namespace lw

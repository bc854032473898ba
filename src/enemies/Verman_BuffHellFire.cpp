/*
 * Sets nearby units on fire in rounds. IEAction stores the units found as handles and starts the
 * animation, whose event then burns that stored list, so targets must stay untouched between the
 * two.
 */
#include "enemies/Verman_BuffHellFire.h"

#include "battle/core/IHellFire.h"
#include "platform/GameObject.h"

namespace lw {

void Verman_BuffHellFire::Awake() {
    EnemyTimedAction::Awake();
    targets.reserve(kMaxTargets);
}

Routine Verman_BuffHellFire::IEAction() {
    co_await WaitForSeconds{kFirstWait};
    // The loop condition is tested once a round, and the first false ends the routine instead of
    // pausing it.
    while (canAction()) {
        // Only the first five of the search are ever set on fire: the rest
        // need not be kept.
        targets.clear();
        for (GameObject* unit : FindTargets())
            if (targets.size() < size_t(kMaxTargets))
                targets.push_back(ObjectHandle(unit));
        if (targets.empty()) {
            co_await WaitForSeconds{kWaitEmpty};
            continue;
        }
        PlayAction();
        co_await WaitForSeconds{kWaitAfterBuff};
    }
}

void Verman_BuffHellFire::OnActionEvent(const SkeletonEvent&) {
    // The clamp keeps the limit even if targets, a public list, was filled elsewhere.
    const size_t count = std::min(targets.size(), size_t(kMaxTargets));
    for (size_t i = 0; i < count; ++i)
        if (GameObject* unit = targets[i].Get())
            if (IHellFire* fire = unit->GetComponent<IHellFire>())
                fire->HellFire(kHellFireTime);
}

} // namespace lw

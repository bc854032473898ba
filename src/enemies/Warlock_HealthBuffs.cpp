/*
 * Repeats a wait and a row of heal animations, whose events do the healing.
 */
#include "enemies/Warlock_HealthBuffs.h"

#include "platform/anim/SkeletonData.h"

namespace lw {

Routine Warlock_HealthBuffs::IEAction() {
    for (;;) {
        co_await WaitForSeconds{timeAction};
        for (int i = 0; i < kHealsInARow; ++i) {
            // A unit that cannot act delays the rest of the row here instead of skipping it.
            co_await WaitUntil([this] { return canAction(); });
            co_await WaitForSeconds{PlayAction()};
        }
    }
}

void Warlock_HealthBuffs::OnActionEvent(const SkeletonEvent& e) {
    if (e.name == eventAction)
        HealAround(kHeal);
}

} // namespace lw

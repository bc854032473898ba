/*
 * Heals in an endless cycle: wait, hold until canAction allows it, play, then wait the seconds
 * PlayAction returns before the next countdown begins.
 */
#include "enemies/Octopus_HealthBuffs.h"

#include "battle/state/IBattleServices.h"

namespace lw {

Routine Octopus_HealthBuffs::IEAction() {
    for (;;) {
        co_await WaitForSeconds{timeAction};
        co_await WaitUntil([this] { return canAction(); });
        co_await WaitForSeconds{PlayAction()};
    }
}

void Octopus_HealthBuffs::OnActionEvent(const SkeletonEvent&) {
    HealAround(kHeal);
    BattleServices().PlaySound("enemy_healthy_buffs");
}

} // namespace lw

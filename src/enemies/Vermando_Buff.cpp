/*
 * Alternates a wait with the buff animation; the animation's event, not the routine, applies the
 * buff.
 */
#include "enemies/Vermando_Buff.h"

#include "battle/state/IBattleServices.h"
#include "enemies/BuffVermando.h"

namespace lw {

Routine Vermando_Buff::IEAction() {
    while (canAction()) {
        co_await WaitForSeconds{kWait};
        // Checked again because the unit may have died during the wait.
        if (!canAction())
            break;
        co_await WaitForSeconds{PlayAction()};
    }
}

void Vermando_Buff::OnActionEvent(const SkeletonEvent&) {
    for (GameObject* unit : FindTargets())
        BuffVermando::Force(unit, timeBuff);
    BattleServices().PlaySound("vermando_buff");
}

} // namespace lw

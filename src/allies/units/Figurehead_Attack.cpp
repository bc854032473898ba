/*
 * Answers a found target with a coroutine that ignores it and ends the attack.
 */
#include "allies/units/Figurehead_Attack.h"

namespace lw {

void Figurehead_Attack::DiscoveredTarget(GameObject*) {
    StartCoroutine(IEDiscoveredTarget());
}

Routine Figurehead_Attack::IEDiscoveredTarget() {
    co_await WaitNextFrame{};
    EndAttack();
}

} // namespace lw

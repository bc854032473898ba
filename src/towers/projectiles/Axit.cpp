/*
 * Deals area damage from one coroutine that searches for targets afresh on each tick.
 */
#include "towers/projectiles/Axit.h"

#include "platform/GameObject.h"
#include "towers/projectiles/ShotHit.h"

namespace lw {

Vector3 Axit::posCheck() const {
    return transform().position();
}

void Axit::Action(float time) {
    StopAllCoroutines();
    StartCoroutine(IEAction(time));
}

Routine Axit::IEAction(float time) {
    // A time of 1.2 hits at 0 and 1 s and ends at 2 s; 0 never hits.
    while (time > 0) {
        for (GameObject* victim : FindTargets())
            ShotHit::Damage(victim, this, damager);
        time -= kTick;
        co_await WaitForSeconds{kTick};
    }
    gameObject()->SetActive(false);
}

} // namespace lw

/*
 * Refills the caller's scratch from the finder and counts every target that was handed a hit,
 * whatever the hit then did.
 */
#include "enemies/EnemyAreaBlow.h"

#include "battle/core/IDamageable.h"
#include "battle/core/PointFindTarget.h"
#include "platform/GameObject.h"

namespace lw {

int EnemyAreaBlow::Strike(PointFindTarget& finder, Component* taker, const Damager& damager,
                          std::vector<GameObject*>& scratch) {
    finder.FindTargets(scratch);
    int hit = 0;
    // Reads scratch in place, so nothing a hit sets off may refill the same vector.
    for (GameObject* target : scratch)
        if (IDamageable* d = target->GetComponent<IDamageable>()) {
            d->TakeDamage(taker, Damager(damager));
            ++hit;
        }
    return hit;
}

} // namespace lw

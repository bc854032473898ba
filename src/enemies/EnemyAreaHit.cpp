#include "enemies/EnemyAreaHit.h"

#include "battle/core/Base_FindTarget.h"
#include "battle/core/Damager.h"
#include "battle/core/IDamageable.h"
#include "battle/core/IHealthy.h"
#include "platform/GameObject.h"

#include <algorithm>
#include <iterator>

namespace lw {

int EnemyAreaHit::Hit(Base_FindTarget* finder, Component* taker, float damage) {
    if (!finder)
        return 0;
    int hit = 0;
    // A victim's death may start another search (a blast of its own), so
    // the targets are hit from a copy of the finder's buffer.
    const ArenaVector<GameObject*>& found = finder->FindTargets();
    GameObject* targets[kMaxTargets];
    const size_t n = std::min(found.size(), std::size(targets));
    std::copy(found.begin(), found.begin() + std::ptrdiff_t(n), targets);
    for (size_t i = 0; i < n; ++i)
        if (IDamageable* d = targets[i]->GetComponent<IDamageable>()) {
            d->TakeDamage(taker, Damager(damage));
            ++hit;
        }
    return hit;
}

GameObject* EnemyAreaHit::Alive(GameObject* target) {
    if (!target || !target->activeInHierarchy())
        return nullptr;
    const IHealthy* h = target->GetComponent<IHealthy>();
    return !h || h->IsLife() ? target : nullptr;
}

} // namespace lw

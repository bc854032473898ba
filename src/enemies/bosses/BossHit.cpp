/*
 * Applies one blow through two independent lookups, damage first and then the tower point's lock,
 * so either interface may be missing; a null target is ignored.
 */
#include "enemies/bosses/BossHit.h"

#include "battle/core/IDamageable.h"
#include "battle/core/ITowerPointLock.h"
#include "platform/GameObject.h"

namespace lw {

void BossHit(GameObject* target, Component* part, const Damager& damager, float time, const char* effect) {
    if (!target)
        return;
    if (IDamageable* d = target->GetComponent<IDamageable>())
        d->TakeDamage(part, damager);
    if (ITowerPointLock* point = target->GetComponent<ITowerPointLock>())
        point->Deactivate(time, effect);
}

} // namespace lw

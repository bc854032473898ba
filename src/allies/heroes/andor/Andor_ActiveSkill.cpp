/*
 * Supplies the blow of the walk-in charge. When the base class calls Strike, the finder gets its
 * radius, fills the reused target list, and each damageable target takes a hit built from the
 * hero's current record. The camera shakes even when nobody was hit, but not when the finder is
 * absent.
 */
#include "allies/heroes/andor/Andor_ActiveSkill.h"

#include "allies/heroes/Hero_Data.h"
#include "allies/heroes/andor/Andor_ActiveSkill_FindTarget.h"
#include "battle/camera/Camera_Vibrate.h"
#include "battle/core/IDamageable.h"
#include "data/AndorDatabase.h"
#include "platform/GameObject.h"

namespace lw {

void Andor_ActiveSkill::Awake() {
    Hero_WalkInSkill::Awake();
    findTarget = Handle<Andor_ActiveSkill_FindTarget>(gameObject()->GetComponent<Andor_ActiveSkill_FindTarget>());
    m_targets.reserve(16);
}

Damager Andor_ActiveSkill::damager() const {
    const Hero_Data* d = hero_Data.Get();
    const AndorData* andor = d ? d->current<AndorData>() : nullptr;
    // Without a record the hit still exists, with 0 damage.
    return Damager(andor ? andor->damageMainSkill : 0.0f);
}

void Andor_ActiveSkill::Strike() {
    Andor_ActiveSkill_FindTarget* finder = findTarget.Get();
    if (!finder)
        return;
    finder->Range = kRange;
    finder->FindTargets(m_targets);
    for (GameObject* t : m_targets)
        if (IDamageable* d = t->GetComponent<IDamageable>())
            d->TakeDamage(this, damager());
    Camera_Vibrate::Vibrate(kShakeTime);
}

} // namespace lw

/*
 * Supplies the strike of the walk-in skill, whose base class decides when Strike runs. Damage and
 * stun time are read from the hero's current stats at the strike, so they follow his level at that
 * moment.
 */
#include "allies/heroes/dylan/Dylan_ActiveSkill.h"

#include "allies/heroes/Hero_Data.h"
#include "battle/camera/Camera_Vibrate.h"
#include "battle/core/Dylan_ActiveSkill_FindTarget.h"
#include "battle/core/IDamageable.h"
#include "battle/core/IStun.h"
#include "data/DylanDatabase.h"
#include "platform/GameObject.h"

namespace lw {

void Dylan_ActiveSkill::Awake() {
    Hero_WalkInSkill::Awake();
    findTarget = Handle<Dylan_ActiveSkill_FindTarget>(gameObject()->GetComponent<Dylan_ActiveSkill_FindTarget>());
    m_targets.reserve(16);
}

Damager Dylan_ActiveSkill::damager() const {
    const Hero_Data* d = hero_Data.Get();
    // Without hero data or Dylan's stats the damage is 0, not an error; timeStun falls back the
    // same way.
    const DylanData* dylan = d ? d->current<DylanData>() : nullptr;
    return Damager(dylan ? dylan->damageMainSkill : 0.0f);
}

float Dylan_ActiveSkill::timeStun() const {
    const Hero_Data* d = hero_Data.Get();
    const DylanData* dylan = d ? d->current<DylanData>() : nullptr;
    return dylan ? dylan->timeStunMainSkill : 0.0f;
}

void Dylan_ActiveSkill::Strike() {
    Dylan_ActiveSkill_FindTarget* finder = findTarget.Get();
    if (!finder)
        return;
    // Set before the search, since the finder measures with it.
    finder->Range = kRange;
    finder->FindTargets(m_targets);
    // The stun lands first, so an enemy the strike kills was stunned by it.
    for (GameObject* t : m_targets) {
        if (IStun* stun = t->GetComponent<IStun>())
            stun->Stun(timeStun());
        // damager() is called per target, so each hit gets its own record.
        if (IDamageable* d = t->GetComponent<IDamageable>())
            d->TakeDamage(this, damager());
    }
    // Shakes even when no target was found, but not without a finder.
    Camera_Vibrate::Vibrate(kShakeTime);
}

} // namespace lw

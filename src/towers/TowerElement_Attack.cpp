/*
 * Gives tower elements their view of the owning tower. Each getter resolves the tower_Attack
 * handle anew and falls back to an empty value when it yields nothing, so Awake has to fill it
 * before the values mean anything. Animation events reach subclasses through ListenToEvents and
 * the OnAnimationEvent hook.
 */
#include "towers/TowerElement_Attack.h"

#include "platform/GameObject.h"
#include "shell/BaseAnimate.h"
#include "towers/Tower.h"
#include "towers/Tower_Attack.h"

namespace lw {

void TowerElement_Attack::Awake() {
    // A handle that already resolves is kept, so a preset tower attack wins over the search.
    if (!tower_Attack.Get())
        tower_Attack = Handle<Tower_Attack>(gameObject()->GetComponentInParent<Tower_Attack>(true));
}

Damager TowerElement_Attack::damager() const {
    const Tower_Attack* a = tower_Attack.Get();
    return a ? a->damager() : Damager{};
}

float TowerElement_Attack::timeAttack() const {
    const Tower_Attack* a = tower_Attack.Get();
    return a ? a->timeAttack() : 0;
}

uint32_t TowerElement_Attack::layerTarget() const {
    const Tower_Attack* a = tower_Attack.Get();
    return a ? a->LayerOpponent() : 0;
}

const std::vector<MovementType>* TowerElement_Attack::typeTargets() const {
    const Tower_Attack* a = tower_Attack.Get();
    return a ? a->typeTargets() : nullptr;
}

void TowerElement_Attack::ListenToEvents(BaseAnimate* animate) {
    if (!animate || m_listening)
        return;
    // Not cleared here, so a second call adds no listener, even with another animate.
    m_listening = true;
    Handle<TowerElement_Attack> self(this);
    animate->AddEvent([self](TrackEntry& entry, const SkeletonEvent& event) {
        if (TowerElement_Attack* element = self.Get())
            element->OnAnimationEvent(entry, event);
    });
}

Tower* TowerElement_Attack::tower() const {
    const Tower_Attack* a = tower_Attack.Get();
    return a ? a->tower.Get() : nullptr;
}

bool TowerElement_Attack::SkillBought(int skill) const {
    const Tower* t = tower();
    // Skills are bought in order: at skillLevel 2, skills 1 and 2 pass and 3 does not.
    return t && t->skillLevel() >= skill;
}

const TowerDatabase* TowerElement_Attack::TowerDatabaseOf(const Tower& tower) {
    return tower.database();
}

} // namespace lw

/*
 * Looks up the hero's active skill on waking and asks it whether its animation plays; without one,
 * nothing is blocked.
 */
#include "allies/heroes/Hero_Affect.h"

#include "allies/heroes/Hero_ActiveSkill.h"
#include "platform/GameObject.h"

namespace lw {

void Hero_Affect::Awake() {
    Base_Affect::Awake();
    hero_ActiveSkill = Handle<Hero_ActiveSkill>(gameObject()->GetComponent<Hero_ActiveSkill>());
}

bool Hero_Affect::InSkill() const {
    const Hero_ActiveSkill* skill = hero_ActiveSkill.Get();
    return skill && skill->action();
}

} // namespace lw

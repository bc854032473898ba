/*
 * Passes a hit to Base_Healthy first, then calls Action on the Ally_AutoHeal beside it; an ally
 * without one just takes the damage.
 */
#include "allies/Ally_Healthy.h"

#include "allies/Ally_AutoHeal.h"
#include "platform/GameObject.h"

namespace lw {

void Ally_Healthy::Awake() {
    Base_Healthy::Awake();
    ally_AutoHeal = Handle<Ally_AutoHeal>(gameObject()->GetComponent<Ally_AutoHeal>());
}

void Ally_Healthy::TakeDamage(Component* taker, const Damager& damager) {
    Base_Healthy::TakeDamage(taker, damager);
    if (Ally_AutoHeal* heal = ally_AutoHeal.Get())
        heal->Action();
}

} // namespace lw

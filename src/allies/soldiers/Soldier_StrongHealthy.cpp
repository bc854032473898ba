/*
 * Passes hits on to the ally health, reduced while the stance flag is up at the moment of the hit.
 */
#include "allies/soldiers/Soldier_StrongHealthy.h"

#include "allies/soldiers/Soldier_StrongAction.h"
#include "platform/GameObject.h"

namespace lw {

void Soldier_StrongHealthy::Awake() {
    Ally_Healthy::Awake();
    soldier_StrongAction = Handle<Soldier_StrongAction>(gameObject()->GetComponent<Soldier_StrongAction>());
}

void Soldier_StrongHealthy::TakeDamage(Component* taker, const Damager& damager) {
    const Soldier_StrongAction* s = soldier_StrongAction.Get();
    if (!s || !s->IsStrong()) {
        Ally_Healthy::TakeDamage(taker, damager);
        return;
    }
    // The caller's record is const, so a copy is scaled: damage 50 becomes 10, the other fields
    // stay.
    Damager scaled = damager;
    scaled.damage *= kStrongRatio;
    Ally_Healthy::TakeDamage(taker, scaled);
}

} // namespace lw

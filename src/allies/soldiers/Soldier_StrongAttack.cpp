/*
 * Counts attacks and hands every full count to the stance component, whose flag then blocks
 * canAttack. Without that component the soldier attacks like a plain one.
 */
#include "allies/soldiers/Soldier_StrongAttack.h"

#include "allies/soldiers/Soldier_StrongAction.h"
#include "platform/GameObject.h"

namespace lw {

void Soldier_StrongAttack::Awake() {
    Soldier_Attack::Awake();
    strongAction = Handle<Soldier_StrongAction>(gameObject()->GetComponent<Soldier_StrongAction>());
}

bool Soldier_StrongAttack::IsStrong() const {
    const Soldier_StrongAction* s = strongAction.Get();
    return s && s->IsStrong();
}

bool Soldier_StrongAttack::canAttack() const {
    return Soldier_Attack::canAttack() && !IsStrong();
}

void Soldier_StrongAttack::Attack(GameObject* t) {
    Soldier_Attack::Attack(t);
    // Calls one to nine return here; the tenth brings the count to 10, which resets it and starts
    // the stance.
    if (++countAttack < kAttacksToStrong)
        return;
    countAttack = 0;
    if (Soldier_StrongAction* s = strongAction.Get())
        s->Strong();
}

void Soldier_StrongAttack::EndStrong() {
    countAttack = 0;
    if (Soldier_StrongAction* s = strongAction.Get())
        s->Stop();
}

// Ends the stance before the base teardown, so count and flag start clean in a next life.
void Soldier_StrongAttack::OnDestroyObject() {
    EndStrong();
    Soldier_Attack::OnDestroyObject();
}

} // namespace lw

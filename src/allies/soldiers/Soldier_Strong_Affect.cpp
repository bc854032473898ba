/*
 * Adds the stance flag as a second condition to the base stun rule. Without a stance component the
 * base rule alone decides.
 */
#include "allies/soldiers/Soldier_Strong_Affect.h"

#include "allies/soldiers/Soldier_StrongAction.h"
#include "platform/GameObject.h"

namespace lw {

void Soldier_Strong_Affect::Awake() {
    Base_Affect::Awake();
    strongAction = Handle<Soldier_StrongAction>(gameObject()->GetComponent<Soldier_StrongAction>());
}

bool Soldier_Strong_Affect::CanStun() const {
    const Soldier_StrongAction* s = strongAction.Get();
    return Base_Affect::CanStun() && !(s && s->IsStrong());
}

} // namespace lw

/*
 * Puts the end of the stance in front of the ally's move. Every order does this, so even outside a
 * stance it sets the attack count back to zero.
 */
#include "allies/soldiers/Soldier_StrongMotor.h"

#include "allies/soldiers/Soldier_StrongAttack.h"
#include "platform/GameObject.h"

namespace lw {

void Soldier_StrongMotor::Awake() {
    Ally_Motor::Awake();
    soldier_StrongAttack = Handle<Soldier_StrongAttack>(gameObject()->GetComponent<Soldier_StrongAttack>());
}

void Soldier_StrongMotor::SetDestination(Vector3 point, MoveCallback callback, float multiply) {
    if (Soldier_StrongAttack* a = soldier_StrongAttack.Get())
        a->EndStrong();
    Ally_Motor::SetDestination(point, std::move(callback), multiply);
}

} // namespace lw

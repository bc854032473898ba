/*
 * Awake finds the Angel_Action beside this attack, and canAttack asks it whether the skill holds
 * the shared track 1; without one, only the base rule decides.
 */
#include "allies/pets/Angel_Attack.h"

#include "allies/pets/Angel_Action.h"
#include "platform/GameObject.h"
#include "towers/projectiles/DamagerBall.h"

namespace lw {

void Angel_Attack::Awake() {
    Pet_Attack::Awake();
    angel_Action = Handle<Angel_Action>(gameObject()->GetComponent<Angel_Action>());
}

bool Angel_Attack::canAttack() const {
    const Angel_Action* a = angel_Action.Get();
    return Pet_Attack::canAttack() && !(a && a->action());
}

void Angel_Attack::Hit(GameObject* t) {
    GameObject* shot = SpawnShot(weaponSource, posAttack);
    DamagerBall* ball = shot ? shot->GetComponent<DamagerBall>() : nullptr;
    if (!ball)
        return;
    // The ball must carry its damage record before Fire sends it off.
    ball->damager = damager();
    ball->Fire(t);
}

} // namespace lw

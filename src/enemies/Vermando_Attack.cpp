/*
 * Replaces the melee blow by a thrown ball: Hit spawns it, hands it this attack's damager and
 * fires it at the current target, and canAttack refuses new blows while the buff action runs.
 */
#include "enemies/Vermando_Attack.h"

#include "battle/state/IBattleServices.h"
#include "enemies/Enemy_ActionMotor.h"
#include "enemies/Vermando_Buff.h"
#include "platform/GameObject.h"
#include "towers/projectiles/BallVermando.h"
#include "towers/projectiles/ProjectileSources.h"

namespace lw {

void Vermando_Attack::Awake() {
    Enemy_MeleeAttack::Awake();
    buff = Handle<Vermando_Buff>(gameObject()->GetComponent<Vermando_Buff>());
}

bool Vermando_Attack::canAttack() const {
    return Enemy_MeleeAttack::canAttack() && !EnemyActing(buff.Get());
}

void Vermando_Attack::Hit() {
    // The target is read at the moment of the hit; if it is gone, neither ball nor sound is
    // produced.
    GameObject* victim = target();
    if (!victim)
        return;
    const GameObject* from = posAttack.Get();
    GameObject* shot = ProjectileSources::Spawn(weaponSource, (from ? from : gameObject())->transform().position());
    if (BallVermando* ball = shot ? shot->GetComponent<BallVermando>() : nullptr) {
        ball->damager = damager();
        ball->Fire(victim);
    }
    BattleServices().PlaySound("vermando_attack");
}

} // namespace lw

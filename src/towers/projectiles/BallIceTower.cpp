/*
 * Applies the freeze and the damage independently, so a target without IFreeze is still hit, and
 * the ball goes off whatever it met.
 */
#include "towers/projectiles/BallIceTower.h"

#include "battle/core/IFreeze.h"
#include "platform/GameObject.h"
#include "shell/Extensions.h"
#include "towers/projectiles/ShotHit.h"

namespace lw {

void BallIceTower::Hit(GameObject* target) {
    if (IFreeze* freeze = target ? target->GetComponent<IFreeze>() : nullptr)
        freeze->Freeze(timeFreeze);
    ShotHit::Damage(target, this, damager);
    Extensions::SetOff(gameObject(), kOffTime);
}

} // namespace lw

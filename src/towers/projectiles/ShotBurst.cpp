/*
 * Applies one hit to everything a finder returns, and retires a spent shot behind its burst
 * effect. Both helpers are stateless and work on the objects passed in.
 */
#include "towers/projectiles/ShotBurst.h"

#include "battle/core/Base_FindTarget.h"
#include "battle/core/Damager.h"
#include "battle/core/IDamageable.h"
#include "battle/core/IStun.h"
#include "platform/GameObject.h"
#include "shell/Extensions.h"
#include "towers/projectiles/ProjectileSources.h"

namespace lw {

GameObject* ShotBurst::Splash(Base_FindTarget& finder, Component* taker, const Damager& damager, StunData stun) {
    GameObject* first = nullptr;
    for (GameObject* victim : finder.FindTargets()) {
        if (!first)
            first = victim;
        if (IDamageable* damageable = victim->GetComponent<IDamageable>())
            damageable->TakeDamage(taker, damager);
        // The stun is tested apart from the damage, so a victim without IDamageable can still be
        // stunned.
        if (stun.enabled)
            if (IStun* s = victim->GetComponent<IStun>())
                s->Stun(stun.time);
    }
    return first;
}

void ShotBurst::HideAndSwitchOff(GameObject* shot, std::string_view efxSource) {
    // Read before the move: a shot at z 1 leaves its effect at 0.9 and goes to -999 itself.
    Vector3 at = shot->transform().position();
    if (!efxSource.empty())
        ProjectileSources::Spawn(efxSource, {at.x, at.y, at.z - 0.1f});
    shot->transform().SetPosition({at.x, at.y, at.z - 1000});
    Extensions::SetOff(shot, 2);
}

} // namespace lw

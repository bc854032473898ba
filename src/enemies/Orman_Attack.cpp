#include "enemies/Orman_Attack.h"

#include "battle/state/IBattleServices.h"
#include "enemies/EnemyAreaBlow.h"
#include "enemies/Orman_FindTarget.h"
#include "platform/GameObject.h"

#include <algorithm>

namespace lw {

void Orman_Attack::Awake() {
    Enemy_MeleeAttack::Awake();
    findTarget = Handle<Orman_FindTarget>(gameObject()->GetComponent<Orman_FindTarget>());
}

bool Orman_Attack::Lands(const TrackEntry& entry, const SkeletonEvent& e) const {
    return e.name == eventAttack &&
           std::find(stateAttacks.begin(), stateAttacks.end(), entry.animationName()) != stateAttacks.end();
}

void Orman_Attack::Hit() {
    if (Orman_FindTarget* finder = findTarget.Get())
        EnemyAreaBlow::Strike(*finder, this, damager(), m_targets);
    if (!sound.empty())
        BattleServices().PlaySound(sound);
}

} // namespace lw

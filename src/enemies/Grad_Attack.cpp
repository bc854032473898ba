#include "enemies/Grad_Attack.h"

#include "enemies/EnemyAreaBlow.h"
#include "enemies/Grad_FindTarget.h"
#include "platform/GameObject.h"

namespace lw {

void Grad_Attack::Awake() {
    Enemy_MeleeAttack::Awake();
    findTarget = Handle<Grad_FindTarget>(gameObject()->GetComponent<Grad_FindTarget>());
}

bool Grad_Attack::Lands(const TrackEntry&, const SkeletonEvent& e) const {
    return e.name == eventAttack;
}

void Grad_Attack::Hit() {
    if (Grad_FindTarget* finder = findTarget.Get())
        EnemyAreaBlow::Strike(*finder, this, damager(), m_targets);
    PlayBlowSound();
}

} // namespace lw

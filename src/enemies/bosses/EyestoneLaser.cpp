#include "enemies/bosses/EyestoneLaser.h"

#include "battle/state/IBattleServices.h"
#include "enemies/bosses/EyestoneFinders.h"
#include "platform/GameObject.h"
#include "platform/anim/TrackEntry.h"
#include "towers/projectiles/LaserShoot.h"
#include "towers/projectiles/ProjectileSources.h"

#include <algorithm>

namespace lw {

void EyestoneLaser::Awake() {
    EyestoneElement::Awake();
    if (!findTarget)
        findTarget = Handle<EyestoneLaser_FindTarget>(gameObject()->GetComponent<EyestoneLaser_FindTarget>());
    m_targets.reserve(Base_FindTarget::kReservedFound);
}

Routine EyestoneLaser::Action() {
    return IEPlay(animate, stateAttack, 1);
}

void EyestoneLaser::OnEvent(TrackEntry& entry, const SkeletonEvent&) {
    EyestoneLaser_FindTarget* finder = findTarget.Get();
    if (stateAttack.empty() || entry.animationName() != stateAttack || !finder)
        return;
    finder->FindTargets(m_targets);
    const GameObject* muzzle = posAttack.Get();
    const Vector3 at = muzzle ? muzzle->transform().position() : transform().position();
    const size_t count = std::min(m_targets.size(), size_t(std::max(max, 0)));
    for (size_t i = 0; i < count; ++i) {
        GameObject* shot = ProjectileSources::Spawn(laserSource, at);
        LaserShoot* bolt = shot ? shot->GetComponent<LaserShoot>() : nullptr;
        if (!bolt)
            continue;
        bolt->damager = Damager(damage);
        bolt->layerOpponent = finder->LayerOpponent();
        bolt->Fire(m_targets[i]->transform().position());
    }
    BattleServices().PlaySound("eyestone_laser");
}

} // namespace lw

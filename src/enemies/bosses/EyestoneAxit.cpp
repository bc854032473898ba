#include "enemies/bosses/EyestoneAxit.h"

#include "enemies/bosses/Eyestone.h"
#include "enemies/bosses/EyestoneFinders.h"
#include "platform/GameObject.h"
#include "platform/anim/TrackEntry.h"
#include "towers/projectiles/AxitBall.h"
#include "towers/projectiles/ProjectileSources.h"

#include <algorithm>

namespace lw {

void EyestoneAxit::Awake() {
    EyestoneElement::Awake();
    if (!findTarget)
        findTarget = Handle<EyestoneAxit_FindTarget>(gameObject()->GetComponent<EyestoneAxit_FindTarget>());
    if (!eyestone)
        eyestone = Handle<Eyestone>(gameObject()->GetComponentInParent<Eyestone>(true));
    m_targets.reserve(Base_FindTarget::kReservedFound);
}

Routine EyestoneAxit::Action() {
    return IEPlay(animate, stateAttack, 1);
}

void EyestoneAxit::OnEvent(TrackEntry& entry, const SkeletonEvent&) {
    EyestoneAxit_FindTarget* finder = findTarget.Get();
    if (stateAttack.empty() || entry.animationName() != stateAttack || !finder)
        return;
    finder->FindTargets(m_targets);
    const GameObject* muzzle = posAttack.Get();
    const Vector3 at = muzzle ? muzzle->transform().position() : transform().position();
    const size_t count = std::min(m_targets.size(), size_t(std::max(max, 0)));
    for (size_t i = 0; i < count; ++i) {
        GameObject* shot = ProjectileSources::Spawn(axitBallSource, at);
        AxitBall* ball = shot ? shot->GetComponent<AxitBall>() : nullptr;
        if (!ball)
            continue;
        ball->layerOpponent = finder->LayerOpponent();
        ball->damager = Damager(damage);
        ball->timeAxit = timeAxit;
        ball->Fire(m_targets[i]->transform().position());
    }
}

Routine EyestoneAxit::IEDie() {
    co_await EyestoneElement::IEDie();
    if (Eyestone* body = eyestone.Get())
        body->MoveDown();
}

} // namespace lw

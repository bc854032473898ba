/*
 * Turns the events of the attack clip into volleys of acid balls. Action only plays the clip;
 * OnEvent, reached while it runs, does the firing, and the finder supplies both targets and
 * opponent layer.
 */
#include "enemies/bosses/EyestoneAxit.h"

#include "enemies/bosses/Eyestone.h"
#include "enemies/bosses/EyestoneFinders.h"
#include "platform/GameObject.h"
#include "platform/anim/TrackEntry.h"
#include "towers/projectiles/AxitBall.h"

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
    // Read once per volley, so all its balls share one layer.
    const uint32_t layer = finder->LayerOpponent();
    FireVolley<AxitBall>(*finder, m_targets, axitBallSource, posAttack, max, [this, layer](AxitBall& ball, Vector3 at) {
        ball.layerOpponent = layer;
        ball.damager = Damager(damage);
        // Every field is set before Fire launches the ball.
        ball.timeAxit = timeAxit;
        ball.Fire(at);
    });
}

Routine EyestoneAxit::IEDie() {
    // Waiting for the base routine makes the body sink only after the part's own death has
    // finished.
    co_await EyestoneElement::IEDie();
    if (Eyestone* body = eyestone.Get())
        body->MoveDown();
}

} // namespace lw

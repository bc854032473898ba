/*
 * Rolls a ball along a road and hurts what it meets on the way. RoadRoll places and times the
 * ball, the mover reports each next point to OnStep, and contacts do the damage. A failed launch,
 * the timer and an obstacle share one ending, DestroyBall.
 */
#include "towers/projectiles/SnowBall.h"

#include "platform/Collider2D.h"
#include "platform/GameObject.h"
#include "platform/nav/NavMeshObstacle.h"
#include "towers/projectiles/RoadRoll.h"
#include "towers/projectiles/ShotHit.h"

namespace lw {

void SnowBall::Awake() {
    if (!pathMovement)
        pathMovement = Handle<PathMovement>(gameObject()->GetComponent<PathMovement>());
}

void SnowBall::Start() {
    // The flag keeps OnStep from being added twice should Start run again.
    if (PathMovement* mover = pathMovement.Get(); mover && !m_subscribed) {
        mover->onNext.Add<&SnowBall::OnStep>(this);
        m_subscribed = true;
    }
}

void SnowBall::SetTarget(GameObject* target, uint32_t layer, float life, const Damager& hit) {
    // Stored before the launch, which starts the timed break from timeLife.
    layerTarget = layer;
    timeLife = life;
    damager = hit;
    SetTarget(target);
}

void SnowBall::SetTarget(GameObject* target) {
    RoadRoll::Launch<&SnowBall::DestroyBall, &SnowBall::DestroyBall>(*this, target, kAhead, m_timer);
}

void SnowBall::OnStep(Vector3 next) {
    RoadRoll::Face(transform(), next);
}

void SnowBall::OnTriggerEnter2D(Collider2D* other) {
    GameObject* o = other ? other->gameObject() : nullptr;
    // A ball already switched off ignores contacts, so a late one neither hurts nor bursts it
    // again.
    if (!o || !gameObject()->activeSelf())
        return;
    if (o->layerMask() & layerTarget)
        ShotHit::Damage(o, this, damager);
    if (o->GetComponent<NavMeshObstacle>())
        DestroyBall();
}

void SnowBall::DestroyBall() {
    // An obstacle can end the ball early; a timer left pending could then break it a second time.
    if (m_timer)
        CancelInvoke(m_timer);
    m_timer = 0;
    Vector3 at = transform().position();
    at.z += 1;
    ShotHit::Burst(explosive, at);
    if (PathMovement* mover = pathMovement.Get())
        mover->Stop();
    gameObject()->SetActive(false);
}

} // namespace lw

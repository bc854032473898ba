#include "towers/projectiles/SnowBall.h"

#include "platform/Collider2D.h"
#include "platform/GameObject.h"
#include "platform/nav/NavMeshObstacle.h"
#include "shell/Extensions.h"
#include "towers/projectiles/ShotHit.h"

namespace lw {

void SnowBall::Awake() {
    if (!pathMovement)
        pathMovement = Handle<PathMovement>(gameObject()->GetComponent<PathMovement>());
}

void SnowBall::Start() {
    if (PathMovement* mover = pathMovement.Get(); mover && !m_subscribed) {
        mover->onNext.Add<&SnowBall::OnStep>(this);
        m_subscribed = true;
    }
}

void SnowBall::SetTarget(GameObject* target) {
    PathMovement* road = target ? target->GetComponent<PathMovement>() : nullptr;
    PathMovement* mover = pathMovement.Get();
    if (!road || !mover) {
        DestroyBall();
        return;
    }
    // Beyond the road's end the mover has arrived as it starts: the ball
    // stands on the end.
    const float start = road->currentDistance + kAhead;
    transform().SetPosition(Extensions::GetPositionAtDistance(road->points, start));
    Handle<SnowBall> self(this);
    mover->Speed = [self] { return self ? -self.Get()->speed : 0.0f; };
    mover->Stop();
    mover->SetPath(road->points, start, {});
    if (m_timer)
        CancelInvoke(m_timer);
    m_timer = Invoke(
        [self] {
            if (SnowBall* ball = self.Get())
                ball->DestroyBall();
        },
        timeLife);
}

void SnowBall::OnStep(Vector3 next) {
    Vector3 e = transform().eulerAngles();
    e.y = next.x > transform().position().x ? 0 : 180;
    transform().SetEulerAngles(e);
}

void SnowBall::OnTriggerEnter2D(Collider2D* other) {
    GameObject* o = other ? other->gameObject() : nullptr;
    if (!o || !gameObject()->activeSelf())
        return;
    if (o->layerMask() & layerTarget)
        ShotHit::Damage(o, this, damager);
    if (o->GetComponent<NavMeshObstacle>())
        DestroyBall();
}

void SnowBall::DestroyBall() {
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

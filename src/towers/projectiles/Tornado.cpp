#include "towers/projectiles/Tornado.h"

#include "battle/core/ITakeAway.h"
#include "battle/map/PathMovement.h"
#include "platform/Collider2D.h"
#include "platform/GameObject.h"
#include "towers/projectiles/ProjectileSources.h"

namespace lw {
namespace {

// The point of a polyline at `distance` from its start, clamped to its ends.
Vector3 TornadoPointAt(const std::vector<Vector3>& points, float distance) {
    if (points.empty())
        return {};
    float left = distance;
    for (size_t i = 1; i < points.size(); ++i) {
        float length = Vector3::Distance(points[i - 1], points[i]);
        if (left <= length && length > 0)
            return points[i - 1] + (points[i] - points[i - 1]) * (left / length);
        left -= length;
    }
    return points.back();
}

} // namespace

void Tornado::Awake() {
    if (!pathMovement)
        pathMovement = Handle<PathMovement>(gameObject()->GetComponent<PathMovement>());
}

void Tornado::Start() {
    if (PathMovement* mover = pathMovement.Get(); mover && !m_subscribed) {
        mover->onNext.Add<&Tornado::OnStep>(this);
        m_subscribed = true;
    }
}

void Tornado::SetTarget(GameObject* target) {
    activate = true;
    PathMovement* road = target ? target->GetComponent<PathMovement>() : nullptr;
    PathMovement* mover = pathMovement.Get();
    if (!road || !mover) {
        DestroyBall();
        return;
    }
    const float start = road->currentDistance + kAhead;
    transform().SetPosition(TornadoPointAt(road->points, start));
    Handle<Tornado> self(this);
    mover->Speed = [self] { return self ? -self.Get()->speed : 0.0f; };
    mover->Stop();
    mover->SetPath(road->points, start, {});
    if (m_timer)
        CancelInvoke(m_timer);
    m_timer = Invoke(
        [self] {
            if (Tornado* t = self.Get())
                t->End();
        },
        timeLife);
}

void Tornado::OnStep(Vector3 next) {
    Vector3 e = transform().eulerAngles();
    e.y = next.x > transform().position().x ? 0 : 180;
    transform().SetEulerAngles(e);
}

void Tornado::OnTriggerEnter2D(Collider2D* other) {
    GameObject* o = other ? other->gameObject() : nullptr;
    if (!activate || !o || !(o->layerMask() & layerTarget))
        return;
    PathMovement* mover = pathMovement.Get();
    if (ITakeAway* away = o->GetComponent<ITakeAway>())
        away->TakeAway(0.5f * (mover ? mover->currentSpeed : 0), 1);
}

void Tornado::End() {
    activate = false;
    Handle<Tornado> self(this);
    m_timer = Invoke(
        [self] {
            if (Tornado* t = self.Get())
                t->DestroyBall();
        },
        kFadeTime);
}

void Tornado::DestroyBall() {
    activate = false;
    m_timer = 0;
    if (PathMovement* mover = pathMovement.Get())
        mover->Stop();
    Vector3 at = transform().position();
    gameObject()->SetActive(false);
    ProjectileSources::Spawn(tornadoFadeOut, at);
}

} // namespace lw

/*
 * Decides for each move whether the hero walks or flies, and turns a finished flight back into an
 * ordinary move. SetPoint measures the way, Fly stores the point, callback and speed factor and
 * starts the arc, and Land hands them to the ally's SetPoint. The fly flag ties this together:
 * while it is set, the hero counts as moving and new destinations are dropped.
 */
#include "allies/heroes/bloon/Bloon_Motor.h"

#include "battle/core/Body.h"
#include "platform/GameObject.h"
#include "platform/nav/NavMesh.h"
#include "shell/BaseAnimate.h"
#include "shell/ParabolMove.h"

namespace lw {

void Bloon_Motor::Awake() {
    Hero_Motor::Awake();
    animate = Handle<BaseAnimate>(gameObject()->GetComponentInChildren<BaseAnimate>(true));
    parabolMove = Handle<ParabolMove>(gameObject()->GetComponent<ParabolMove>());
}

bool Bloon_Motor::isMoving() {
    return fly || Hero_Motor::isMoving();
}

void Bloon_Motor::SetDestination(Vector3 point, MoveCallback callback, float multiply) {
    if (fly)
        return;
    Hero_Motor::SetDestination(point, std::move(callback), multiply);
}

Vector3 Bloon_Motor::SetPoint(Vector3 point, MoveCallback callback, float multiply) {
    auto [length, end] = GetDistance(point);
    if (Body* b = body.Get())
        b->RotateTo(point);
    // A path of exactly 4 is walked and one of 4.1 is flown. The value -1 marks a missing path and
    // needs its own test, as it would never pass the length comparison.
    if (length > kFlyDistance || length == -1.0f) {
        // Only the walk stops: a move order under way keeps its report and
        // its bookkeeping for the landing.
        Stop();
        Fly(point, std::move(callback), multiply);
        return end;
    }
    Ally_Motor::SetPoint(point, std::move(callback), multiply);
    return end;
}

void Bloon_Motor::Fly(Vector3 point, MoveCallback callback, float multiply) {
    ParabolMove* arc = parabolMove.Get();
    if (!NavMesh::IsWalkable(point.XY())) {
        Vector2 edge = NavMesh::NearestEdgePoint(point.XY());
        // Depth follows y, so an edge point (3, 2) becomes (3, 2, 2).
        point = {edge.x, edge.y, edge.y};
    }
    point.z = point.y;
    if (!arc) {
        // Without an arc mover there is no flight: walk as far as the way goes.
        Ally_Motor::SetPoint(point, std::move(callback), multiply);
        return;
    }
    // The landing data is stored before the arc starts, because Land reads it from these members.
    m_flyPoint = point;
    m_flyCallback = std::move(callback);
    m_flyMultiply = multiply;
    fly = true;
    if (BaseAnimate* a = animate.Get())
        if (!stateFly.empty())
            a->SetAnimation(stateFly, 1, true);
    // The landing callback holds a raw this, which is why OnDestroyObject clears the arc's isMove.
    arc->SetDestination(point, {}, [this] { Land(); });
}

void Bloon_Motor::Land() {
    if (BaseAnimate* a = animate.Get())
        a->ClearTrack(1);
    fly = false;
    // The callback is moved out and the member emptied before the move goes on, so a callback that
    // starts another flight can store its own.
    MoveCallback callback = std::move(m_flyCallback);
    m_flyCallback = nullptr;
    // The ally's version is called by name; going through this class's SetPoint would measure the
    // way again and could take off once more.
    Ally_Motor::SetPoint(m_flyPoint, std::move(callback), m_flyMultiply);
}

void Bloon_Motor::OnDestroyObject() {
    Ally_Motor::StopMove();
    if (ParabolMove* arc = parabolMove.Get())
        arc->isMove = false;
    m_flyCallback = nullptr;
    fly = false;
}

} // namespace lw

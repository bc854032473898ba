/*
 * Decides for each move order whether to walk or teleport, and runs the teleport as a coroutine.
 * SetPoint measures the way and either passes the order to Ally_Motor or starts IETeleport, which
 * ends by giving Ally_Motor the landing point together with the caller's callback. `tele` makes
 * isMoving true while no walk is running, so each path that ends a teleport has to clear it.
 */
#include "allies/heroes/spiderman/Spiderman_Motor.h"

#include "battle/core/Body.h"
#include "platform/GameObject.h"
#include "platform/anim/TrackEntry.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshAgent.h"
#include "shell/BaseAnimate.h"
#include "shell/Extensions.h"

namespace lw {

void Spiderman_Motor::Awake() {
    Hero_Motor::Awake();
    animate = Handle<BaseAnimate>(gameObject()->GetComponentInChildren<BaseAnimate>(true));
}

bool Spiderman_Motor::isMoving() {
    return Hero_Motor::isMoving() || tele;
}

Vector3 Spiderman_Motor::SetPoint(Vector3 point, MoveCallback callback, float multiply) {
    if (!Alive())
        return Ally_Motor::SetPoint(point, std::move(callback), multiply);
    auto [length, end] = GetDistance(point);
    if (Body* b = body.Get())
        b->RotateTo(point);
    // A new order overrides a teleport in progress. The stopped coroutine can no longer clear
    // `tele`, so it is cleared here.
    if (tele && IsRunning(m_teleport)) {
        StopCoroutine(m_teleport);
        tele = false;
    }
    // A negative length means no way was found. With the limit at 4, a length of 4 walks, while
    // 4.5 and -1 both teleport.
    if (length >= 0 && length <= teleportAbove())
        return Ally_Motor::SetPoint(point, std::move(callback), multiply);
    Stop();
    m_teleport = StartCoroutine(IETeleport(point, std::move(callback), multiply));
    return length < 0 ? transform().position() : end;
}

void Spiderman_Motor::ShowBar(bool show) {
    if (GameObject* o = bloodObj.Get())
        o->SetActive(show);
}

Routine Spiderman_Motor::IETeleport(Vector3 point, MoveCallback callback, float multiply) {
    ShowBar(false);
    tele = true;
    BaseAnimate* a = animate.Get();
    TrackEntry* out = a && !stateFadeOut.empty() ? a->SetAnimation(stateFadeOut, 1, false) : nullptr;
    co_await WaitForSeconds{out ? out->animationDuration() : 0.0f};
    Vector2 to = point.XY();
    if (!NavMesh::IsWalkable(to))
        to = NavMesh::NearestEdgePoint(to);
    const Vector3 landing = Extensions::ToPos2D(to.x, to.y);
    // The agent is moved along with the transform, so that both agree on where the hero stands.
    if (NavMeshAgent* nav = agent.Get())
        nav->Warp(to);
    transform().SetPosition(landing);
    a = animate.Get();
    float fadeIn = 0;
    if (a && !stateFadeIn.empty())
        if (TrackEntry* in = a->SetAnimation(stateFadeIn, 1, false)) {
            in->mixDuration = 0;
            fadeIn = in->animationDuration();
            a->AddEmptyAnimation(1, fadeIn);
        }
    co_await WaitForSeconds{fadeIn};
    ShowBar(true);
    tele = false;
    // Naming Ally_Motor bypasses the override above, so the landing cannot start another teleport.
    Ally_Motor::SetPoint(landing, std::move(callback), multiply);
}

void Spiderman_Motor::OnDestroyObject() {
    Hero_Motor::OnDestroyObject();
    if (IsRunning(m_teleport))
        StopCoroutine(m_teleport);
    // A despawn in mid-teleport would otherwise leave the bar hidden and isMoving true at the next
    // spawn.
    ShowBar(true);
    tele = false;
}

} // namespace lw

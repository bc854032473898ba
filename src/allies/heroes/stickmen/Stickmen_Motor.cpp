#include "allies/heroes/stickmen/Stickmen_Motor.h"

#include "allies/heroes/Hero_Data.h"
#include "allies/heroes/stickmen/Stickmen_Shadow.h"
#include "battle/core/Body.h"
#include "platform/GameObject.h"
#include "platform/anim/TrackEntry.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshAgent.h"
#include "shell/BaseAnimate.h"
#include "shell/Extensions.h"

namespace lw {

void Stickmen_Motor::Awake() {
    Hero_Motor::Awake();
    shadow = Handle<Stickmen_Shadow>(gameObject()->GetComponent<Stickmen_Shadow>());
    animate = Handle<BaseAnimate>(gameObject()->GetComponentInChildren<BaseAnimate>(true));
}

bool Stickmen_Motor::isMoving() {
    return Hero_Motor::isMoving() || tele;
}

void Stickmen_Motor::SetDestination(Vector3 point, MoveCallback callback, float multiply) {
    Hero_Motor::SetDestination(point, std::move(callback), multiply);
    const Hero_Data* d = hero_Data.Get();
    if (Alive() && d && d->IsUnlockedIntrinsic(3))
        if (Stickmen_Shadow* s = shadow.Get())
            s->CallShadow();
}

Vector3 Stickmen_Motor::SetPoint(Vector3 point, MoveCallback callback, float multiply) {
    if (!Alive())
        return Ally_Motor::SetPoint(point, std::move(callback), multiply);
    auto [length, end] = GetDistance(point);
    if (Body* b = body.Get())
        b->RotateTo(point);
    if (tele && IsRunning(m_teleport)) {
        StopCoroutine(m_teleport);
        tele = false;
    }
    if (length >= 0 && length <= kTeleport)
        return Ally_Motor::SetPoint(point, std::move(callback), multiply);
    Stop();
    m_teleport = StartCoroutine(IETeleport(point, std::move(callback), multiply));
    return length < 0 ? transform().position() : end;
}

void Stickmen_Motor::ShowBar(bool show) {
    if (GameObject* o = bloodObj.Get())
        o->SetActive(show);
}

Routine Stickmen_Motor::IETeleport(Vector3 point, MoveCallback callback, float multiply) {
    ShowBar(false);
    tele = true;
    BaseAnimate* a = animate.Get();
    TrackEntry* out = a && !stateFadeOut.empty() ? a->SetAnimation(stateFadeOut, 1, false) : nullptr;
    co_await WaitForSeconds{out ? out->animationDuration() : 0.0f};
    Vector2 to = point.XY();
    if (!NavMesh::IsWalkable(to))
        to = NavMesh::NearestEdgePoint(to);
    const Vector3 landing = Extensions::ToPos2D(to.x, to.y);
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
    Ally_Motor::SetPoint(landing, std::move(callback), multiply);
}

void Stickmen_Motor::OnDestroyObject() {
    Hero_Motor::OnDestroyObject();
    if (IsRunning(m_teleport))
        StopCoroutine(m_teleport);
    ShowBar(true);
    tele = false;
}

} // namespace lw

/*
 * Performs each relocation as one coroutine. MoveBeside and MoveToRoot only store what the goal
 * depends on, then Order starts IEMove, which reads those members after the unit has been away.
 * isMoving covers the routine from hiding to rising and drives both IsVisible and the attack's
 * canAttack.
 */
#include "enemies/Vermando2_Motor.h"

#include "battle/core/Base_Healthy.h"
#include "enemies/Vermando2_Attack.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/nav/NavMeshArea.h"
#include "shell/BaseAnimate.h"

namespace lw {

void Vermando2_Motor::Awake() {
    Base_Motor::Awake();
    animate = Handle<BaseAnimate>(gameObject()->GetComponentInChildren<BaseAnimate>(true));
    attack = Handle<Vermando2_Attack>(gameObject()->GetComponent<Vermando2_Attack>());
}

bool Vermando2_Motor::CanMove() const {
    const Base_Healthy* h = base_Healthy.Get();
    return !h || h->IsLife();
}

void Vermando2_Motor::MoveBeside(GameObject* target, float range) {
    m_target = ObjectHandle(target);
    // Kept as a fallback for a target that is gone by the time the goal is read; with no target at
    // all the unit's own position stands in.
    m_targetAt = target ? target->transform().position().XY() : transform().position().XY();
    m_range = range;
    m_toRoot = false;
    Order();
}

void Vermando2_Motor::MoveToRoot(Vector3 root) {
    m_target = {};
    m_root = root;
    m_toRoot = true;
    Order();
}

void Vermando2_Motor::Order() {
    // Two routines at once would both set the position and isMoving, and the older one could still
    // report a rise for a replaced order.
    if (m_move)
        StopCoroutine(m_move);
    m_move = StartCoroutine(IEMove());
}

Vector2 Vermando2_Motor::GoalBeside(Vector2 from, Vector2 target, float range) {
    // From x = -100 with a target at x = 5 and range 2 the goal is x = 3; from x = 9 it is 7.
    // Equal x takes the right side.
    return {target.x > from.x ? target.x - range : target.x + range, target.y};
}

Vector3 Vermando2_Motor::RisePoint(Vector2 goal) {
    NavMeshArea* area = NavMeshArea::Current();
    const Vector2 p = area ? area->map().NearestEdgePoint(goal) : goal;
    return {p.x, p.y, p.y};
}

float Vermando2_Motor::PlayOnce(const std::string& state) {
    BaseAnimate* a = animate.Get();
    TrackEntry* entry = a && !state.empty() ? a->SetAnimation(state, 1, false) : nullptr;
    // Without an animator, a state name or a track entry the length is 0, so the move goes on
    // without that animation.
    const float length = entry ? entry->animationDuration() : 0;
    if (entry)
        a->AddEmptyAnimation(1, length);
    return length;
}

Routine Vermando2_Motor::IEMove() {
    isMoving = true;
    if (GameObject* g = group.Get())
        g->SetActive(false);
    co_await WaitForSeconds{PlayOnce(stateHide)};
    transform().SetPosition(kAway);
    co_await WaitForSeconds{Random::Game().Range(kAwayMin, kAwayMax)};
    // Read again after the wait, since the target may have walked on for several seconds since the
    // order.
    if (const GameObject* t = m_target.Get())
        m_targetAt = t->transform().position().XY();
    const Vector2 goal = m_toRoot ? m_root.XY() : GoalBeside(kAway.XY(), m_targetAt, m_range);
    // With no walkable area the root is used whole and keeps its own z, which RisePoint would
    // replace by y.
    transform().SetPosition(m_toRoot && !NavMeshArea::Current() ? m_root : RisePoint(goal));
    co_await WaitForSeconds{PlayOnce(stateApear)};
    isMoving = false;
    if (GameObject* g = group.Get())
        g->SetActive(true);
    if (!m_toRoot)
        if (Vermando2_Attack* a = attack.Get())
            a->OnRisen();
}

void Vermando2_Motor::OnDestroyObject() {
    // A unit that despawns in the middle of a move would otherwise keep the flag, and with it stay
    // hidden and unable to attack.
    isMoving = false;
    if (BaseAnimate* a = animate.Get())
        a->ClearTrack(1);
}

} // namespace lw

/*
 * Sends an ally to a point in two layers: SetDestination, the move order, wraps SetPoint, the
 * plain walk. SetPoint hands the walk to the NavMeshAgent, or else to the PointerMove, and the
 * mover's report comes back through OnPointArrived and, for an order, on to OnOrderArrived. The
 * layers keep separate callbacks, m_pointCallback and m_orderCallback, while forceMoving marks a
 * running order. Awake must have fetched the handles before a move, because without a mover
 * SetPoint reports failure.
 */
#include "battle/fighters/Ally_Motor.h"

#include "battle/core/Base_Healthy.h"
#include "battle/core/Body.h"
#include "battle/fighters/Ally_Attack.h"
#include "battle/state/IBattleServices.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshAgent.h"
#include "shell/Extensions.h"
#include "shell/PointerMove.h"

namespace lw {

void Ally_Motor::Awake() {
    Base_Motor::Awake();
    agent = Handle<NavMeshAgent>(gameObject()->GetComponent<NavMeshAgent>());
    body = Handle<Body>(gameObject()->GetComponent<Body>());
    pointerMove = Handle<PointerMove>(gameObject()->GetComponent<PointerMove>());
    ally_Attack = Handle<Ally_Attack>(gameObject()->GetComponent<Ally_Attack>());
    // Path queries share this buffer, so each GetDistance overwrites the corners of the one
    // before.
    m_corners.reserve(16);
    // Read every frame, so slows, stuns and skills act during a move.
    if (NavMeshAgent* a = agent.Get())
        a->speedFunction = [this] { return speedMultiply() * m_multiply; };
    if (PointerMove* p = pointerMove.Get())
        p->speedMultiply = [this] { return speedMultiply() * m_multiply; };
}

void Ally_Motor::Start() {
    Base_Motor::Start();
    if (NavMeshAgent* a = agent.Get()) {
        a->onNextPoint = [this](Vector2 p) {
            if (Body* b = body.Get())
                b->RotateTo({p.x, p.y, p.y});
        };
        // Fires for approaches and returns too; the forceMoving test lets just move orders through
        // to the onMoveTo listeners.
        a->onStartNavigating = [this] {
            if (!forceMoving)
                return;
            if (NavMeshAgent* nav = agent.Get()) {
                Vector2 next = nav->steeringTarget();
                onMoveTo.Invoke({next.x, next.y, 0});
            }
        };
    }
    if (PointerMove* p = pointerMove.Get())
        p->OnMoveNext = [this](Vector2 next) {
            if (Body* b = body.Get())
                b->RotateTo({next.x, next.y, next.y});
        };
}

bool Ally_Motor::Alive() const {
    const Base_Healthy* h = base_Healthy.Get();
    return !h || h->currentHp() > 0;
}

float Ally_Motor::GetCurrentSpeed() {
    if (NavMeshAgent* a = agent.Get())
        return a->currentSpeed();
    if (PointerMove* p = pointerMove.Get())
        return p->currentSpeed();
    return 0;
}

// The flag keeps an order counted as moving while its speed is 0, for instance during a stun.
bool Ally_Motor::isMoving() {
    return forceMoving || GetCurrentSpeed() > 0;
}

bool Ally_Motor::CanMove() {
    return Alive();
}

void Ally_Motor::SetDestination(Vector3 point, MoveCallback callback, float multiply) {
    onMove.InvokeAndClear();
    if (!Alive())
        return;
    forceMoving = true;
    if (Ally_Attack* attack = ally_Attack.Get())
        attack->ResetTarget();
    // Stored before SetPoint, which reports at once when the unit already stands there or has no
    // mover; OnOrderArrived then runs inside that call and needs the callback in place.
    m_orderCallback = std::move(callback);
    Vector3 first = SetPoint(
        point, [this](bool ok) { OnOrderArrived(ok); }, multiply);
    onMoveTo.Invoke(first);
    if (!voices.empty() && Random::Cosmetic().Range(0, 100) < 50)
        PlayVoice(voices);
}

void Ally_Motor::OnOrderArrived(bool ok) {
    Vector3 here = Extensions::ToPos2D(transform().position());
    // After a failed walk too, the stand point moves to where the unit ended up. This comes before
    // the callback, which can then read the new one.
    if (Ally_Attack* attack = ally_Attack.Get())
        attack->posStand = here;
    MoveCallback callback = std::move(m_orderCallback);
    m_orderCallback = nullptr;
    if (callback)
        callback(ok);
    onMoveTo.Invoke(here);
    forceMoving = false;
}

void Ally_Motor::PlayVoice(const std::vector<std::string>& keys) {
    if (keys.empty())
        return;
    BattleServices().PlaySound(keys[size_t(Random::Cosmetic().Range(0, int(keys.size())))]);
}

Vector3 Ally_Motor::SetPoint(Vector3 point, MoveCallback callback, float multiply) {
    Vector3 here = transform().position();
    if (!Alive()) {
        if (callback)
            callback(false);
        return here;
    }
    Vector3 q = Extensions::ToPos2D(point);
    if ((q - here).SqrMagnitude() < 1e-10f) {
        if (callback)
            callback(true);
        return q;
    }
    m_multiply = multiply;
    if (NavMeshAgent* a = agent.Get()) {
        // Set before the mover starts, in case it reports during the call; an earlier walk's
        // callback is dropped here uncalled.
        m_pointCallback = std::move(callback);
        a->SetDestination(q.XY(), [this](bool ok) { OnPointArrived(ok); });
        Vector2 first = a->steeringTarget();
        return {first.x, first.y, 0};
    }
    if (PointerMove* p = pointerMove.Get()) {
        m_pointCallback = std::move(callback);
        p->SetPoint(q, [this] { OnPointArrived(true); });
        return q;
    }
    // Without a mover the unit cannot get anywhere else: say so at once, so
    // that an approach never waits for a report that cannot come.
    if (callback)
        callback(false);
    return here;
}

void Ally_Motor::OnPointArrived(bool ok) {
    // Moved out and cleared first, so the callback may start another SetPoint without its newly
    // stored callback being wiped afterwards.
    MoveCallback callback = std::move(m_pointCallback);
    m_pointCallback = nullptr;
    if (callback)
        callback(ok);
}

std::pair<float, Vector3> Ally_Motor::GetDistance(Vector3 point) {
    Vector3 here = transform().position();
    Vector2 to = point.XY();
    if (!NavMesh::IsWalkable(to))
        to = NavMesh::NearestEdgePoint(to);
    if (!NavMesh::CalculatePath(here.XY(), to, m_corners) || m_corners.empty())
        return {-1.0f, here};
    // Corners (0,0), (3,0), (3,4) give 3 + 4 = 7; a lone corner gives 0, which is why failure is
    // marked by -1.
    float length = 0;
    for (size_t i = 1; i < m_corners.size(); ++i)
        length += Vector2::Distance(m_corners[i - 1], m_corners[i]);
    Vector2 end = m_corners.back();
    return {length, {end.x, end.y, 0}};
}

bool Ally_Motor::CanMoveTo(Vector3 point) {
    if (!agent.Get())
        return true;
    return GetDistance(point).first != -1.0f;
}

// Ends the walk without a report; forceMoving and the order's callback stay, so cutting a move
// order short takes StopMove.
void Ally_Motor::Stop() {
    if (NavMeshAgent* a = agent.Get())
        a->Stop();
    if (PointerMove* p = pointerMove.Get())
        p->Stop();
    m_pointCallback = nullptr;
}

void Ally_Motor::StopMove() {
    Stop();
    m_orderCallback = nullptr;
    forceMoving = false;
}

} // namespace lw

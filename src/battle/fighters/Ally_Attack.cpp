/*
 * Turns a found target into a walk and then an attack. DiscoveredTarget picks a stand point with
 * AttackPoint and sends the motor there; the motor's callback, OnMoveSuccess, attacks on arrival
 * if the target still holds. Update watches the target during the walk and ends the approach early
 * when it is lost. Setting the target also moves the melee hold from the old enemy to the new one.
 */
#include "battle/fighters/Ally_Attack.h"

#include "battle/core/Body.h"
#include "battle/core/IEnemyWaiting.h"
#include "battle/core/IHealthy.h"
#include "battle/core/ObjectInit.h"
#include "battle/fighters/Ally_AutoHeal.h"
#include "battle/fighters/Ally_Motor.h"
#include "platform/GameObject.h"

#include <algorithm>

namespace lw {
namespace {

// A target that died or left play since the approach began.
bool Gone(GameObject* target, uint32_t life) {
    if (!target || !target->activeInHierarchy())
        return true;
    if (const IHealthy* h = target->GetComponent<IHealthy>())
        if (!h->IsLife())
            return true;
    if (const ObjectInit* init = target->GetComponent<ObjectInit>())
        if (!init->activate || init->life() != life)
            return true;
    return false;
}

uint32_t LifeOf(GameObject* target) {
    const ObjectInit* init = target ? target->GetComponent<ObjectInit>() : nullptr;
    return init ? init->life() : 0;
}

} // namespace

void Ally_Attack::Awake() {
    Character_Attack::Awake();
    ally_Motor = Handle<Ally_Motor>(gameObject()->GetComponent<Ally_Motor>());
    body = Handle<Body>(gameObject()->GetComponent<Body>());
    ally_AutoHeal = Handle<Ally_AutoHeal>(gameObject()->GetComponent<Ally_AutoHeal>());
}

void Ally_Attack::Start() {
    Character_Attack::Start();
    posStand = transform().position();
}

void Ally_Attack::Init() {
    m_moveToAttack = false;
    Character_Attack::Init();
    posStand = transform().position();
}

void Ally_Attack::OnDestroyObject() {
    // Cleared first, so a motor callback that comes after the despawn finds no approach to finish.
    m_moveToAttack = false;
    ResetTarget();
}

bool Ally_Attack::canAttack() const {
    if (!Character_Attack::canAttack())
        return false;
    const Ally_Motor* motor = ally_Motor.Get();
    return !motor || !const_cast<Ally_Motor*>(motor)->isMoving();
}

void Ally_Attack::target(GameObject* value) {
    GameObject* old = Base_Attack::target();
    if (old == value) {
        Base_Attack::target(value);
        return;
    }
    if (old)
        if (IEnemyWaiting* w = old->GetComponent<IEnemyWaiting>())
            w->RemoveTarget(gameObject());
    if (meleeAttack && value) {
        Ally_Motor* motor = ally_Motor.Get();
        // A unit without a motor holds its target with no reach test.
        if (!motor || motor->CanMoveTo(value->transform().position()))
            if (IEnemyWaiting* w = value->GetComponent<IEnemyWaiting>())
                w->AddTarget(gameObject());
    }
    Base_Attack::target(value);
}

void Ally_Attack::ResetTarget() {
    target(nullptr);
}

Vector3 Ally_Attack::AttackPoint(Vector3 from, Vector3 to) const {
    float r = range();
    if (meleeAttack) {
        // Stands at range on the side the ally comes from: with range 0.5 and the target at x 3,
        // coming from x 1 gives 2.5, while an equal x gives 3.5.
        float x = to.x > from.x ? to.x - r : to.x + r;
        float y = to.y - 0.1f;
        return {x, y, y};
    }
    float d = Vector3::Distance(from, to);
    if (d == 0 || (r >= 0 && d <= r))
        return from;
    // Stops on the straight line at exactly the range: at distance 5 with range 2, the factor 0.4
    // leaves 2 units to the target.
    return to + (from - to) * (r / d);
}

float Ally_Attack::attackAnimationSpeed() const {
    const float period = timeAttack();
    // Only periods under one second speed the clip up: 0.5 gives 2, while 2 stays at 1.
    return period > 0 ? std::max(1.0f, 1.0f / period) : 1.0f;
}

void Ally_Attack::DiscoveredTarget(GameObject* t) {
    Ally_Motor* motor = ally_Motor.Get();
    if (!motor) {
        // A unit that cannot move attacks only from where it stands.
        if (AttackPoint(transform().position(), t->transform().position()) == transform().position() && canAttack())
            Attack(t);
        ApproachEnded();
        return;
    }
    // The approach state is set before SetPoint, so even a callback run inside that call would
    // find it ready.
    m_moveToAttack = true;
    m_approachTarget = ObjectHandle(t);
    m_approachLife = LifeOf(t);
    motor->SetPoint(
        AttackPoint(transform().position(), t->transform().position()), [this](bool ok) { OnMoveSuccess(ok); }, 1);
}

void Ally_Attack::OnMoveSuccess(bool ok) {
    // Update may have ended this approach already; returning here keeps ApproachEnded from running
    // twice for it.
    if (!m_moveToAttack)
        return;
    m_moveToAttack = false;
    GameObject* t = m_approachTarget.Get();
    if (ok && t && t == target() && !Gone(t, m_approachLife) && canAttack())
        Attack(t);
    ApproachEnded();
}

void Ally_Attack::EndApproach() {
    m_moveToAttack = false;
    ApproachEnded();
}

void Ally_Attack::Update() {
    if (!m_moveToAttack)
        return;
    GameObject* t = m_approachTarget.Get();
    if (!t || t != target() || Gone(t, m_approachLife))
        EndApproach();
}

void Ally_Attack::IgnoreTarget() {
    if (Ally_Motor* motor = ally_Motor.Get())
        motor->SetPoint(posStand, nullptr, 1);
}

void Ally_Attack::Attack(GameObject* t) {
    if (Body* b = body.Get())
        b->RotateTo(t->transform().position());
    if (Ally_AutoHeal* heal = ally_AutoHeal.Get())
        heal->Action();
}

} // namespace lw

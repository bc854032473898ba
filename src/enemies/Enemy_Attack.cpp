/*
 * Carries a found target through to an attack over several frames: DiscoveredTarget stores it in
 * m_pending and picks a phase, and Update moves from the hesitation to the turn and then calls
 * Attack. A target equal to oldTarget goes straight to the turn. The attempt closes with
 * EndAttack, called here when the target is lost and otherwise left to the kit's Attack.
 */
#include "enemies/Enemy_Attack.h"

#include "battle/core/Body.h"
#include "enemies/Enemy_Activate.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "shell/BaseAnimate.h"

#include <algorithm>
#include <cmath>

namespace lw {

void Enemy_Attack::Awake() {
    Character_Attack::Awake();
    GameObject* o = gameObject();
    animate = Handle<BaseAnimate>(o->GetComponentInChildren<BaseAnimate>(true));
    body = Handle<Body>(o->GetComponent<Body>());
    enemy_Activate = Handle<Enemy_Activate>(o->GetComponent<Enemy_Activate>());
}

bool Enemy_Attack::canAttack() const {
    if (!Character_Attack::canAttack())
        return false;
    const Enemy_Activate* a = enemy_Activate.Get();
    return !a || a->isActivate;
}

bool Enemy_Attack::AcceptTarget(GameObject* t) {
    if (!Character_Attack::AcceptTarget(t))
        return false;
    if (const Base_Attack* theirs = t->GetComponent<Base_Attack>()) {
        // An opponent with no target, or one already fighting this enemy, passes this test.
        if (GameObject* busy = theirs->target(); busy && busy != gameObject())
            return false;
        // An engaged enemy stands still, so a fight the opponent can never
        // answer (a flier over a unit that cannot hit the air) would hold it
        // for the rest of the battle.
        if (!theirs->AcceptTypeTarget(gameObject()))
            return false;
    }
    // Only the height is compared here: heights of 1.0 and 1.25 pass, while 1.0 and 1.5 are
    // refused because the limit itself is excluded.
    if (meleeAttack && std::fabs(transform().position().y - t->transform().position().y) >= kMeleeHeight)
        return false;
    return true;
}

float Enemy_Attack::AttackSpeed() const {
    const float t = timeAttack();
    // Short intervals speed the animation up but long ones never slow it: 0.5 s gives 2, while 2 s
    // gives 1. An interval of 0 or less also gives 1, without a division.
    return t > 0 ? std::max(1.f, 1.f / t) : 1.f;
}

void Enemy_Attack::DiscoveredTarget(GameObject* t) {
    m_pending = ObjectHandle(t);
    if (t != oldTarget.Get()) {
        m_phase = Phase::hesitate;
        m_wait = kHesitation;
        return;
    }
    if (Body* b = body.Get())
        b->RotateTo(t->transform().position());
    m_phase = Phase::turn;
    m_turnFrame = Time::frameCount();
}

void Enemy_Attack::Update() {
    if (m_phase == Phase::none)
        return;
    GameObject* t = m_pending.Get();
    if (!t || !t->activeInHierarchy()) {
        m_phase = Phase::none;
        m_pending = ObjectHandle();
        EndAttack();
        return;
    }
    if (m_phase == Phase::hesitate) {
        m_wait -= Time::deltaTime();
        if (m_wait > 0)
            return;
        // Remembered only once the wait is over, so a target lost during the hesitation is not
        // taken for a familiar one next time.
        oldTarget = m_pending;
        if (Body* b = body.Get())
            b->RotateTo(t->transform().position());
        m_phase = Phase::turn;
        m_turnFrame = Time::frameCount();
        return;
    }
    // The turn may have been made earlier in this very frame; the attack waits for a later frame
    // number.
    if (Time::frameCount() == m_turnFrame)
        return;
    // Cleared before Attack, since a target discovered from inside that call sets both fields
    // again and a later reset would erase it.
    m_phase = Phase::none;
    m_pending = ObjectHandle();
    Attack(t);
}

void Enemy_Attack::Attack(GameObject*) {
    EndAttack();
}

void Enemy_Attack::Init() {
    m_phase = Phase::none;
    m_pending = ObjectHandle();
    // The kit's running attack is stopped before the base starts over, so it does not reach into
    // the new life.
    CancelAttack();
    Character_Attack::Init();
}

void Enemy_Attack::OnDestroyObject() {
    m_phase = Phase::none;
    m_pending = ObjectHandle();
    CancelAttack();
    Character_Attack::OnDestroyObject();
}

} // namespace lw

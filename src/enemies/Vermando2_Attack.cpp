/*
 * Turns each attack into a relocation followed by a throw. DiscoveredTarget stores the target in
 * m_engaged and orders the motor; the motor calls OnRisen, which starts the throw animation, and
 * that animation's event calls Release to launch the ball. Update gives the attempt up when the
 * loop's target no longer matches m_engaged, so the two must agree from the order until the rise.
 */
#include "enemies/Vermando2_Attack.h"

#include "battle/core/Body.h"
#include "battle/state/IBattleServices.h"
#include "enemies/EnemyPoolSources.h"
#include "enemies/Vermando2_Motor.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "shell/BaseAnimate.h"
#include "shell/PoolingManager.h"
#include "towers/projectiles/BallVermando.h"

#include <algorithm>

namespace lw {

void Vermando2_Attack::Awake() {
    Character_Attack::Awake();
    GameObject* o = gameObject();
    motor = Handle<Vermando2_Motor>(o->GetComponent<Vermando2_Motor>());
    animate = Handle<BaseAnimate>(o->GetComponentInChildren<BaseAnimate>(true));
    body = Handle<Body>(o->GetComponent<Body>());
}

void Vermando2_Attack::Start() {
    Character_Attack::Start();
    if (BaseAnimate* a = animate.Get()) {
        Handle<Vermando2_Attack> self(this);
        // The callback holds a handle instead of a bare pointer and resolves it at each event. The
        // target is checked here too, because it may be lost between the start of the animation
        // and its event.
        a->AddEvent([self](TrackEntry&, const SkeletonEvent& e) {
            if (Vermando2_Attack* v = self.Get(); v && e.name == v->eventAttack && v->target())
                v->Release();
        });
    }
}

void Vermando2_Attack::Init() {
    Character_Attack::Init();
    m_engaged = {};
    rootPos = transform().position();
}

bool Vermando2_Attack::canAttack() const {
    const Vermando2_Motor* m = motor.Get();
    return Character_Attack::canAttack() && !(m && m->isMoving);
}

void Vermando2_Attack::DiscoveredTarget(GameObject* target) {
    Vermando2_Motor* m = motor.Get();
    if (!m || !target) {
        EndAttack();
        return;
    }
    m_engaged = ObjectHandle(target);
    m->MoveBeside(target, range());
}

void Vermando2_Attack::Update() {
    // The wait for the rise ends when the loop holds another target (or none).
    if (attacking() && m_engaged.Get() != target()) {
        // The motor is not stopped here. It finishes its move, and OnRisen then finds m_engaged
        // empty and throws nothing.
        m_engaged = {};
        EndAttack();
    }
}

void Vermando2_Attack::OnRisen() {
    GameObject* t = m_engaged.Get();
    // Emptied before the early return, so no path leaves an old target behind for a later rise.
    m_engaged = {};
    if (!attacking())
        return;
    if (t && t == target())
        Attack(t);
    EndAttack();
}

void Vermando2_Attack::IgnoreTarget() {
    if (Vermando2_Motor* m = motor.Get())
        m->MoveToRoot(rootPos);
}

void Vermando2_Attack::Attack(GameObject* target) {
    if (Body* b = body.Get())
        b->RotateTo(target->transform().position());
    BaseAnimate* a = animate.Get();
    if (!a || stateAttacks.empty())
        return;
    const float t = timeAttack();
    const std::string& state = stateAttacks[size_t(Random::Cosmetic().Range(0, int(stateAttacks.size())))];
    // The speed only goes up from 1: a timeAttack of 0.5 gives 2, while 2 gives max(1, 0.5) = 1. A
    // time of zero or less skips the division and plays at 1.
    a->ForceAnimation(state, 1, t > 0 ? std::max(1.f, 1.f / t) : 1.f);
}

void Vermando2_Attack::Release() {
    const GameObject* from = posAttack.Get();
    const Vector3 at = from ? from->transform().position() : transform().position();
    GameObject* source = EnemyPoolSources::Get(weaponSource);
    GameObject* shot = source ? PoolingManager::GetObjectPooled(source, at) : nullptr;
    BallVermando* ball = shot ? shot->GetComponent<BallVermando>() : nullptr;
    if (!ball)
        return;
    ball->damager = damager();
    ball->Fire(target());
    BattleServices().PlaySound("vermando_attack");
}

} // namespace lw

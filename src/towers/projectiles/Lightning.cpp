#include "towers/projectiles/Lightning.h"

#include "battle/core/IDamageable.h"
#include "battle/core/IElectricShock.h"
#include "battle/core/IStun.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/anim/Animator.h"
#include "towers/projectiles/ProjectileAim.h"
#include "towers/projectiles/ProjectileSources.h"

namespace lw {

void Lightning::Awake() {
    if (!line)
        line = Handle<Line>(gameObject()->GetComponent<Line>());
    if (!clipAnimator)
        clipAnimator = Handle<ClipAnimator>(gameObject()->GetComponentInChildren<ClipAnimator>(true));
}

void Lightning::Start() {
    ClipAnimator* clips = clipAnimator.Get();
    if (!clips)
        return;
    Handle<Lightning> self(this);
    m_eventListener = clips->Event.AddListener([self](std::string_view, std::string_view eventName) {
        if (Lightning* l = self.Get())
            l->OnEvent(eventName);
    });
    m_completeListener = clips->Complete.AddListener([self](std::string_view) {
        if (Lightning* l = self.Get())
            l->OnComplete();
    });
}

void Lightning::OnDestroy() {
    if (ClipAnimator* clips = clipAnimator.Get()) {
        clips->Event.RemoveListener(m_eventListener);
        clips->Complete.RemoveListener(m_completeListener);
    }
}

void Lightning::StrikeFrom(GameObject* root, GameObject* newTarget, const Damager& hit) {
    damager = hit;
    Fire(root, newTarget);
}

void Lightning::Fire(GameObject* root, GameObject* newTarget, Callback onCollision) {
    m_root = ObjectHandle(root);
    m_target = ObjectHandle(newTarget);
    m_aim = ObjectHandle(ProjectileAim::AimOf(newTarget));
    m_onCollision = onCollision;
    m_lastFrom = root ? root->transform().position() : transform().position();
    m_lastTo = m_aim ? m_aim.Get()->transform().position() : m_lastFrom;
    m_striking = true;
    if (Line* l = line.Get()) {
        Handle<Lightning> self(this);
        l->Connect([self] { return self ? self.Get()->From() : Vector3{}; },
                   [self] { return self ? self.Get()->To() : Vector3{}; });
    }
    if (!RestartAnimation()) {
        Strike();
        OnComplete();
    }
}

bool Lightning::RestartAnimation() {
    ClipAnimator* clips = clipAnimator.Get();
    Animator* animator = clips ? clips->anim.Get() : nullptr;
    const AnimatorController* controller = animator ? animator->data() : nullptr;
    if (!controller || controller->states.empty())
        return false;
    animator->Play(controller->states[size_t(controller->defaultState)].name, 0);
    return true;
}

Vector3 Lightning::From() {
    if (GameObject* r = m_root.Get())
        m_lastFrom = r->transform().position();
    return m_lastFrom;
}

Vector3 Lightning::To() {
    if (GameObject* a = m_aim.Get())
        m_lastTo = a->transform().position();
    return m_lastTo;
}

void Lightning::OnEvent(std::string_view eventName) {
    if (m_striking && eventName == eventAttack)
        Strike();
}

void Lightning::Strike() {
    GameObject* victim = m_target.Get();
    if (!victim || victim->IsDestroyed())
        return;
    if (IDamageable* damageable = victim->GetComponent<IDamageable>())
        damageable->TakeDamage(taker.Get(), damager);
    if (!collisionEffect.empty())
        ProjectileSources::Spawn(collisionEffect, victim->transform().position() + Vector3{0, 0, -0.1f});
    if (electricShockData.enabled)
        if (IElectricShock* shock = victim->GetComponent<IElectricShock>())
            shock->ElectricShock(electricShockData.time, electricShockData.intensity);
    if (stunData.enabled)
        if (IStun* stun = victim->GetComponent<IStun>())
            stun->Stun(stunData.time);
}

void Lightning::OnComplete() {
    if (!m_striking)
        return;
    m_striking = false;
    // The callback may fire this lightning again (the chain's next jump),
    // which arms a new callback: take this one out first.
    Callback callback = m_onCollision;
    m_onCollision = {};
    GameObject* struck = m_target.Get();
    if (callback) {
        callback(struck);
        return;
    }
    m_target.Reset();
    m_aim.Reset();
    gameObject()->SetActive(false);
}

} // namespace lw

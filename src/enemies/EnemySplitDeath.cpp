/*
 * Runs a death in stages: the knock-down starts the die animation and a countdown, Update ends the
 * countdown, and LateUpdate of that same frame despawns the object. The successors come out at an
 * animation event or at the end of the countdown, whichever is first, and m_released holds this to
 * one release per death. Subclasses supply the successors through Release.
 */
#include "enemies/EnemySplitDeath.h"

#include "battle/core/Base_Data.h"
#include "battle/core/Base_Healthy.h"
#include "battle/core/ObjectInit.h"
#include "battle/flow/GamePlay_SpawnEnemies.h"
#include "enemies/EnemyDeath.h"
#include "enemies/Enemy_Motor.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "shell/BaseAnimate.h"

namespace lw {

void EnemySplitDeath::Awake() {
    GameObject* o = gameObject();
    base_Healthy = Handle<Base_Healthy>(o->GetComponent<Base_Healthy>());
    base_Data = Handle<Base_Data>(o->GetComponent<Base_Data>());
    enemy_Motor = Handle<Enemy_Motor>(o->GetComponent<Enemy_Motor>());
    animate = Handle<BaseAnimate>(o->GetComponentInChildren<BaseAnimate>(true));
    m_successors.reserve(4);
    Base_Healthy* h = base_Healthy.Get();
    // Awake may find the subscription already made; a second one would run OnKnockedDown twice for
    // a single knock-down.
    if (!h || m_subscribed)
        return;
    m_subscribed = true;
    Handle<EnemySplitDeath> self(this);
    h->onKnockedDown.Add([self] {
        if (EnemySplitDeath* d = self.Get())
            d->OnKnockedDown();
    });
}

void EnemySplitDeath::Start() {
    if (BaseAnimate* a = animate.Get()) {
        Handle<EnemySplitDeath> self(this);
        a->AddEvent([self](TrackEntry& entry, const SkeletonEvent&) {
            EnemySplitDeath* d = self.Get();
            if (d && d->m_phase == Phase::dying && entry.trackIndex() == 1 && entry.animationName() == d->stateDie)
                d->ReleaseOnce();
        });
    }
}

void EnemySplitDeath::Init() {
    m_phase = Phase::none;
    m_released = false;
}

bool EnemySplitDeath::Execute() {
    if (!EnemyDeath::Execute(gameObject(), base_Healthy.Get()))
        return false;
    // With the phase back at none, neither the animation event nor Update can release successors
    // afterwards.
    m_phase = Phase::none;
    return true;
}

void EnemySplitDeath::OnKnockedDown() {
    m_released = false;
    // Stays 0 when no animation can be played, so the next Update releases the successors and ends
    // the death at once.
    m_wait = 0;
    if (BaseAnimate* a = animate.Get()) {
        a->ClearTracks();
        if (TrackEntry* e = stateDie.empty() ? nullptr : a->SetAnimation(stateDie, 1, false))
            m_wait = e->animationDuration();
    }
    m_phase = Phase::dying;
    OnDeathStarted();
}

void EnemySplitDeath::ReleaseOnce() {
    if (m_released)
        return;
    // Set before Release, so a call that comes back here while the successors are being made does
    // nothing.
    m_released = true;
    m_successors.clear();
    Release(m_successors);
    GamePlay_SpawnEnemies::EnemyReplaced(gameObject(), "split", m_successors);
}

void EnemySplitDeath::Update() {
    if (m_phase != Phase::dying)
        return;
    m_wait -= Time::deltaTime();
    if (m_wait > 0)
        return;
    // Covers an animation that raised no event; after an event has released, this call returns
    // without effect.
    ReleaseOnce();
    if (BaseAnimate* a = animate.Get())
        a->ClearTracks();
    m_phase = Phase::despawn;
}

void EnemySplitDeath::LateUpdate() {
    if (m_phase != Phase::despawn)
        return;
    m_phase = Phase::none;
    EnemyDeath::Despawn(gameObject());
}

} // namespace lw

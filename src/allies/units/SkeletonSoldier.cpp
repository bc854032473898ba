/*
 * Drives a raised soldier through appearing, fighting and crumbling. Apear starts both the
 * animation and the life count; OnComplete turns the end of each animation into Spawn or Despawn,
 * which act through ObjectInit. Two flags, never both set, tell which of the two animations is
 * awaited.
 */
#include "allies/units/SkeletonSoldier.h"

#include "allies/AllyEvents.h"
#include "allies/Ally_Attack.h"
#include "battle/core/Base_Healthy.h"
#include "battle/core/ObjectInit.h"
#include "platform/GameObject.h"
#include "platform/anim/TrackEntry.h"
#include "shell/BaseAnimate.h"

namespace lw {

void SkeletonSoldier::Awake() {
    animate = Handle<BaseAnimate>(gameObject()->GetComponentInChildren<BaseAnimate>(true));
    base_Healthy = Handle<Base_Healthy>(gameObject()->GetComponent<Base_Healthy>());
    init = Handle<ObjectInit>(gameObject()->GetComponent<ObjectInit>());
}

void SkeletonSoldier::Start() {
    if (BaseAnimate* a = animate.Get()) {
        Handle<SkeletonSoldier> self(this);
        // Added in Start rather than Apear, so that a pooled soldier raised again does not gain a
        // second listener.
        a->AddComplete([self](TrackEntry& e) {
            if (SkeletonSoldier* s = self.Get())
                s->OnComplete(e);
        });
    }
}

void SkeletonSoldier::Apear() {
    m_crumbling = false;
    m_appearing = true;
    // Ends a count left from an earlier raising, which would cut this life short.
    StopAllCoroutines();
    StartCoroutine(IELife());
    BaseAnimate* a = animate.Get();
    if (!a || !a->ForceAnimation(stateApear, 2, 1))
        Spawn();
}

Routine SkeletonSoldier::IELife() {
    co_await WaitForSeconds{timeLife};
    Disapear();
}

void SkeletonSoldier::Spawn() {
    m_appearing = false;
    if (ObjectInit* i = init.Get())
        i->Init();
}

void SkeletonSoldier::Despawn() {
    m_crumbling = false;
    if (ObjectInit* i = init.Get())
        i->DestroyObject();
    else
        gameObject()->SetActive(false);
}

void SkeletonSoldier::OnComplete(TrackEntry& e) {
    // The name alone is not enough: the flag makes a completion count only in its own phase, and
    // Spawn clears it, so a repeat does not initialise the soldier twice.
    if (m_appearing && e.animationName() == stateApear)
        Spawn();
    else if (m_crumbling && e.animationName() == stateDisapear)
        Despawn();
}

void SkeletonSoldier::Disapear() {
    Base_Healthy* h = base_Healthy.Get();
    if (m_appearing || m_crumbling || !h || !h->IsLife())
        return;
    // Set before the steps below, so a second call returns at the guard and OnComplete accepts the
    // end of the animation.
    m_crumbling = true;
    // A unit leaving play must not keep an enemy held while it crumbles.
    if (Ally_Attack* attack = gameObject()->GetComponent<Ally_Attack>())
        attack->ResetTarget();
    h->SetCurrentHp(0);
    AllyEvents::Expired(gameObject());
    BaseAnimate* a = animate.Get();
    if (!a || !a->ForceAnimation(stateDisapear, 2, 1))
        Despawn();
}

void SkeletonSoldier::OnDestroyObject() {
    m_appearing = false;
    m_crumbling = false;
    if (onDestroy) {
        // Moved out and cleared before the call, so a callback may set a new onDestroy without
        // losing it, and a repeated despawn calls nothing.
        std::function<void()> call = std::move(onDestroy);
        onDestroy = nullptr;
        call();
    }
}

} // namespace lw

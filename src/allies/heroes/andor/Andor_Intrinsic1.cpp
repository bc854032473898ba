/*
 * Runs a repeating timer that ends in a shield and heal for nearby units. Init starts the loop,
 * Schedule draws the next delay, and Update moves from waiting to waitingSkill and then forces the
 * animation. Update never buffs by itself: the listener added in Start calls Buff when the
 * animation raises an event.
 */
#include "allies/heroes/andor/Andor_Intrinsic1.h"

#include "allies/heroes/Hero_ActiveSkill.h"
#include "allies/heroes/Hero_Data.h"
#include "battle/core/Base_Healthy.h"
#include "battle/core/IShield.h"
#include "data/AndorDatabase.h"
#include "platform/Collider2D.h"
#include "platform/GameObject.h"
#include "platform/Physics2D.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "shell/BaseAnimate.h"

#include <algorithm>

namespace lw {

void Andor_Intrinsic1::Awake() {
    hero_Data = Handle<Hero_Data>(gameObject()->GetComponent<Hero_Data>());
    base_Healthy = Handle<Base_Healthy>(gameObject()->GetComponent<Base_Healthy>());
    activeSkill = Handle<Hero_ActiveSkill>(gameObject()->GetComponent<Hero_ActiveSkill>());
    animate = Handle<BaseAnimate>(gameObject()->GetComponentInChildren<BaseAnimate>(true));
    m_colliders.reserve(32);
    m_done.reserve(32);
}

void Andor_Intrinsic1::Start() {
    if (BaseAnimate* a = animate.Get()) {
        Handle<Andor_Intrinsic1> self(this);
        a->AddEvent([self](TrackEntry& e, const SkeletonEvent&) {
            Andor_Intrinsic1* s = self.Get();
            if (s && !s->stateBuff.empty() && e.animationName() == s->stateBuff)
                s->Buff();
        });
    }
}

void Andor_Intrinsic1::Init() {
    // Switched off before the checks, so a new spawn that fails them does not go on with the loop
    // of the previous one.
    m_phase = Phase::off;
    const Hero_Data* d = hero_Data.Get();
    if (!d || !d->IsUnlockedIntrinsic(1) || !d->current<AndorData>())
        return;
    Schedule();
}

void Andor_Intrinsic1::Schedule() {
    const Hero_Data* d = hero_Data.Get();
    const AndorData* andor = d ? d->current<AndorData>() : nullptr;
    if (!andor) {
        m_phase = Phase::off;
        return;
    }
    m_phase = Phase::waiting;
    // An absolute time, not a countdown: a draw of 12 at time 100 makes the buff due at 112.
    m_until = Time::time() + double(Random::Game().Range(andor->timeIntrinsic1.x, andor->timeIntrinsic1.y));
}

void Andor_Intrinsic1::Update() {
    // The small tolerance accepts a frame that falls just short through rounding: with 112 due,
    // 111.99995 already counts. The skill check below then runs in the same frame.
    if (m_phase == Phase::waiting && Time::time() + 1e-4 >= m_until)
        m_phase = Phase::waitingSkill;
    if (m_phase != Phase::waitingSkill)
        return;
    // Returning here keeps the phase, so the check repeats each frame without a new delay being
    // drawn. Both animations use track 2, and forcing this one now would cut the skill short.
    if (const Hero_ActiveSkill* skill = activeSkill.Get())
        if (skill->action())
            return;
    const Base_Healthy* h = base_Healthy.Get();
    if (h && h->currentHp() > 0)
        if (BaseAnimate* a = animate.Get())
            a->ForceAnimation(stateBuff, 2, 1);
    // Runs even when a dead Andor played nothing, so that turn is skipped rather than saved up.
    // The next delay counts from the start of the animation, not its end.
    Schedule();
}

void Andor_Intrinsic1::Buff() {
    const Hero_Data* d = hero_Data.Get();
    const AndorData* andor = d ? d->current<AndorData>() : nullptr;
    if (!andor)
        return;
    m_colliders.clear();
    m_done.clear();
    Physics2D::OverlapCircleAll(transform().position().XY(), kReach, layerTarget, m_colliders);
    // Keeps one entry per object, since a unit with two colliders would otherwise be healed twice.
    // Andor is not excluded: he is buffed too if his collider is on layerTarget.
    for (Collider2D* c : m_colliders) {
        GameObject* o = c->gameObject();
        if (!o || std::find(m_done.begin(), m_done.end(), o) != m_done.end())
            continue;
        m_done.push_back(o);
    }
    for (GameObject* o : m_done) {
        if (IShield* shield = o->GetComponent<IShield>())
            shield->BuffShield(andor->timeShieldIntrinsic1);
        // The amount follows maximum hp, not missing hp: a ratio of 0.1 with 500 maximum hp asks
        // for 50.
        if (Base_Healthy* health = o->GetComponent<Base_Healthy>())
            health->Heal(andor->ratioHealIntrinsic1 * health->maxHp());
    }
}

} // namespace lw

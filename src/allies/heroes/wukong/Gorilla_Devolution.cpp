/*
 * Runs the change back as one coroutine: appear clip, timed wait, wait for standstill, turn-back
 * clip, swap. Action stores the template to return to and replaces a change already running;
 * IEDevolution reads that template only at the end.
 */
#include "allies/heroes/wukong/Gorilla_Devolution.h"

#include "allies/Ally_Attack.h"
#include "allies/Ally_Motor.h"
#include "allies/heroes/HeroFormSwap.h"
#include "allies/heroes/Hero_Data.h"
#include "battle/core/Base_Healthy.h"
#include "battle/hud/HeroUI.h"
#include "platform/GameObject.h"
#include "shell/BaseAnimate.h"

namespace lw {

void Gorilla_Devolution::Awake() {
    hero_Data = Handle<Hero_Data>(gameObject()->GetComponent<Hero_Data>());
    base_Healthy = Handle<Base_Healthy>(gameObject()->GetComponent<Base_Healthy>());
    ally_Motor = Handle<Ally_Motor>(gameObject()->GetComponent<Ally_Motor>());
    ally_Attack = Handle<Ally_Attack>(gameObject()->GetComponent<Ally_Attack>());
    animate = Handle<BaseAnimate>(gameObject()->GetComponentInChildren<BaseAnimate>(true));
}

// A form without a Base_Healthy counts as dead, so its change ends before the swap.
bool Gorilla_Devolution::Alive() const {
    const Base_Healthy* h = base_Healthy.Get();
    return h && h->currentHp() > 0;
}

void Gorilla_Devolution::Action(float time) {
    Action(time, wukongSource);
}

void Gorilla_Devolution::Action(float time, std::string_view returnTo) {
    // Assigned in place: a warm change allocates nothing.
    m_returnTo.assign(returnTo);
    // The earlier change must stop first, or both would go on to swap the form.
    StopCoroutine(m_change);
    m_change = StartCoroutine(IEDevolution(time));
}

Routine Gorilla_Devolution::IEDevolution(float time) {
    if (BaseAnimate* a = animate.Get())
        if (!stateAppear.empty())
            a->ForceAnimation(stateAppear, 1, 1);
    co_await WaitForSeconds{time};
    // The motor is looked up anew at each check; a missing one counts as standing still.
    co_await WaitWhile([this] {
        Ally_Motor* m = ally_Motor.Get();
        return m && m->isMoving();
    });
    // Tested after both waits, since the form can die during either. It has to come before hp is
    // set to 0 below, after which Alive is false.
    if (!Alive())
        co_return;
    float length = 0;
    if (BaseAnimate* a = animate.Get())
        if (!stateDevolution.empty())
            if (TrackEntry* e = a->ForceAnimation(stateDevolution, 1, 1))
                length = e->animationDuration();
    if (Base_Healthy* h = base_Healthy.Get())
        h->SetCurrentHp(0);
    co_await WaitForSeconds{length};
    const Hero_Data* d = hero_Data.Get();
    HeroUI* slot = d ? d->heroUI() : nullptr;
    const std::string& back = m_returnTo.empty() ? wukongSource : m_returnTo;
    if (!slot || back.empty())
        co_return;
    SwapHeroForm(*slot, *gameObject(), back);
}

} // namespace lw

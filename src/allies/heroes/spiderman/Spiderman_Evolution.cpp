/*
 * Changes one hero form into another inside a single coroutine: an optional wait, the transform
 * clip, hp set to 0, then the swap of the object held by the HeroUI slot. The subclasses supply
 * only the template, whether to wait first, and what is started on the new form.
 * Spiderman_Evolution does not wait by `time` itself; it carries the value to the
 * Spiderman_Devolution of the new form, where it becomes the delay before changing back.
 */
#include "allies/heroes/spiderman/Spiderman_Evolution.h"

#include "allies/Ally_Attack.h"
#include "allies/Ally_Motor.h"
#include "allies/heroes/HeroFormSwap.h"
#include "allies/heroes/Hero_Data.h"
#include "battle/core/Base_Healthy.h"
#include "battle/core/Body.h"
#include "battle/hud/HeroUI.h"
#include "platform/GameObject.h"
#include "platform/anim/TrackEntry.h"
#include "shell/BaseAnimate.h"
#include "shell/PoolingManager.h"

namespace lw {

void Spiderman_Change::Awake() {
    hero_Data = Handle<Hero_Data>(gameObject()->GetComponent<Hero_Data>());
    base_Healthy = Handle<Base_Healthy>(gameObject()->GetComponent<Base_Healthy>());
    ally_Motor = Handle<Ally_Motor>(gameObject()->GetComponent<Ally_Motor>());
    ally_Attack = Handle<Ally_Attack>(gameObject()->GetComponent<Ally_Attack>());
    animate = Handle<BaseAnimate>(gameObject()->GetComponentInChildren<BaseAnimate>(true));
}

void Spiderman_Change::Action(float time) {
    // A second call replaces the pending change, so two calls never lead to two swaps.
    if (IsRunning(m_change))
        StopCoroutine(m_change);
    m_change = StartCoroutine(IEChange(time));
}

Routine Spiderman_Change::IEChange(float time) {
    if (waits()) {
        co_await WaitForSeconds{time};
        co_await WaitWhile([this] {
            Ally_Motor* m = ally_Motor.Get();
            return m && m->isMoving();
        });
        const Base_Healthy* h = base_Healthy.Get();
        if (!h || !h->IsLife())
            co_return;
    }
    // Stays 0 without an animator, a state name or a track entry; the swap then follows without a
    // clip to wait for.
    float length = 0;
    if (BaseAnimate* a = animate.Get())
        if (!stateTransform.empty())
            if (TrackEntry* e = a->ForceAnimation(stateTransform, 1, 1))
                length = e->animationDuration();
    if (Base_Healthy* h = base_Healthy.Get())
        h->SetCurrentHp(0);
    co_await WaitForSeconds{length};
    const Hero_Data* d = hero_Data.Get();
    HeroUI* slot = d ? d->heroUI() : nullptr;
    if (!slot || source().empty())
        co_return;
    // Taken before the swap, because afterwards this form has left its place. The transform's
    // position serves when there is no Body.
    Vector3 smoke = transform().position();
    if (Body* b = gameObject()->GetComponent<Body>())
        smoke = b->centerPosition();
    smoke.z -= 0.1f;
    GameObject* next = SwapHeroForm(*slot, *gameObject(), source());
    if (!next)
        co_return;
    OnHandedOver(next, time);
    if (GameObject* puff = PoolingManager::SourceOf("Spiderman", "SmokePoc"))
        PoolingManager::GetObjectPooled(puff, smoke);
}

void Spiderman_Evolution::OnHandedOver(GameObject* next, float time) {
    if (Spiderman_Devolution* back = next->GetComponent<Spiderman_Devolution>())
        back->Action(time);
}

} // namespace lw

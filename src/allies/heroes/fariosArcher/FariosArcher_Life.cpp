/*
 * Counts a form's time down and then trades it for the other form. Init arms the countdown, Update
 * runs it and disarms it at the end, and Revival does the swap through the slot held by the hero
 * data.
 */
#include "allies/heroes/fariosArcher/FariosArcher_Life.h"

#include "allies/heroes/Hero_Data.h"
#include "battle/core/Base_Healthy.h"
#include "battle/hud/HeroUI.h"
#include "battle/state/IBattleServices.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "shell/BaseAnimate.h"
#include "shell/Extensions.h"
#include "shell/PoolingManager.h"

namespace lw {

void FariosArcher_Life::Awake() {
    base_Healthy = Handle<Base_Healthy>(gameObject()->GetComponent<Base_Healthy>());
    hero_Data = Handle<Hero_Data>(gameObject()->GetComponent<Hero_Data>());
    animate = Handle<BaseAnimate>(gameObject()->GetComponentInChildren<BaseAnimate>(true));
}

void FariosArcher_Life::Init() {
    m_left = kTimeLife;
    m_running = true;
}

void FariosArcher_Life::Update() {
    if (!m_running)
        return;
    if (m_left > 0) {
        // With 10 of the 40 seconds left the fill is 0.25.
        if (Image* i = load.Get())
            i->fillAmount = m_left / kTimeLife;
        m_left -= Time::deltaTime();
        return;
    }
    // Cleared before Revival, so the end of the life is handled once until Init arms it again.
    m_running = false;
    const Base_Healthy* h = base_Healthy.Get();
    if (h && h->currentHp() > 0)
        Revival();
}

void FariosArcher_Life::Revival() {
    const Hero_Data* d = hero_Data.Get();
    HeroUI* slot = d ? d->heroUI() : nullptr;
    if (!slot || fariosArcherBearSource.empty())
        return;
    if (BaseAnimate* a = animate.Get())
        a->ClearTracks();
    // Copied before the swap, because the effect is placed after ReplaceHero has dealt with this
    // form.
    Vector3 here = transform().position();
    slot->ReplaceHero(fariosArcherBearSource, here);
    if (GameObject* effect = PoolingManager::GetObjectPooled("Reborn", here + Vector3{0, -0.1f, -0.1f}))
        Extensions::SetOff(effect, kRebornEffectTime);
    BattleServices().PlaySound("fariosArcher_revival");
}

} // namespace lw

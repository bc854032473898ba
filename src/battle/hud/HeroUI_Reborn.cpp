/*
 * Runs a slot's revival countdown frame by frame and has the slot set its hero up again when it
 * ends. Reborn starts it, Update advances it, and Init cancels it without a revival.
 */
#include "battle/hud/HeroUI_Reborn.h"

#include "battle/hud/HeroUI.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/ui/Image.h"
#include "shell/ImageMaterial.h"

namespace lw {

void HeroUI_Reborn::Awake() {
    heroUI = Handle<HeroUI>(gameObject()->GetComponent<HeroUI>());
}

void HeroUI_Reborn::Init() {
    m_counting = false;
    if (Image* i = load.Get())
        i->fillAmount = 0;
    if (ImageMaterial* m = icon.Get())
        m->SetFloat("_EffectAmount", 0);
    skipReborn = false;
}

void HeroUI_Reborn::Reborn(float timeReborn) {
    m_time = timeReborn > 0 ? timeReborn : 0;
    m_t = 0;
    skipReborn = false;
    m_counting = true;
    if (ImageMaterial* m = icon.Get())
        m->SetFloat("_EffectAmount", 1);
    if (Image* i = load.Get())
        i->fillAmount = 1;
}

void HeroUI_Reborn::Update() {
    if (!m_counting)
        return;
    // A time of 0 fails this test at once, so the division below never meets a zero. With m_time
    // 10 and m_t 4 the fill is 0.6.
    if (m_t < m_time && !skipReborn) {
        if (Image* i = load.Get())
            i->fillAmount = 1 - m_t / m_time;
        m_t += Time::deltaTime();
        return;
    }
    // Cleared before Setup(), so a countdown started during that call would not be lost.
    m_counting = false;
    if (Image* i = load.Get())
        i->fillAmount = 0;
    if (ImageMaterial* m = icon.Get())
        m->SetFloat("_EffectAmount", 0);
    if (HeroUI* slot = heroUI.Get())
        slot->Setup();
}

} // namespace lw

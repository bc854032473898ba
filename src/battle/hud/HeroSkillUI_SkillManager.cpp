/*
 * Runs the stored charges of a skill as a small state machine. Action fills and starts it, a use
 * lowers the count from outside, and Update notices the missing charge and steps through running
 * and reload until the count is full again. Changes of the count go through the clamping setter,
 * which refreshes the visuals.
 */
#include "battle/hud/HeroSkillUI_SkillManager.h"

#include "battle/state/IBattleServices.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/ImageMaterial.h"

#include <algorithm>
#include <string>

namespace lw {

void HeroSkillUI_SkillManager::count(int value) {
    // A negative max is treated as 0, since std::clamp needs an upper bound no lower than the
    // lower one.
    m_c = std::clamp(value, 0, std::max(max, 0));
    Refresh();
}

void HeroSkillUI_SkillManager::Refresh() {
    // m_shown starts at -1, so even a first count of 0 is written.
    if (m_shown != m_c) {
        m_shown = m_c;
        if (Text* text = countText.Get())
            text->text = std::to_string(m_c);
    }
    // The ready glow lit by a reload goes out with the last charge.
    if (m_c == 0)
        if (GameObject* o = loadedObj.Get(); o && o->activeSelf())
            o->SetActive(false);
    if (ImageMaterial* m = icon.Get())
        if (m->GetFloat("_EffectAmount") != (m_c == 0 && !skillUsing ? 1.0f : 0.0f))
            m->SetFloat("_EffectAmount", m_c == 0 && !skillUsing ? 1.0f : 0.0f);
}

void HeroSkillUI_SkillManager::SetupDefault() {
    if (Image* i = load.Get())
        i->fillAmount = 0;
    if (Image* i = loadUsing.Get())
        i->fillAmount = 0;
    skillUsing = false;
    count(0);
}

void HeroSkillUI_SkillManager::Action(float timeLoad, int maxCharges) {
    m_phase = Phase::off;
    SetupDefault();
    if (GameObject* o = countSkillObj.Get())
        o->SetActive(maxCharges > 1);
    // max has to be set before count(max), which clamps against it.
    max = maxCharges;
    count(max);
    m_timeLoad = timeLoad;
    t = 0;
    m_phase = Phase::waiting;
}

void HeroSkillUI_SkillManager::StopAction() {
    m_phase = Phase::off;
    SetupDefault();
}

void HeroSkillUI_SkillManager::HighLight() {
    if (GameObject* o = loadedObj.Get())
        o->SetActive(true);
    BattleServices().PlaySound("hero_skill_loaded");
}

void HeroSkillUI_SkillManager::Update() {
    float dt = Time::deltaTime();
    switch (m_phase) {
    case Phase::off:
        return;
    case Phase::waiting:
        // With timeAction 2, timeLoad 8 and two charges missing, one returns after about 10 s and
        // the other after about 20 s.
        if (m_c >= max)
            return;
        skillUsing = true;
        Refresh();
        t = 0;
        m_phase = Phase::using_;
        // Falling through starts the next phase in this same frame, and a phase of zero length is
        // passed without a lost frame.
        [[fallthrough]];
    case Phase::using_:
        if (t < timeAction) {
            if (Image* i = loadUsing.Get())
                i->fillAmount = 1 - t / timeAction;
            t += dt;
            return;
        }
        if (Image* i = loadUsing.Get())
            i->fillAmount = 0;
        skillUsing = false;
        Refresh();
        t = 0;
        m_phase = Phase::reload;
        [[fallthrough]];
    case Phase::reload:
        // Reloading also ends if the count was filled from elsewhere; the clamp then absorbs the
        // extra charge.
        if (t < m_timeLoad && m_c < max) {
            if (Image* i = load.Get())
                i->fillAmount = t / m_timeLoad;
            t += dt;
            return;
        }
        if (Image* i = load.Get())
            i->fillAmount = 0;
        count(m_c + 1);
        HighLight();
        m_phase = Phase::waiting;
        return;
    }
}

} // namespace lw

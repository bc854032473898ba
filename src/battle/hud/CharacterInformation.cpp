/*
 * Fills and shows one scene-wide unit panel. Awake registers the panel before hiding it, so the
 * static ShowInfo can still find it while it is inactive. ShowInfo switches it on, which stamps
 * the frame in OnEnable, then writes the texts and the hp bar; Update closes it on a press in a
 * later frame.
 */
#include "battle/hud/CharacterInformation.h"

#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/SceneInstance.h"
#include "platform/Time.h"
#include "shell/Extensions.h"
#include "shell/PhaseInput.h"

#include <algorithm>
#include <cstdio>

namespace lw {

namespace {

std::string TwoDecimals(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", double(v));
    return buf;
}

void Set(const Handle<Text>& h, const std::string& value) {
    // A text that is unassigned or already gone is skipped, so a panel may lack some of them.
    if (Text* t = h.Get())
        t->text = value;
}
} // namespace

CharacterInformation* CharacterInformation::Instance() {
    return SceneInstance<CharacterInformation>::Get();
}

void CharacterInformation::Awake() {
    SceneInstance<CharacterInformation>::Set(this);
    gameObject()->SetActive(false);
}

void CharacterInformation::OnDestroy() {
    SceneInstance<CharacterInformation>::Clear(this);
}

void CharacterInformation::ShowInfo(const ICharacterInfomation& info) {
    ShowInfo(info.GetInfo());
}

void CharacterInformation::ShowInfo(const CharacterInfo& info) {
    CharacterInformation* panel = Instance();
    if (!panel)
        return;
    panel->gameObject()->SetActive(true);
    if (Image* a = panel->avatar.Get())
        a->sprite = info.icon;
    Set(panel->nameText, info.name);
    Set(panel->describeText, info.describe);
    Set(panel->damageText, Extensions::GetDamageDisplay(info.damage));
    Set(panel->speedAttackText, TwoDecimals(info.speedAttack));
    Set(panel->rangeText, TwoDecimals(info.range));
    // A negative hp means the unit tells only its maximum: 50 of 200 shows both numbers and a 0.25
    // fill, while -1 shows the maximum alone and hides the bar. Zero still counts as told.
    const bool tellsHp = info.hp >= 0;
    Set(panel->hpText, tellsHp ? Extensions::GetHpDisplay(info.hp) + "/" + Extensions::GetHpDisplay(info.maxHp)
                               : Extensions::GetHpDisplay(info.maxHp));
    if (GameObject* bar = panel->hpBar.Get())
        bar->SetActive(tellsHp);
    if (Image* fill = panel->hpFill.Get(); fill && tellsHp)
        fill->fillAmount = info.maxHp > 0 ? std::clamp(info.hp / info.maxHp, 0.0f, 1.0f) : 0.0f;
}

void CharacterInformation::OnEnable() {
    m_shownFrame = Time::frameCount();
}

// The tap that opened the panel is not the one that closes it.
void CharacterInformation::Update() {
    // A panel opened in frame 100 ignores presses until frame 101.
    if (Time::frameCount() <= m_shownFrame)
        return;
    if (PhaseInput::IsTouch(TouchPhase::Began) || Input::GetMouseButtonDown(0))
        gameObject()->SetActive(false);
}

} // namespace lw

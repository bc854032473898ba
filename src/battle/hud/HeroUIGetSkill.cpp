/*
 * Connects a slot's skill button to the current hero's skill, by tap or by drag. Init binds the
 * button to one skill and must run again when the slot's hero changes, because the hero and skill
 * handles are kept here. Both ways of use pass the same Usable() test and hand over the same
 * callback, which leads through OnSkillUsed to the slot.
 */
#include "battle/hud/HeroUIGetSkill.h"

#include "battle/camera/CameraManager.h"
#include "battle/controls/HeroControlSkill.h"
#include "battle/controls/HeroGetMovement.h"
#include "battle/core/ObjectsManager.h"
#include "battle/hud/HeroSkillUI_SkillManager.h"
#include "battle/hud/HeroUI.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"

namespace lw {

void HeroUIGetSkill::Awake() {
    ObjectItem::Awake();
    controlMovementHero = ObjectHandle(ObjectsManager::GetObject("ControlSkillHero"));
    cameraView = Handle<Camera>(CameraManager::GetCamera("main"));
    heroUI_SkillManager = Handle<HeroSkillUI_SkillManager>(gameObject()->GetComponent<HeroSkillUI_SkillManager>());
    // Made once for tap and drag alike. It holds a handle, so a use reported after the button is
    // gone does nothing.
    m_onUsed = [self = Handle<HeroUIGetSkill>(this)](float timeAction) {
        if (HeroUIGetSkill* button = self.Get())
            button->OnSkillUsed(timeAction);
    };
}

void HeroUIGetSkill::Init(HeroUI* slot) {
    // Must come before heroSkill is overwritten, or the former form's skill could still grey the
    // button.
    if (IHeroSkill* old = heroSkill.Get())
        old->changed().Remove(m_changed);
    m_changed = 0;
    m_slot = Handle<HeroUI>(slot);
    hero = ObjectHandle(slot ? slot->hero.Get() : nullptr);
    IHeroSkill* skill = slot ? slot->heroSkill() : nullptr;
    heroSkill = Handle<IHeroSkill>(skill);
    if (!skill)
        return;
    Handle<HeroUIGetSkill> self(this);
    m_changed = skill->changed().Add([self](bool activate) {
        if (HeroUIGetSkill* button = self.Get())
            button->OnSkillChanged(activate);
    });
    // Applies the present readiness at once, without waiting for the skill's next change.
    OnSkillChanged(skill->CanAction());
}

bool HeroUIGetSkill::Usable() const {
    const HeroSkillUI_SkillManager* charges = heroUI_SkillManager.Get();
    IHeroSkill* skill = heroSkill.Get();
    return skill && charges && charges->count() > 0 && skill->CanAction();
}

GameObject* HeroUIGetSkill::CreateObject() {
    IHeroSkill* skill = heroSkill.Get();
    GameObject* marker = controlMovementHero.Get();
    // A range of 0 or less is left to the tap; OnPointerClick makes the opposite test.
    if (!skill || skill->range() <= 0 || !Usable() || !marker)
        return nullptr;
    if (HeroControlSkill* control = marker->GetComponent<HeroControlSkill>())
        control->SetTarget(skill, m_onUsed);
    return marker;
}

void HeroUIGetSkill::OnPointerClick(PointerEventData&) {
    IHeroSkill* skill = heroSkill.Get();
    if (!skill || skill->range() > 0)
        return;
    if (Usable())
        skill->Action({}, m_onUsed);
    // Reached even when the skill could not be used, so a tap on a range-0 skill leaves the button
    // deselected.
    OnSelect(false);
}

void HeroUIGetSkill::OnSkillUsed(float timeAction) {
    if (HeroUI* slot = m_slot.Get())
        slot->OnSkillUsed(timeAction);
}

void HeroUIGetSkill::OnSkillChanged(bool activate) {
    // The object's state must be the opposite of activate, so equal values mean it is wrong:
    // active while activate is true, it is switched off.
    if (GameObject* o = deactivateObj.Get())
        if (o->activeSelf() == activate)
            o->SetActive(!activate);
}

void HeroUIGetSkill::OnSelect(bool selected) {
    if (GameObject* o = selectObj.Get())
        o->SetActive(selected);
    const HeroSkillUI_SkillManager* charges = heroUI_SkillManager.Get();
    // With a max of 1 the counter stays hidden, selected or not.
    if (GameObject* o = countSkillObj.Get())
        o->SetActive(!selected && charges && charges->max > 1);
    if (GameObject* h = hero.Get())
        if (HeroGetMovement* source = h->GetComponent<HeroGetMovement>())
            source->OnSelect(selected);
}

} // namespace lw

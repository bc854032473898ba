#pragma once
// The skill button of a hero slot, on the skill panel's object: a skill
// whose range is 0 is used by a tap; any other is aimed by dragging the
// "ControlSkillHero" marker (scaled to the range) and used where it drops.
//
// Contract
// - Init(slot) (each set-up and form swap of the slot's hero): follows the
//   new hero's skill (its readiness greys the button: deactivateObj shows
//   while it cannot act).
// - CreateObject(): the marker bound to the skill, only for a skill with a
//   range, a charge left and CanAction; else none (no drag).
// - A tap on a range-0 skill with a charge left and CanAction uses it at
//   the zero vector; a tap does nothing else.
// - A use that counts spends one charge (HeroUI::OnSkillUsed).
// - OnSelect(selected): selectObj while selected, the charge counter while
//   not (when the slot shows one), and the hero's selection marks.
// Frame loop only.

#include "battle/controls/ObjectItem.h"
#include "battle/core/IHeroSkill.h"
#include "battle/core/IHeroSkillUI.h"
#include "platform/Handle.h"
#include "platform/Input.h"
#include "platform/Signal.h"
#include "platform/Templates.h"

namespace lw {

class Camera;
class HeroSkillUI_SkillManager;
class HeroUI;

class HeroUIGetSkill final : public ObjectItem, public IHeroSkillUI, public IPointerClickHandler {
public:
    ObjectHandle countSkillObj;
    ObjectHandle deactivateObj;
    Handle<Camera> cameraView;
    ObjectHandle controlMovementHero;
    Handle<HeroSkillUI_SkillManager> heroUI_SkillManager;
    Handle<IHeroSkill> heroSkill;
    ObjectHandle hero;

    void Init(HeroUI* slot) override;
    GameObject* CreateObject() override;
    Camera* GetCameraControl() override { return cameraView.Get(); }
    void OnPointerClick(PointerEventData& e) override;
    void OnSelect(bool selected) override;
    void OnSkillUsed(float timeAction);
    void OnSkillChanged(bool activate);

    void Awake() override;

    static void Reflect(Fields<HeroUIGetSkill>& f) {
        ReflectBase(f);
        f.Field("countSkillObj", &HeroUIGetSkill::countSkillObj).Field("deactivateObj", &HeroUIGetSkill::deactivateObj);
    }

private:
    bool Usable() const;

    Handle<HeroUI> m_slot;
    Signal<bool>::Id m_changed = 0;
    IHeroSkill::UsedCallback m_onUsed;
};

} // namespace lw

#pragma once
// The charges of a hero slot's active skill: how many uses are stored, the
// running fill of the last use and the reload of the next charge.
//
// Contract
// - count (set) clamps to [0, max], writes the counter text, greys the
//   icon exactly when no charge is left and no use is running, and puts out
//   the ready highlight when no charge is left.
// - Action(timeLoad, max) restarts from full: max charges, the counter
//   shown only when max > 1, then the charge cycle below.
// - The cycle, one step per frame in scaled game time: while charges are
//   missing, the running phase (skillUsing, loadUsing goes from 1 to 0 over
//   timeAction, the running time of the last use), then the reload phase
//   (load goes from 0 to 1 over timeLoad), then one charge comes back with
//   the highlight and "hero_skill_loaded". Every missing charge takes
//   timeAction + timeLoad.
// - StopAction ends the cycle and empties everything (count 0).
// - Stepping allocates nothing; the counter text is written only when the
//   count changes.

#include "battle/core/IHeroSkillUI.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/ImageMaterial.h"

namespace lw {

class HeroSkillUI_SkillManager : public Component, public IHeroSkillUI {
public:
    Handle<Image> load;
    Handle<Image> loadUsing;
    Handle<ImageMaterial> icon;
    ObjectHandle countSkillObj;
    ObjectHandle loadedObj;
    Handle<Text> countText;
    float timeAction = 0;
    int max = 0;
    float t = 0;
    bool skillUsing = false;

    void Init(HeroUI*) override {}
    int count() const { return m_c; }
    void count(int value);
    void Action(float timeLoad, int maxCharges);
    void StopAction();
    void SetupDefault();
    void HighLight();
    bool running() const { return m_phase != Phase::off; }
    bool reloading() const { return m_phase == Phase::reload; }

    void Update() override;

    static void Reflect(Fields<HeroSkillUI_SkillManager>& f) {
        f.Field("load", &HeroSkillUI_SkillManager::load)
            .Field("loadUsing", &HeroSkillUI_SkillManager::loadUsing)
            .Field("icon", &HeroSkillUI_SkillManager::icon)
            .Field("countSkillObj", &HeroSkillUI_SkillManager::countSkillObj)
            .Field("loadedObj", &HeroSkillUI_SkillManager::loadedObj)
            .Field("countText", &HeroSkillUI_SkillManager::countText);
    }

private:
    enum class Phase { off, waiting, using_, reload };
    void Refresh();

    Phase m_phase = Phase::off;
    float m_timeLoad = 0;
    int m_c = 0;
    int m_shown = -1;
};

} // namespace lw

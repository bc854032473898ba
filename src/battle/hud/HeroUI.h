#pragma once
// One slot of the battle HUD's hero column. The slot owns its hero on the
// map: it spawns it at battle start and walks it to its stand point,
// revives it after its countdown, swaps it for another form object, shows
// its grave while it is down, and keeps its skill charges.
//
// Contract
// - Setup(data): hides the grave; the slot shows exactly when data exists
//   (without it the skill panel goes off and nothing else happens). The
//   portrait becomes the definition's avatar. A slot that has a hero brings
//   it back where it is (revival, or a fresh set-up in place); one without
//   spawns the definition's template at the map's hero start and orders it
//   to its hero point (the slot's index). Then the "Reborn" effect, full
//   charges (maxSkill, one back every timeLoadMainSkill) and one of the
//   definition's voices (none when it has none).
// - ReplaceHero(source, position): keeps the old hero's pet and facing;
//   despawns every active hero object of the slot's cache (one object per
//   template, made on first use and reused for the battle); places and
//   activates the object of `source` (a template no definition hands out,
//   a second form, is linked to the slot's definition before it is made,
//   so its data finds the hero), hooks the hp bar and the knock-down,
//   writes the hero's slot, sets up the skill panel (the charges go on as
//   they are), stops the countdown, spawns it (ObjectInit::Init) and hands
//   it the kept pet. Kits swap forms through it.
// - Knock-down of the current hero, when it carries the ally death
//   (IAllyDestroy): the countdown of its current timeReborn (max(t, 0)),
//   the charges stop and empty, the pooled "RipDie" grave at its position
//   (0, -0.1, -0.1) lower; with the VIP immediate revival, once per hero
//   per battle, the countdown ends at its next step.
// - UseSkill(point): what the skill button does on a tap (range 0, point
//   ignored) or a drop: with a charge left and CanAction, the hero's skill
//   is used; a use that counts spends one charge and records its running
//   time. False when nothing was tried.
// - Event log: "hero_spawned" at every spawn (hero, form: the template of
//   the object, slot, x, y), "hero_skill" at
//   every counted use (hero, time), "hero_died" at a knock-down that starts
//   a countdown (hero, timeReborn), "hero_revived" when the countdown's end
//   brings the hero back (hero).
// - Frame loop only.

#include "battle/core/IHeroSkill.h"
#include "battle/hud/HeroSkillUI.h"
#include "battle/hud/HeroUI_Blood.h"
#include "data/HeroID.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Templates.h"
#include "platform/ui/Image.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lw {

class HeroDatabase;
class HeroSkillUI_SkillManager;
class HeroTable;
class HeroUI_Reborn;
class IMovement;

class HeroUI : public Component {
public:
    static constexpr float kRebornEffectTime = 1;

    Handle<Image> icon;
    Handle<HeroSkillUI> skillUI;
    Handle<HeroUI_Blood> blood;
    ObjectHandle hero;
    Handle<HeroSkillUI_SkillManager> skillManager;
    Handle<HeroUI_Reborn> rebornManager;
    const HeroDatabase* heroDatabase = nullptr;
    ObjectHandle ripDie;
    std::vector<HeroID> heroReborned;
    std::vector<std::pair<std::string, ObjectHandle>> heroCache;

    void Setup(const HeroDatabase* data);
    void Setup() { Setup(heroDatabase); }
    void ReplaceHero(std::string_view source, Vector3 position);
    void ActiveSkillUI(bool value);
    GameObject* GetHeroObj(std::string_view source);
    void OnHeroDestroyed(GameObject* fallen);

    [[nodiscard]] bool UseSkill(Vector3 point);
    void OnSkillUsed(float timeAction);
    IHeroSkill* heroSkill() const;
    IMovement* heroMovement() const;
    // The slot's place in the hero column (0 for the first).
    int slotIndex() const;
    // True from a knock-down that starts the countdown until the revival.
    bool down() const { return m_down; }

    void Awake() override;

    static void Reflect(Fields<HeroUI>& f) {
        f.Field("icon", &HeroUI::icon).Field("skillUI", &HeroUI::skillUI).Field("blood", &HeroUI::blood);
    }

private:
    void Hook(GameObject* heroObject);
    GameObject* PooledEffect(const char* name, Vector3 position);

    std::vector<ObjectHandle> m_hooked;
    IHeroSkill::UsedCallback m_onSkillUsed;
    bool m_down = false;
};

} // namespace lw

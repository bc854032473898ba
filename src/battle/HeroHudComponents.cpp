/*
 * Ties the classes of the hero HUD to the text names they are registered under. It is a list apart
 * from RegisterBattleComponents, so the battle's registration alone does not make these names
 * known.
 */
#include "battle/HeroHudComponents.h"

#include "battle/hud/HeroLockedUI.h"
#include "battle/hud/HeroSkillUI.h"
#include "battle/hud/HeroSkillUI_SkillManager.h"
#include "battle/hud/HeroTable.h"
#include "battle/hud/HeroUI.h"
#include "battle/hud/HeroUIGetMovement.h"
#include "battle/hud/HeroUIGetSkill.h"
#include "battle/hud/HeroUI_Blood.h"
#include "battle/hud/HeroUI_Reborn.h"
#include "platform/Templates.h"

namespace lw {

void RegisterHeroHudComponents() {
    ComponentRegistry::Register<HeroTable>("HeroTable");
    ComponentRegistry::Register<HeroUI>("HeroUI");
    ComponentRegistry::Register<HeroSkillUI>("HeroSkillUI");
    ComponentRegistry::Register<HeroSkillUI_SkillManager>("HeroSkillUI_SkillManager");
    ComponentRegistry::Register<HeroUI_Blood>("HeroUI_Blood");
    ComponentRegistry::Register<HeroUI_Reborn>("HeroUI_Reborn");
    // Works with HeroUI, which it looks for among its parents in order to learn which hero the
    // slot holds.
    ComponentRegistry::Register<HeroUIGetMovement>("HeroUIGetMovement");
    ComponentRegistry::Register<HeroUIGetSkill>("HeroUIGetSkill");
    ComponentRegistry::Register<HeroLockedUI>("HeroLockedUI");
}

} // namespace lw

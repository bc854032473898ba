#include "battle/HeroHudComponents.h"

#include "battle/HeroLockedUI.h"
#include "battle/HeroSkillUI.h"
#include "battle/HeroSkillUI_SkillManager.h"
#include "battle/HeroTable.h"
#include "battle/HeroUI.h"
#include "battle/HeroUIGetMovement.h"
#include "battle/HeroUIGetSkill.h"
#include "battle/HeroUI_Blood.h"
#include "battle/HeroUI_Reborn.h"
#include "platform/Templates.h"

namespace lw {

void RegisterHeroHudComponents() {
    ComponentRegistry::Register<HeroTable>("HeroTable");
    ComponentRegistry::Register<HeroUI>("HeroUI");
    ComponentRegistry::Register<HeroSkillUI>("HeroSkillUI");
    ComponentRegistry::Register<HeroSkillUI_SkillManager>("HeroSkillUI_SkillManager");
    ComponentRegistry::Register<HeroUI_Blood>("HeroUI_Blood");
    ComponentRegistry::Register<HeroUI_Reborn>("HeroUI_Reborn");
    ComponentRegistry::Register<HeroUIGetMovement>("HeroUIGetMovement");
    ComponentRegistry::Register<HeroUIGetSkill>("HeroUIGetSkill");
    ComponentRegistry::Register<HeroLockedUI>("HeroLockedUI");
}

} // namespace lw

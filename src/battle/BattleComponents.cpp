/*
 * Ties battle component classes to the text names they are found by, then calls the flow, control
 * and item registrations, so that one call to RegisterBattleComponents fills four lists. The
 * entries go into the static registry and nothing is kept here. The hero HUD has its own function,
 * which is not called from this one.
 */
#include "battle/BattleComponents.h"

#include "battle/BattleControlComponents.h"
#include "battle/BattleFlowComponents.h"
#include "battle/BattleItemComponents.h"
#include "battle/MusketeersManager.h"
#include "battle/core/Base_Affect.h"
#include "battle/core/Base_Data.h"
#include "battle/core/Base_Healthy.h"
#include "battle/core/Body.h"
#include "battle/core/CharacterSkinRandom.h"
#include "battle/core/Click_Hit.h"
#include "battle/core/Dylan_ActiveSkill_FindTarget.h"
#include "battle/core/ObjectInit.h"
#include "battle/hud/BloodBar.h"
#include "battle/hud/BloodBarTarget.h"
#include "battle/hud/RangeDisplay.h"
#include "battle/map/EndRoadEffect.h"
#include "battle/map/Inviroment.h"
#include "battle/map/Map.h"
#include "battle/map/MapInviromentElement.h"
#include "battle/map/Path.h"
#include "battle/map/PathDrawer.h"
#include "battle/map/PathMovement.h"
#include "platform/Templates.h"

namespace lw {

void RegisterBattleComponents() {
    // The string is what a lookup by name has to match, and the compiler does not compare it with
    // the class. After a rename of the class alone, the old name would still be the registered
    // one.
    ComponentRegistry::Register<ObjectInit>("ObjectInit");
    ComponentRegistry::Register<Base_Data>("Base_Data");
    ComponentRegistry::Register<Body>("Body");
    ComponentRegistry::Register<CharacterSkinRandom>("CharacterSkinRandom");
    ComponentRegistry::Register<RangeDisplay>("RangeDisplay");
    ComponentRegistry::Register<Dylan_ActiveSkill_FindTarget>("Dylan_ActiveSkill_FindTarget");
    ComponentRegistry::Register<Base_Healthy>("Base_Healthy");
    ComponentRegistry::Register<Click_Hit>("Click_Hit");
    ComponentRegistry::Register<BloodBar>("BloodBar");
    ComponentRegistry::Register<BloodBarTarget>("BloodBarTarget");
    ComponentRegistry::Register<Base_Affect>("Base_Affect");
    ComponentRegistry::Register<Map>("Map");
    ComponentRegistry::Register<Path>("Path");
    ComponentRegistry::Register<PathDrawer>("PathDrawer");
    ComponentRegistry::Register<PathMovement>("PathMovement");
    ComponentRegistry::Register<Inviroment>("Inviroment");
    ComponentRegistry::Register<MapInviromentElement>("MapInviromentElement");
    ComponentRegistry::Register<EndRoadEffect>("EndRoadEffect");
    ComponentRegistry::Register<MusketeersManager>("MusketeersManager");
    // These three lists are part of this call, so calling one of them separately as well would
    // register its names twice.
    RegisterBattleFlowComponents();
    RegisterBattleControlComponents();
    RegisterBattleItemComponents();
}

} // namespace lw

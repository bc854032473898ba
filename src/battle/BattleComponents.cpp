#include "battle/BattleComponents.h"

#include "battle/Base_Affect.h"
#include "battle/Base_Data.h"
#include "battle/Base_Healthy.h"
#include "battle/BattleControlComponents.h"
#include "battle/BattleFlowComponents.h"
#include "battle/BattleItemComponents.h"
#include "battle/BloodBar.h"
#include "battle/BloodBarTarget.h"
#include "battle/Body.h"
#include "battle/CharacterSkinRandom.h"
#include "battle/EndRoadEffect.h"
#include "battle/Inviroment.h"
#include "battle/Map.h"
#include "battle/MapInviromentElement.h"
#include "battle/ObjectInit.h"
#include "battle/Path.h"
#include "battle/PathDrawer.h"
#include "battle/PathMovement.h"
#include "battle/RangeDisplay.h"
#include "platform/Templates.h"

namespace lw {

void RegisterBattleComponents() {
    ComponentRegistry::Register<ObjectInit>("ObjectInit");
    ComponentRegistry::Register<Base_Data>("Base_Data");
    ComponentRegistry::Register<Body>("Body");
    ComponentRegistry::Register<CharacterSkinRandom>("CharacterSkinRandom");
    ComponentRegistry::Register<RangeDisplay>("RangeDisplay");
    ComponentRegistry::Register<Base_Healthy>("Base_Healthy");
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
    RegisterBattleFlowComponents();
    RegisterBattleControlComponents();
    RegisterBattleItemComponents();
}

} // namespace lw

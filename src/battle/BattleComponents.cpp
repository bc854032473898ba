#include "battle/BattleComponents.h"

#include "battle/Base_Affect.h"
#include "battle/Base_Data.h"
#include "battle/Base_Healthy.h"
#include "battle/Body.h"
#include "battle/Map.h"
#include "battle/ObjectInit.h"
#include "battle/Path.h"
#include "battle/PathMovement.h"
#include "platform/Templates.h"

namespace lw {

void RegisterBattleComponents() {
    ComponentRegistry::Register<ObjectInit>("ObjectInit");
    ComponentRegistry::Register<Base_Data>("Base_Data");
    ComponentRegistry::Register<Body>("Body");
    ComponentRegistry::Register<Base_Healthy>("Base_Healthy");
    ComponentRegistry::Register<Base_Affect>("Base_Affect");
    ComponentRegistry::Register<Map>("Map");
    ComponentRegistry::Register<Path>("Path");
    ComponentRegistry::Register<PathMovement>("PathMovement");
}

} // namespace lw

#include "towers/TowerComponents.h"

#include "platform/Templates.h"
#include "towers/BuildProcess.h"
#include "towers/Tower.h"
#include "towers/TowerDeactive.h"
#include "towers/TowerPoint.h"
#include "towers/TowerPointManager.h"
#include "towers/TowerPointRange.h"
#include "towers/TowerPointRangeScaler.h"
#include "towers/TowerPointState.h"
#include "towers/TowerPoint_HellFire.h"
#include "towers/Tower_Attack.h"
#include "towers/Tower_Data.h"
#include "towers/projectiles/ProjectileComponents.h"

namespace lw {

void RegisterTowerComponents() {
    ComponentRegistry::Register<Tower>("Tower");
    ComponentRegistry::Register<Tower_Data>("Tower_Data");
    ComponentRegistry::Register<Tower_Attack>("Tower_Attack");
    ComponentRegistry::Register<TowerPoint>("TowerPoint");
    ComponentRegistry::Register<TowerPointState>("TowerPointState");
    ComponentRegistry::Register<BuildProcess>("BuildProcess");
    ComponentRegistry::Register<TowerPointRange>("TowerPointRange");
    ComponentRegistry::Register<TowerPointRangeScaler>("TowerPointRangeScaler");
    ComponentRegistry::Register<TowerPoint_HellFire>("TowerPoint_HellFire");
    ComponentRegistry::Register<TowerDeactive>("TowerDeactive");
    ComponentRegistry::Register<TowerPointManager>("TowerPointManager");
    RegisterProjectileComponents();
}

} // namespace lw

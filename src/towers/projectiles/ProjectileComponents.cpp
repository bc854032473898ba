#include "towers/projectiles/ProjectileComponents.h"

#include "platform/Templates.h"
#include "towers/SoldierArcher_Attack.h"
#include "towers/TowerArcher_Ability.h"
#include "towers/TowerArcher_Attack.h"
#include "towers/projectiles/Arrow.h"
#include "towers/projectiles/ArrowFariosArcherSkill.h"
#include "towers/projectiles/ArrowPointer.h"
#include "towers/projectiles/ArrowPointerStraight.h"
#include "towers/projectiles/ProjectileSources.h"
#include "towers/projectiles/ShotEffect.h"

namespace lw {

void RegisterProjectileComponents() {
    ComponentRegistry::Register<ProjectileSources>("ProjectileSources");
    ComponentRegistry::Register<ShotEffect>("ShotEffect");
    ComponentRegistry::Register<Arrow>("Arrow");
    ComponentRegistry::Register<ArrowPointer>("ArrowPointer");
    ComponentRegistry::Register<ArrowPointerStraight>("ArrowPointerStraight");
    ComponentRegistry::Register<ArrowFariosArcherSkill>("ArrowFariosArcherSkill");
    ComponentRegistry::Register<TowerArcher_Attack>("TowerArcher_Attack");
    ComponentRegistry::Register<SoldierArcher_Attack>("SoldierArcher_Attack");
    ComponentRegistry::Register<TowerArcher_Ability>("TowerArcher_Ability");
}

} // namespace lw

#include "enemies/EnemyComponents.h"

#include "enemies/BuffVermando.h"
#include "enemies/Captain2_Attack.h"
#include "enemies/Captain2_Destroy.h"
#include "enemies/Captain2_Motor.h"
#include "enemies/Captain2_SummonAction.h"
#include "enemies/Diver_Transform.h"
#include "enemies/Dragonfly_Motor.h"
#include "enemies/Dragonfly_Transform.h"
#include "enemies/EnemyDecoy.h"
#include "enemies/EnemySwimming_Destroy.h"
#include "enemies/EnemySwimming_Transform.h"
#include "enemies/Enemy_Activate.h"
#include "enemies/Enemy_BloodBar.h"
#include "enemies/Enemy_Chicken.h"
#include "enemies/Enemy_Data.h"
#include "enemies/Enemy_Destroy.h"
#include "enemies/Enemy_DropEquipment.h"
#include "enemies/Enemy_EndRoad.h"
#include "enemies/Enemy_HellFire.h"
#include "enemies/Enemy_Hypnosis.h"
#include "enemies/Enemy_MeleeAttack.h"
#include "enemies/Enemy_Motor.h"
#include "enemies/Enemy_Revival.h"
#include "enemies/Enemy_SelectTarget.h"
#include "enemies/Enemy_SpiderWeb.h"
#include "enemies/Enemy_TakeAway.h"
#include "enemies/Enemy_Waiting.h"
#include "enemies/bosses/BossComponents.h"
#include "enemies/Grad_Attack.h"
#include "enemies/Grad_FindTarget.h"
#include "enemies/Orman_Attack.h"
#include "enemies/Orman_DeactiveCannonBall.h"
#include "enemies/Orman_FindTarget.h"
#include "enemies/Vermando2_Attack.h"
#include "enemies/Vermando2_Motor.h"
#include "platform/Templates.h"

namespace lw {

void RegisterEnemyComponents() {
    ComponentRegistry::Register<Enemy_Data>("Enemy_Data");
    ComponentRegistry::Register<Enemy_Motor>("Enemy_Motor");
    ComponentRegistry::Register<Enemy_Attack>("Enemy_Attack");
    ComponentRegistry::Register<Enemy_MeleeAttack>("Enemy_MeleeAttack");
    ComponentRegistry::Register<Enemy_Activate>("Enemy_Activate");
    ComponentRegistry::Register<Enemy_Waiting>("Enemy_Waiting");
    ComponentRegistry::Register<Enemy_SelectTarget>("Enemy_SelectTarget");
    ComponentRegistry::Register<Enemy_Destroy>("Enemy_Destroy");
    ComponentRegistry::Register<Enemy_EndRoad>("Enemy_EndRoad");
    ComponentRegistry::Register<Enemy_DropEquipment>("Enemy_DropEquipment");
    ComponentRegistry::Register<Enemy_Revival>("Enemy_Revival");
    ComponentRegistry::Register<Enemy_Hypnosis>("Enemy_Hypnosis");
    ComponentRegistry::Register<Enemy_TakeAway>("Enemy_TakeAway");
    ComponentRegistry::Register<Enemy_HellFire>("Enemy_HellFire");
    ComponentRegistry::Register<BuffVermando>("BuffVermando");
    ComponentRegistry::Register<Enemy_BloodBar>("Enemy_BloodBar");
    ComponentRegistry::Register<Enemy_Chicken>("Enemy_Chicken");
    ComponentRegistry::Register<Enemy_SpiderWeb>("Enemy_SpiderWeb");
    ComponentRegistry::Register<EnemyDecoy>("EnemyDecoy");
    RegisterBossComponents();
    // The enemies that change at the coastline.
    ComponentRegistry::Register<Diver_Transform>("Diver_Transform");
    ComponentRegistry::Register<EnemySwimming_Transform>("EnemySwimming_Transform");
    ComponentRegistry::Register<EnemySwimming_Destroy>("EnemySwimming_Destroy");
    ComponentRegistry::Register<Dragonfly_Transform>("Dragonfly_Transform");
    ComponentRegistry::Register<Dragonfly_Motor>("Dragonfly_Motor");
    // The summoning captain.
    ComponentRegistry::Register<Captain2_Attack>("Captain2_Attack");
    ComponentRegistry::Register<Captain2_Motor>("Captain2_Motor");
    ComponentRegistry::Register<Captain2_SummonAction>("Captain2_SummonAction");
    ComponentRegistry::Register<Captain2_Destroy>("Captain2_Destroy");
    // The area strikers.
    ComponentRegistry::Register<Grad_Attack>("Grad_Attack");
    ComponentRegistry::Register<Grad_FindTarget>("Grad_FindTarget");
    ComponentRegistry::Register<Orman_Attack>("Orman_Attack");
    ComponentRegistry::Register<Orman_FindTarget>("Orman_FindTarget");
    ComponentRegistry::Register<Orman_DeactiveCannonBall>("Orman_DeactiveCannonBall");
    // The hiding caster.
    ComponentRegistry::Register<Vermando2_Attack>("Vermando2_Attack");
    ComponentRegistry::Register<Vermando2_Motor>("Vermando2_Motor");
}

} // namespace lw

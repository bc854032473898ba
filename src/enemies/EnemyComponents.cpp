/*
 * Enters the enemy component classes in ComponentRegistry, each under a string that repeats its
 * class name, and calls RegisterBossComponents for the bosses' own list. The class and the string
 * are written separately, so the compiler does not notice when they disagree. Several registered
 * classes have no include of their own name and come in through another header, so an include that
 * looks unneeded may still carry a class used below.
 */
#include "enemies/EnemyComponents.h"

#include "enemies/AngryMonkey_Attack.h"
#include "enemies/Bamber_Attack.h"
#include "enemies/Bamber_Explosive.h"
#include "enemies/Bamber_Smoke.h"
#include "enemies/Bang_Attack.h"
#include "enemies/Bang_Destroy.h"
#include "enemies/Baver_Attack.h"
#include "enemies/BuffVermando.h"
#include "enemies/Captain2_Attack.h"
#include "enemies/Captain2_Destroy.h"
#include "enemies/Captain2_Motor.h"
#include "enemies/Captain2_SummonAction.h"
#include "enemies/ChestAndZippy_Die.h"
#include "enemies/Chest_Healthy.h"
#include "enemies/Cream_Destroy.h"
#include "enemies/Crett_Attack.h"
#include "enemies/Cryolite_Attack.h"
#include "enemies/Diver_Transform.h"
#include "enemies/Dragonfly_Motor.h"
#include "enemies/Dragonfly_Transform.h"
#include "enemies/EnemyCloseFindTarget.h"
#include "enemies/EnemyDecoy.h"
#include "enemies/EnemySwimming_Destroy.h"
#include "enemies/EnemySwimming_Transform.h"
#include "enemies/Enemy_ActionMotor.h"
#include "enemies/Enemy_Activate.h"
#include "enemies/Enemy_BloodBar.h"
#include "enemies/Enemy_BloodBarTarget.h"
#include "enemies/Enemy_Chicken.h"
#include "enemies/Enemy_Data.h"
#include "enemies/Enemy_Destroy.h"
#include "enemies/Enemy_DropEquipment.h"
#include "enemies/Enemy_EndRoad.h"
#include "enemies/Enemy_FireArrow.h"
#include "enemies/Enemy_HellFire.h"
#include "enemies/Enemy_Hypnosis.h"
#include "enemies/Enemy_Infomation.h"
#include "enemies/Enemy_MeleeAttack.h"
#include "enemies/Enemy_Motor.h"
#include "enemies/Enemy_Revival.h"
#include "enemies/Enemy_SelectTarget.h"
#include "enemies/Enemy_SpiderWeb.h"
#include "enemies/Enemy_Tag.h"
#include "enemies/Enemy_TakeAway.h"
#include "enemies/Enemy_Waiting.h"
#include "enemies/Grad_Attack.h"
#include "enemies/Grad_FindTarget.h"
#include "enemies/Ispolini_Attack.h"
#include "enemies/Ispolini_Smash.h"
#include "enemies/KingCrab_Attack.h"
#include "enemies/KingCrab_Healthy.h"
#include "enemies/KingCrab_SummonAction.h"
#include "enemies/Mire.h"
#include "enemies/Moss_Apear.h"
#include "enemies/Moss_Destroy.h"
#include "enemies/Octopus_HealthBuffs.h"
#include "enemies/Orcs_Destroy.h"
#include "enemies/Orcs_Healthy.h"
#include "enemies/Orman_Attack.h"
#include "enemies/Orman_DeactiveCannonBall.h"
#include "enemies/Orman_FindTarget.h"
#include "enemies/Poseidon_LockTowerAction.h"
#include "enemies/Verman_Attack.h"
#include "enemies/Verman_BuffHellFire.h"
#include "enemies/Verman_Die.h"
#include "enemies/Verman_Life.h"
#include "enemies/Vermando2_Attack.h"
#include "enemies/Vermando2_Motor.h"
#include "enemies/Vermando_Attack.h"
#include "enemies/Vermando_Buff.h"
#include "enemies/Warlock_Attack.h"
#include "enemies/Warlock_HealthBuffs.h"
#include "enemies/Whales.h"
#include "enemies/Wormery_Data.h"
#include "enemies/Yumee_Attack.h"
#include "enemies/Yumee_Transform.h"
#include "enemies/Ziz_Apear.h"
#include "enemies/bosses/BossComponents.h"
#include "platform/Templates.h"

namespace lw {

// Runs straight through without conditions, so a single call covers the ordinary enemies and the
// bosses. It has to run before anything looks up one of these names. A new enemy component needs
// its header above and a line here with the exact spelling of the class. That holds for odd
// spellings too, such as Apear and Infomation: changing only the string would leave the class
// registered under a name that no longer matches it.
void RegisterEnemyComponents() {
    ComponentRegistry::Register<Enemy_Data>("Enemy_Data");
    ComponentRegistry::Register<Enemy_Motor>("Enemy_Motor");
    // Enemy_Attack has no include of its own name above; its definition arrives through another
    // enemy header, as Register needs the class as its template argument.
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
    // Not the same class as Vermando_Buff, registered further down. Both names compile in either
    // place, so take care when moving or copying these lines.
    ComponentRegistry::Register<BuffVermando>("BuffVermando");
    ComponentRegistry::Register<Enemy_BloodBar>("Enemy_BloodBar");
    ComponentRegistry::Register<Enemy_Chicken>("Enemy_Chicken");
    ComponentRegistry::Register<Enemy_SpiderWeb>("Enemy_SpiderWeb");
    // Its Reflect lists the three animation states and damageFactor. The bar and skeleton handles
    // are not listed, since Awake finds them among the children, and the target is set at run time
    // by SetTarget.
    ComponentRegistry::Register<EnemyDecoy>("EnemyDecoy");
    // The bosses' components are registered by their own function, so a new boss class belongs
    // there and not in this list.
    RegisterBossComponents();
    // The ranged attack, the tag, the panel's data and the hp bar over a decoy.
    ComponentRegistry::Register<Enemy_FireArrow>("Enemy_FireArrow");
    ComponentRegistry::Register<Enemy_Tag>("Enemy_Tag");
    // The spelling follows the class and its header; the string has to keep it as well.
    ComponentRegistry::Register<Enemy_Infomation>("Enemy_Infomation");
    ComponentRegistry::Register<Enemy_BloodBarTarget>("Enemy_BloodBarTarget");
    // The attack kits, the exploders and splitters, the chests.
    ComponentRegistry::Register<EnemyCloseFindTarget>("EnemyCloseFindTarget");
    ComponentRegistry::Register<AngryMonkey_Attack>("AngryMonkey_Attack");
    // One of the kits that the close finder registered just above serves. That finder is a
    // component in its own right and starts with a Range of 0.5, set by its constructor.
    ComponentRegistry::Register<Baver_Attack>("Baver_Attack");
    ComponentRegistry::Register<Crett_Attack>("Crett_Attack");
    ComponentRegistry::Register<Cryolite_Attack>("Cryolite_Attack");
    ComponentRegistry::Register<Bamber_Attack>("Bamber_Attack");
    ComponentRegistry::Register<Bamber_Explosive>("Bamber_Explosive");
    ComponentRegistry::Register<Bamber_Smoke>("Bamber_Smoke");
    ComponentRegistry::Register<Bang_Attack>("Bang_Attack");
    ComponentRegistry::Register<Bang_Destroy>("Bang_Destroy");
    // Cream_Attack has no include of its own name; only Cream_Destroy.h is listed for this pair.
    ComponentRegistry::Register<Cream_Attack>("Cream_Attack");
    ComponentRegistry::Register<Cream_Destroy>("Cream_Destroy");
    ComponentRegistry::Register<Chest_Healthy>("Chest_Healthy");
    // A separate class from Chest_Healthy on the line before, with its own name in the registry.
    // Of the two, only Chest_Healthy has an include of its own name.
    ComponentRegistry::Register<ChestAndZippy_Healthy>("ChestAndZippy_Healthy");
    ComponentRegistry::Register<ChestAndZippy_Die>("ChestAndZippy_Die");
    // The enemies that change at the coastline.
    ComponentRegistry::Register<Diver_Transform>("Diver_Transform");
    ComponentRegistry::Register<EnemySwimming_Transform>("EnemySwimming_Transform");
    ComponentRegistry::Register<EnemySwimming_Destroy>("EnemySwimming_Destroy");
    // Reflects dataTransform, dataChilds and stateTransform, which are the successor, the enemies
    // to drop and the clip to play. The skeleton handle and the two progress flags are left out
    // because they belong to the running battle.
    ComponentRegistry::Register<Dragonfly_Transform>("Dragonfly_Transform");
    // Reflects no fields of its own. In Awake it looks for a Dragonfly_Transform on the same game
    // object, so the pause during the change works only when both components sit on one object.
    ComponentRegistry::Register<Dragonfly_Motor>("Dragonfly_Motor");
    // The summoning captain.
    ComponentRegistry::Register<Captain2_Attack>("Captain2_Attack");
    ComponentRegistry::Register<Captain2_Motor>("Captain2_Motor");
    ComponentRegistry::Register<Captain2_SummonAction>("Captain2_SummonAction");
    ComponentRegistry::Register<Captain2_Destroy>("Captain2_Destroy");
    // The area strikers.
    ComponentRegistry::Register<Grad_Attack>("Grad_Attack");
    // The finder is registered apart from the attack, as a component with its own name; the same
    // goes for Orman_FindTarget below.
    ComponentRegistry::Register<Grad_FindTarget>("Grad_FindTarget");
    ComponentRegistry::Register<Orman_Attack>("Orman_Attack");
    ComponentRegistry::Register<Orman_FindTarget>("Orman_FindTarget");
    ComponentRegistry::Register<Orman_DeactiveCannonBall>("Orman_DeactiveCannonBall");
    // The hiding caster.
    ComponentRegistry::Register<Vermando2_Attack>("Vermando2_Attack");
    ComponentRegistry::Register<Vermando2_Motor>("Vermando2_Motor");
    // Healers and buffers.
    ComponentRegistry::Register<Octopus_HealthBuffs>("Octopus_HealthBuffs");
    // The motors of this group, Octopus_Motor, Warlock_Motor, Verman_Motor and Vermando_Motor,
    // have no includes of their own names. They depend on the other enemy headers above.
    ComponentRegistry::Register<Octopus_Motor>("Octopus_Motor");
    ComponentRegistry::Register<Warlock_HealthBuffs>("Warlock_HealthBuffs");
    ComponentRegistry::Register<Warlock_Motor>("Warlock_Motor");
    ComponentRegistry::Register<Warlock_Attack>("Warlock_Attack");
    ComponentRegistry::Register<Verman_BuffHellFire>("Verman_BuffHellFire");
    ComponentRegistry::Register<Verman_Motor>("Verman_Motor");
    ComponentRegistry::Register<Verman_Attack>("Verman_Attack");
    ComponentRegistry::Register<Verman_Die>("Verman_Die");
    ComponentRegistry::Register<Verman_Life>("Verman_Life");
    // The counterpart in name of BuffVermando near the top; each string must stay with its own
    // class.
    ComponentRegistry::Register<Vermando_Buff>("Vermando_Buff");
    ComponentRegistry::Register<Vermando_Motor>("Vermando_Motor");
    ComponentRegistry::Register<Vermando_Attack>("Vermando_Attack");
    ComponentRegistry::Register<Poseidon_LockTowerAction>("Poseidon_LockTowerAction");
    // Giants and the king crab.
    ComponentRegistry::Register<Ispolini_Smash>("Ispolini_Smash");
    ComponentRegistry::Register<Ispolini_Attack>("Ispolini_Attack");
    // Registered beside Ispolini_Attack under a name of its own, so the two can be told apart by
    // the final digit alone. Neither this class nor Ispolini_Motor has an include of its own name.
    ComponentRegistry::Register<Ispolini_Attack2>("Ispolini_Attack2");
    ComponentRegistry::Register<Ispolini_Motor>("Ispolini_Motor");
    ComponentRegistry::Register<KingCrab_Attack>("KingCrab_Attack");
    // The longest name here, and the string repeats it in full. This finder and KingCrab_Motor
    // also come in through another header.
    ComponentRegistry::Register<KingCrab_SpecialAttack_FindTarget>("KingCrab_SpecialAttack_FindTarget");
    ComponentRegistry::Register<KingCrab_Healthy>("KingCrab_Healthy");
    ComponentRegistry::Register<KingCrab_Motor>("KingCrab_Motor");
    ComponentRegistry::Register<KingCrab_SummonAction>("KingCrab_SummonAction");
    // Splitting and transforming enemies, and the whales.
    ComponentRegistry::Register<Moss_Destroy>("Moss_Destroy");
    ComponentRegistry::Register<Moss_Apear>("Moss_Apear");
    ComponentRegistry::Register<Mire>("Mire");
    ComponentRegistry::Register<Orcs_Destroy>("Orcs_Destroy");
    ComponentRegistry::Register<Orcs_Healthy>("Orcs_Healthy");
    ComponentRegistry::Register<Yumee_Transform>("Yumee_Transform");
    ComponentRegistry::Register<Yumee_Attack>("Yumee_Attack");
    ComponentRegistry::Register<Wormery_Data>("Wormery_Data");
    ComponentRegistry::Register<Ziz_Apear>("Ziz_Apear");
    ComponentRegistry::Register<Whales>("Whales");
}

} // namespace lw

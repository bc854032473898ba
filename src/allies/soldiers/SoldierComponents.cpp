/*
 * Fills the component registry by name with the soldier types, then gives ItemFarmer a hook that
 * starts a character's arrival. Each key is a plain string apart from its C++ type, so renaming
 * the class does not rename the key.
 */
#include "allies/soldiers/SoldierComponents.h"

#include "allies/Character_Apear.h"
#include "allies/soldiers/AlienSoldier_Attack.h"
#include "allies/soldiers/AlienSoldier_Data.h"
#include "allies/soldiers/Soldier_Attack.h"
#include "allies/soldiers/Soldier_Data.h"
#include "allies/soldiers/Soldier_Infomation.h"
#include "allies/soldiers/Soldier_StrongAction.h"
#include "allies/soldiers/Soldier_StrongAttack.h"
#include "allies/soldiers/Soldier_StrongHealthy.h"
#include "allies/soldiers/Soldier_StrongMotor.h"
#include "allies/soldiers/Soldier_Strong_Affect.h"
#include "battle/items/ItemFarmer.h"
#include "platform/GameObject.h"
#include "platform/Templates.h"

namespace lw {

void RegisterSoldierComponents() {
    ComponentRegistry::Register<Soldier_Data>("Soldier_Data");
    ComponentRegistry::Register<Soldier_Attack>("Soldier_Attack");
    ComponentRegistry::Register<Soldier_Infomation>("Soldier_Infomation");
    ComponentRegistry::Register<Soldier_StrongAction>("Soldier_StrongAction");
    ComponentRegistry::Register<Soldier_StrongAttack>("Soldier_StrongAttack");
    ComponentRegistry::Register<Soldier_StrongHealthy>("Soldier_StrongHealthy");
    ComponentRegistry::Register<Soldier_StrongMotor>("Soldier_StrongMotor");
    ComponentRegistry::Register<Soldier_Strong_Affect>("Soldier_Strong_Affect");
    // The alien tower's soldiers.
    ComponentRegistry::Register<AlienSoldier_Data>("AlienSoldier_Data");
    // Only the two concrete alien attacks get a key; their common base AlienSoldier_Attack has an
    // empty DamageTarget and would deal nothing.
    ComponentRegistry::Register<AlienSoldier_Attack_Melee>("AlienSoldier_Attack_Melee");
    ComponentRegistry::Register<AlienSoldier_Attack_Laser>("AlienSoldier_Attack_Laser");
    // The character items bring their characters through their appearance.
    ItemFarmer::SetAppearHook([](GameObject* character) {
        Character_Apear* appear = character->GetComponent<Character_Apear>();
        // False reports that the character has no appearance component and nothing was started;
        // true is returned only after Init has been called.
        if (!appear)
            return false;
        appear->Init();
        return true;
    });
}

} // namespace lw

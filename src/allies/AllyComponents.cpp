#include "allies/AllyComponents.h"

#include "allies/AllyEvents.h"
#include "allies/Ally_Attack.h"
#include "allies/Ally_AutoHeal.h"
#include "allies/Ally_BloodBar.h"
#include "allies/Ally_Destroy.h"
#include "allies/Ally_Healthy.h"
#include "allies/Ally_Motor.h"
#include "allies/Character_Apear.h"
#include "allies/Character_Infomation.h"
#include "allies/Character_Life.h"
#include "allies/MusketeersGetMovement.h"
#include "allies/Musketeers_Attack.h"
#include "allies/Stuny_Attack.h"
#include "allies/heroes/Hero_ActiveSkill.h"
#include "allies/heroes/Hero_Affect.h"
#include "allies/heroes/Hero_Attack.h"
#include "allies/heroes/Hero_AutoHeal.h"
#include "allies/heroes/Hero_BuffDamage.h"
#include "allies/heroes/Hero_Data.h"
#include "allies/heroes/Hero_Healthy.h"
#include "allies/heroes/Hero_Infomation.h"
#include "allies/heroes/Hero_Motor.h"
#include "allies/heroes/Hero_Pet.h"
#include "allies/heroes/andor/Andor_ActiveSkill.h"
#include "allies/heroes/andor/Andor_ActiveSkill_FindTarget.h"
#include "allies/heroes/andor/Andor_Attack.h"
#include "allies/heroes/andor/Andor_Intrinsic1.h"
#include "allies/heroes/andor/Andor_IntroduceMap1.h"
#include "allies/heroes/spiderman/SpidermanVernom_Attack.h"
#include "allies/heroes/spiderman/Spiderman_ActiveSkill.h"
#include "allies/heroes/spiderman/Spiderman_Attack.h"
#include "allies/heroes/spiderman/Spiderman_Evolution.h"
#include "allies/heroes/spiderman/Spiderman_Motor.h"
#include "allies/heroes/stickmen/Stickmen_ActiveSkill.h"
#include "allies/heroes/stickmen/Stickmen_ActiveSkill_FindTarget.h"
#include "allies/heroes/stickmen/Stickmen_Attack.h"
#include "allies/heroes/stickmen/Stickmen_AutoDestruct.h"
#include "allies/heroes/stickmen/Stickmen_Intrinsic1.h"
#include "allies/heroes/stickmen/Stickmen_Motor.h"
#include "allies/heroes/stickmen/Stickmen_Shadow.h"
#include "allies/pets/PetComponents.h"
#include "allies/soldiers/SoldierComponents.h"
#include "allies/units/UnitComponents.h"
#include "battle/HeroHudComponents.h"
#include "platform/Templates.h"

namespace lw {

void RegisterAllyComponents() {
    RegisterHeroHudComponents();
    RegisterSoldierComponents();
    RegisterUnitComponents();
    ComponentRegistry::Register<AllyEvents>("AllyEvents");
    ComponentRegistry::Register<Ally_Motor>("Ally_Motor");
    ComponentRegistry::Register<Ally_AutoHeal>("Ally_AutoHeal");
    ComponentRegistry::Register<Ally_BloodBar>("Ally_BloodBar");
    ComponentRegistry::Register<Ally_Healthy>("Ally_Healthy");
    ComponentRegistry::Register<Ally_Destroy>("Ally_Destroy");
    ComponentRegistry::Register<Character_Apear>("Character_Apear");
    ComponentRegistry::Register<Character_Infomation>("Character_Infomation");
    ComponentRegistry::Register<Character_Life>("Character_Life");
    ComponentRegistry::Register<Stuny_Attack>("Stuny_Attack");
    // The stage's musketeer squad.
    ComponentRegistry::Register<Musketeers_Attack>("Musketeers_Attack");
    ComponentRegistry::Register<MusketeersGetMovement>("MusketeersGetMovement");
    ComponentRegistry::Register<Hero_Data>("Hero_Data");
    ComponentRegistry::Register<Hero_Motor>("Hero_Motor");
    ComponentRegistry::Register<Hero_Healthy>("Hero_Healthy");
    ComponentRegistry::Register<Hero_Affect>("Hero_Affect");
    ComponentRegistry::Register<Hero_AutoHeal>("Hero_AutoHeal");
    ComponentRegistry::Register<Hero_BuffDamage>("Hero_BuffDamage");
    ComponentRegistry::Register<Hero_Pet>("Hero_Pet");
    ComponentRegistry::Register<Hero_Infomation>("Hero_Infomation");
    ComponentRegistry::Register<Andor_ActiveSkill>("Andor_ActiveSkill");
    ComponentRegistry::Register<Andor_ActiveSkill_FindTarget>("Andor_ActiveSkill_FindTarget");
    ComponentRegistry::Register<Andor_Attack>("Andor_Attack");
    ComponentRegistry::Register<Andor_Intrinsic1>("Andor_Intrinsic1");
    ComponentRegistry::Register<Andor_IntroduceMap1>("Andor_IntroduceMap1");
    ComponentRegistry::Register<Spiderman_ActiveSkill>("Spiderman_ActiveSkill");
    ComponentRegistry::Register<Spiderman_Attack>("Spiderman_Attack");
    ComponentRegistry::Register<Spiderman_Motor>("Spiderman_Motor");
    ComponentRegistry::Register<Spiderman_Evolution>("Spiderman_Evolution");
    ComponentRegistry::Register<Spiderman_Devolution>("Spiderman_Devolution");
    ComponentRegistry::Register<SpidermanVernom_Attack>("SpidermanVernom_Attack");
    ComponentRegistry::Register<Stickmen_ActiveSkill>("Stickmen_ActiveSkill");
    ComponentRegistry::Register<Stickmen_ActiveSkill_FindTarget>("Stickmen_ActiveSkill_FindTarget");
    ComponentRegistry::Register<Stickmen_Attack>("Stickmen_Attack");
    ComponentRegistry::Register<Stickmen_AutoDestruct>("Stickmen_AutoDestruct");
    ComponentRegistry::Register<Stickmen_Intrinsic1>("Stickmen_Intrinsic1");
    ComponentRegistry::Register<Stickmen_Motor>("Stickmen_Motor");
    ComponentRegistry::Register<Stickmen_Shadow>("Stickmen_Shadow");
    RegisterPetComponents();
}

} // namespace lw

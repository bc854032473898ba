/*
 * Binds component classes to the strings that templates use for them, one Register call per class,
 * and hands the hero HUD, soldier, unit and pet groups to functions of their own. Class and string
 * are separate arguments, so the compiler does not check that they agree: a misspelt string still
 * builds and merely registers another name. Renaming a class therefore leaves its template name as
 * it was until the string changes too. A class's static Reflect, such as Ally_Destroy's, names the
 * fields a template can set.
 */
#include "allies/AllyComponents.h"

#include "allies/AllyEvents.h"
#include "allies/Ally_Attack.h"
#include "allies/Ally_AutoHeal.h"
#include "allies/Ally_BloodBar.h"
#include "allies/Ally_Destroy.h"
#include "allies/Ally_Healthy.h"
#include "allies/Ally_Motor.h"
#include "allies/Character_Apear.h"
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
#include "allies/heroes/arine/Arine_ActiveSkill.h"
#include "allies/heroes/arine/Arine_Attack.h"
#include "allies/heroes/arine/Arine_Data.h"
#include "allies/heroes/bloon/Bloon_ActiveSkill.h"
#include "allies/heroes/bloon/Bloon_Attack.h"
#include "allies/heroes/bloon/Bloon_Motor.h"
#include "allies/heroes/cowboy/Cowboy_ActiveSkill.h"
#include "allies/heroes/cowboy/Cowboy_ActiveSkill_FindTarget.h"
#include "allies/heroes/cowboy/Cowboy_Attack.h"
#include "allies/heroes/cowboy/Cowboy_Intrinsic3.h"
#include "allies/heroes/dylan/Dylan_ActiveSkill.h"
#include "allies/heroes/dylan/Dylan_Attack.h"
#include "allies/heroes/dylan/Dylan_Intrinsic1_FindTarget.h"
#include "allies/heroes/fariosArcher/FariosArcher_ActiveSkill.h"
#include "allies/heroes/fariosArcher/FariosArcher_ActiveSkill_FindTarget.h"
#include "allies/heroes/fariosArcher/FariosArcher_Attack.h"
#include "allies/heroes/fariosArcher/FariosArcher_BearDestroy.h"
#include "allies/heroes/fariosArcher/FariosArcher_BearReborn.h"
#include "allies/heroes/fariosArcher/FariosArcher_Data.h"
#include "allies/heroes/fariosArcher/FariosArcher_Life.h"
#include "allies/heroes/kamui/Clove.h"
#include "allies/heroes/kamui/Clove_Attack.h"
#include "allies/heroes/kamui/Kamui_ActiveSkill.h"
#include "allies/heroes/kamui/Kamui_ActiveSkill_FindTarget.h"
#include "allies/heroes/kamui/Kamui_Attack.h"
#include "allies/heroes/kamui/Kamui_Intrinsic2.h"
#include "allies/heroes/kamui/Kamui_Motor.h"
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
#include "allies/heroes/wukong/Gorilla_ActiveSkill.h"
#include "allies/heroes/wukong/Gorilla_Attack.h"
#include "allies/heroes/wukong/Gorilla_Devolution.h"
#include "allies/heroes/wukong/WukongAnimate.h"
#include "allies/heroes/wukong/Wukong_ActiveSkill.h"
#include "allies/heroes/wukong/Wukong_Attack.h"
#include "allies/heroes/wukong/Wukong_Motor.h"
#include "allies/pets/PetComponents.h"
#include "allies/soldiers/SoldierComponents.h"
#include "allies/units/UnitComponents.h"
#include "battle/HeroHudComponents.h"
#include "battle/hud/Character_Infomation.h"
#include "platform/Templates.h"

namespace lw {

// To add an ally component, include its header above and add one line here with the string its
// templates will use. The string is content as much as code: changing one means changing the
// templates that name it. The function keeps no record of having run, so holding it to a single
// call is the caller's duty.
void RegisterAllyComponents() {
    // Soldiers, units and the hero HUD have registration functions of their own; a new class of
    // one of those groups belongs there, not in the list below.
    RegisterHeroHudComponents();
    RegisterSoldierComponents();
    RegisterUnitComponents();
    // `by` is the one field this class reflects, and it defaults to tower, so the template of a
    // unit brought by anything else has to set it, for example to "hero".
    ComponentRegistry::Register<AllyEvents>("AllyEvents");
    ComponentRegistry::Register<Ally_Motor>("Ally_Motor");
    // The class is declared in battle/fighters and reached through the forwarding header in
    // allies; its name is registered here, with the allies' own.
    ComponentRegistry::Register<Ally_AutoHeal>("Ally_AutoHeal");
    // The template gives `fill` and `showAlways`; the health to follow is found in Start, on the
    // bar's object or a parent, so the bar can sit on a child of the ally.
    ComponentRegistry::Register<Ally_BloodBar>("Ally_BloodBar");
    // Reflects through ReflectBase alone, so it adds no template field to those of its base.
    // AllyEvents, Ally_Destroy and Character_Life look the health up as Base_Healthy, not as this
    // class.
    ComponentRegistry::Register<Ally_Healthy>("Ally_Healthy");
    // Relies on an ObjectInit beside it for the despawn; without one the body is only switched off
    // after its fade.
    ComponentRegistry::Register<Ally_Destroy>("Ally_Destroy");
    // Only `stateApear` is template data; the callback is handed over by the spawner with each
    // Init.
    ComponentRegistry::Register<Character_Apear>("Character_Apear");
    ComponentRegistry::Register<Character_Infomation>("Character_Infomation");
    // A template that leaves out `timeLife` gets the default of 20 seconds. The phase and the time
    // left are not reflected, as Init sets both at each spawn.
    ComponentRegistry::Register<Character_Life>("Character_Life");
    ComponentRegistry::Register<Stuny_Attack>("Stuny_Attack");
    // The stage's musketeer squad.
    ComponentRegistry::Register<Musketeers_Attack>("Musketeers_Attack");
    // Looks up its control and camera only while those handles are empty, and leaves the drag
    // itself to AllyGetMovement::CreateObject.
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
    ComponentRegistry::Register<Arine_ActiveSkill>("Arine_ActiveSkill");
    ComponentRegistry::Register<Arine_Attack>("Arine_Attack");
    ComponentRegistry::Register<Arine_Data>("Arine_Data");
    ComponentRegistry::Register<Bloon_ActiveSkill>("Bloon_ActiveSkill");
    ComponentRegistry::Register<Bloon_Attack>("Bloon_Attack");
    ComponentRegistry::Register<Bloon_Motor>("Bloon_Motor");
    ComponentRegistry::Register<Cowboy_ActiveSkill>("Cowboy_ActiveSkill");
    ComponentRegistry::Register<Cowboy_ActiveSkill_FindTarget>("Cowboy_ActiveSkill_FindTarget");
    ComponentRegistry::Register<Cowboy_Attack>("Cowboy_Attack");
    ComponentRegistry::Register<Cowboy_Intrinsic3>("Cowboy_Intrinsic3");
    ComponentRegistry::Register<Dylan_ActiveSkill>("Dylan_ActiveSkill");
    ComponentRegistry::Register<Dylan_Attack>("Dylan_Attack");
    ComponentRegistry::Register<Dylan_Intrinsic1_FindTarget>("Dylan_Intrinsic1_FindTarget");
    ComponentRegistry::Register<Kamui_ActiveSkill>("Kamui_ActiveSkill");
    ComponentRegistry::Register<Kamui_ActiveSkill_FindTarget>("Kamui_ActiveSkill_FindTarget");
    ComponentRegistry::Register<Kamui_Attack>("Kamui_Attack");
    ComponentRegistry::Register<Kamui_Intrinsic2>("Kamui_Intrinsic2");
    ComponentRegistry::Register<Kamui_Motor>("Kamui_Motor");
    // The two Clove classes live in the kamui folder, so they stand in that hero's block without
    // its prefix.
    ComponentRegistry::Register<Clove>("Clove");
    ComponentRegistry::Register<Clove_Attack>("Clove_Attack");
    ComponentRegistry::Register<FariosArcher_Data>("FariosArcher_Data");
    ComponentRegistry::Register<FariosArcher_Attack>("FariosArcher_Attack");
    ComponentRegistry::Register<FariosArcher_ActiveSkill>("FariosArcher_ActiveSkill");
    ComponentRegistry::Register<FariosArcher_ActiveSkill_FindTarget>("FariosArcher_ActiveSkill_FindTarget");
    ComponentRegistry::Register<FariosArcher_BearDestroy>("FariosArcher_BearDestroy");
    ComponentRegistry::Register<FariosArcher_Life>("FariosArcher_Life");
    ComponentRegistry::Register<FariosArcher_BearReborn>("FariosArcher_BearReborn");
    ComponentRegistry::Register<Wukong_ActiveSkill>("Wukong_ActiveSkill");
    ComponentRegistry::Register<Wukong_Attack>("Wukong_Attack");
    ComponentRegistry::Register<Wukong_Motor>("Wukong_Motor");
    ComponentRegistry::Register<WukongAnimate>("WukongAnimate");
    // The Gorilla classes live in the wukong folder and are kept next to that hero's own.
    ComponentRegistry::Register<Gorilla_ActiveSkill>("Gorilla_ActiveSkill");
    ComponentRegistry::Register<Gorilla_Attack>("Gorilla_Attack");
    ComponentRegistry::Register<Gorilla_Devolution>("Gorilla_Devolution");
    ComponentRegistry::Register<Spiderman_ActiveSkill>("Spiderman_ActiveSkill");
    ComponentRegistry::Register<Spiderman_Attack>("Spiderman_Attack");
    ComponentRegistry::Register<Spiderman_Motor>("Spiderman_Motor");
    ComponentRegistry::Register<Spiderman_Evolution>("Spiderman_Evolution");
    // No include above bears this class's name: its declaration arrives through another header, so
    // removing an include that looks spare can break this line.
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

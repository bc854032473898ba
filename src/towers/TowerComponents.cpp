/*
 * Enters the tower components in the component registry and the tap methods of their buttons in
 * the UI method registry, each under a text name. RegisterTowerComponents is the single way in: it
 * calls the barracks registration first, adds its own entries, and ends with the projectile
 * registration. The small template above it serves the upgrade buttons, which share one inherited
 * tap method. Nothing is kept here; the results live in the two registries.
 */
#include "towers/TowerComponents.h"

#include "platform/Templates.h"
#include "platform/ui/UIMethods.h"
#include "towers/BarracksComponents.h"
#include "towers/BuildProcess.h"
#include "towers/MoveSoldierUpgraderItem.h"
#include "towers/SellUpgraderItem.h"
#include "towers/SnowTowerIce.h"
#include "towers/Snowball.h"
#include "towers/Snowman.h"
#include "towers/SoldierArcher_Attack.h"
#include "towers/Tower.h"
#include "towers/TowerAlienElement_Action.h"
#include "towers/TowerAlien_Ability.h"
#include "towers/TowerAlien_SoldierManager.h"
#include "towers/TowerArcher_Ability.h"
#include "towers/TowerArcher_Attack.h"
#include "towers/TowerBranchUpgradeItem.h"
#include "towers/TowerBuilderItem.h"
#include "towers/TowerBuilderTable.h"
#include "towers/TowerDeactive.h"
#include "towers/TowerDeactiveBubble.h"
#include "towers/TowerEffectTimer.h"
#include "towers/TowerElectric_Ability.h"
#include "towers/TowerElectric_Attack.h"
#include "towers/TowerElectric_Branch2_Attack.h"
#include "towers/TowerGolem.h"
#include "towers/TowerGolem_Attack.h"
#include "towers/TowerIce_Ability.h"
#include "towers/TowerIce_Attack.h"
#include "towers/TowerIce_SnowballAction.h"
#include "towers/TowerIce_SnowmanAction.h"
#include "towers/TowerPoint.h"
#include "towers/TowerPointManager.h"
#include "towers/TowerPointMaxLevelDisplay.h"
#include "towers/TowerPointRange.h"
#include "towers/TowerPointRangeScaler.h"
#include "towers/TowerPointState.h"
#include "towers/TowerPoint_HellFire.h"
#include "towers/TowerTurret_Ability.h"
#include "towers/TowerTurret_AroundBombAction.h"
#include "towers/TowerTurret_Attack.h"
#include "towers/TowerTurret_RocketAction.h"
#include "towers/TowerUpgradeInfomation.h"
#include "towers/TowerUpgraderItem.h"
#include "towers/TowerUpgraderTable.h"
#include "towers/TowerWizardCircleHeal.h"
#include "towers/TowerWizard_Ability.h"
#include "towers/TowerWizard_Attack.h"
#include "towers/TowerWizard_BurnCircle.h"
#include "towers/TowerWizard_GhostAction.h"
#include "towers/TowerWizard_HealAction.h"
#include "towers/Tower_Attack.h"
#include "towers/Tower_Data.h"
#include "towers/TrooperUpgradeInfomation.h"
#include "towers/projectiles/ProjectileComponents.h"

namespace lw {

namespace {
// Registers the inherited tap method for one button class. The Tap cast fixes the signature to the
// Select that takes no argument, and the outer cast turns the pointer to a member of UpgraderItem
// into a pointer to a member of T. The second step is needed because &T::Select would still have
// the base class in its type. It compiles only when T derives from UpgraderItem, so a wrong class
// is caught at build time.
template <class T> void RegisterTap() {
    using Tap = void (UpgraderItem::*)();
    UIMethods::Register<T>("Select", static_cast<void (T::*)()>(static_cast<Tap>(&UpgraderItem::Select)));
}
} // namespace

// A new component type needs its header included above and a line here. The compiler checks the
// type but not the text, so a misspelt name still builds; each string below equals its class name,
// and the two should be changed together.
void RegisterTowerComponents() {
    RegisterBarracksComponents();
    ComponentRegistry::Register<Tower>("Tower");
    ComponentRegistry::Register<MoveSoldierUpgraderItem>("MoveSoldierUpgraderItem");
    // Tower_Data and Tower_Attack are shared by the tower kinds' own parts: the electric ability,
    // for one, looks both up on its own object.
    ComponentRegistry::Register<Tower_Data>("Tower_Data");
    ComponentRegistry::Register<Tower_Attack>("Tower_Attack");
    // The electric link reaches a neighbour by asking a collider's object for this component, so a
    // point can be linked only if its collider and TowerPoint sit on the same object.
    ComponentRegistry::Register<TowerPoint>("TowerPoint");
    ComponentRegistry::Register<TowerPointState>("TowerPointState");
    ComponentRegistry::Register<BuildProcess>("BuildProcess");
    ComponentRegistry::Register<TowerPointRange>("TowerPointRange");
    ComponentRegistry::Register<TowerPointRangeScaler>("TowerPointRangeScaler");
    ComponentRegistry::Register<TowerPoint_HellFire>("TowerPoint_HellFire");
    // The plain effect and its bubble subclass are separate entries: Off hides the first at once,
    // while the second can play an exit animation before it hides.
    ComponentRegistry::Register<TowerDeactive>("TowerDeactive");
    ComponentRegistry::Register<TowerDeactiveBubble>("TowerDeactiveBubble");
    ComponentRegistry::Register<TowerEffectTimer>("TowerEffectTimer");
    ComponentRegistry::Register<TowerPointManager>("TowerPointManager");
    ComponentRegistry::Register<TowerPointMaxLevelDisplay>("TowerPointMaxLevelDisplay");
    // The table gathers its TowerBuilderItem buttons from its children when it wakes, so the two
    // types work as a pair in one hierarchy.
    ComponentRegistry::Register<TowerBuilderTable>("TowerBuilderTable");
    ComponentRegistry::Register<TowerBuilderItem>("TowerBuilderItem");
    ComponentRegistry::Register<TowerUpgraderTable>("TowerUpgraderTable");
    ComponentRegistry::Register<TowerUpgraderItem>("TowerUpgraderItem");
    ComponentRegistry::Register<TowerBranchUpgradeItem>("TowerBranchUpgradeItem");
    ComponentRegistry::Register<SellUpgraderItem>("SellUpgraderItem");
    // These two names keep the spelling of their classes; changing the text alone would change the
    // registered name.
    ComponentRegistry::Register<TowerUpgradeInfomation>("TowerUpgradeInfomation");
    ComponentRegistry::Register<TrooperUpgradeInfomation>("TrooperUpgradeInfomation");
    // Select is overloaded in this class, and the cast picks the version without a parameter,
    // which reports the tap to the table. The bool version only sets the flag and the frame.
    UIMethods::Register<TowerBuilderItem>("Select",
                                          static_cast<void (TowerBuilderItem::*)()>(&TowerBuilderItem::Select));
    // These three classes take their tap from UpgraderItem, hence the helper in place of a direct
    // cast.
    RegisterTap<TowerUpgraderItem>();
    RegisterTap<TowerBranchUpgradeItem>();
    RegisterTap<SellUpgraderItem>();
    UIMethods::Register<TowerUpgraderTable>("OpenBuilderTable", &TowerUpgraderTable::OpenBuilderTable);
    ComponentRegistry::Register<TowerArcher_Attack>("TowerArcher_Attack");
    ComponentRegistry::Register<SoldierArcher_Attack>("SoldierArcher_Attack");
    ComponentRegistry::Register<TowerArcher_Ability>("TowerArcher_Ability");
    // The electric tower.
    ComponentRegistry::Register<TowerElectric_Attack>("TowerElectric_Attack");
    ComponentRegistry::Register<TowerElectric_Branch2_Attack>("TowerElectric_Branch2_Attack");
    // Depends on a Tower_Attack for its range; without one the range is 0 and no point is ever
    // linked.
    ComponentRegistry::Register<TowerElectric_Ability>("TowerElectric_Ability");
    // The turret.
    ComponentRegistry::Register<TowerTurret_Attack>("TowerTurret_Attack");
    ComponentRegistry::Register<TowerTurret_RocketAction>("TowerTurret_RocketAction");
    ComponentRegistry::Register<TowerTurret_AroundBombAction>("TowerTurret_AroundBombAction");
    ComponentRegistry::Register<TowerTurret_Ability>("TowerTurret_Ability");
    // The wizard tower.
    ComponentRegistry::Register<TowerWizard_Attack>("TowerWizard_Attack");
    ComponentRegistry::Register<TowerWizard_BurnCircle>("TowerWizard_BurnCircle");
    ComponentRegistry::Register<TowerWizard_GhostAction>("TowerWizard_GhostAction");
    ComponentRegistry::Register<TowerWizard_HealAction>("TowerWizard_HealAction");
    ComponentRegistry::Register<TowerWizardCircleHeal>("TowerWizardCircleHeal");
    ComponentRegistry::Register<TowerWizard_Ability>("TowerWizard_Ability");
    // The golem tower.
    ComponentRegistry::Register<TowerGolem>("TowerGolem");
    ComponentRegistry::Register<TowerGolem_Attack>("TowerGolem_Attack");
    // The alien tower.
    ComponentRegistry::Register<TowerAlien_SoldierManager>("TowerAlien_SoldierManager");
    ComponentRegistry::Register<TowerAlienElement_Action>("TowerAlienElement_Action");
    ComponentRegistry::Register<TowerAlien_Ability>("TowerAlien_Ability");
    // The ice tower and its snow units.
    ComponentRegistry::Register<TowerIce_Attack>("TowerIce_Attack");
    ComponentRegistry::Register<TowerIce_SnowballAction>("TowerIce_SnowballAction");
    ComponentRegistry::Register<TowerIce_SnowmanAction>("TowerIce_SnowmanAction");
    ComponentRegistry::Register<TowerIce_Ability>("TowerIce_Ability");
    ComponentRegistry::Register<SnowTowerIce>("SnowTowerIce");
    ComponentRegistry::Register<Snowball>("Snowball");
    ComponentRegistry::Register<Snowman>("Snowman");
    // Projectiles have a registration of their own, so a new projectile type belongs there and not
    // in this list.
    RegisterProjectileComponents();
}

} // namespace lw

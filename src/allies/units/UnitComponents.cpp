/*
 * Binds the unit component classes to the strings by which templates ask for them. One function
 * makes all the bindings, so it has to run before a template naming one of them is built. A new
 * unit component needs both its header above and a line in that function.
 */
#include "allies/units/UnitComponents.h"

#include "allies/units/DylanAlly_Apear.h"
#include "allies/units/DylanAlly_Attack.h"
#include "allies/units/Farmer_Attack.h"
#include "allies/units/Farmer_DropAttack.h"
#include "allies/units/Farmer_Infomation.h"
#include "allies/units/Figurehead_Attack.h"
#include "allies/units/FireGolem_Attack.h"
#include "allies/units/Golem_Infomation.h"
#include "allies/units/Golem_Pet.h"
#include "allies/units/IceGolem_Attack.h"
#include "allies/units/Monkey_Attack.h"
#include "allies/units/OrcGolem_Attack.h"
#include "allies/units/OrcGolem_Follow.h"
#include "allies/units/Roots_Attack.h"
#include "allies/units/Roots_Life.h"
#include "allies/units/SkeletonSoldier.h"
#include "allies/units/SkeletonSoldier_Attack.h"
#include "platform/Templates.h"

namespace lw {

void RegisterUnitComponents() {
    // The string is the key and the type is what it creates. The compiler does not compare the
    // two, so a slip in the string shows only when a template is read. Renaming a class must leave
    // its string alone, odd spellings such as "Apear" and "Infomation" included, or the templates
    // must change with it.
    ComponentRegistry::Register<DylanAlly_Attack>("DylanAlly_Attack");
    ComponentRegistry::Register<DylanAlly_Apear>("DylanAlly_Apear");
    ComponentRegistry::Register<Monkey_Attack>("Monkey_Attack");
    ComponentRegistry::Register<SkeletonSoldier_Attack>("SkeletonSoldier_Attack");
    ComponentRegistry::Register<SkeletonSoldier>("SkeletonSoldier");
    ComponentRegistry::Register<Roots_Attack>("Roots_Attack");
    ComponentRegistry::Register<Roots_Life>("Roots_Life");
    ComponentRegistry::Register<Farmer_Attack>("Farmer_Attack");
    ComponentRegistry::Register<Farmer_DropAttack>("Farmer_DropAttack");
    ComponentRegistry::Register<Farmer_Infomation>("Farmer_Infomation");
    ComponentRegistry::Register<Figurehead_Attack>("Figurehead_Attack");
    ComponentRegistry::Register<FireGolem_Attack>("FireGolem_Attack");
    ComponentRegistry::Register<IceGolem_Attack>("IceGolem_Attack");
    ComponentRegistry::Register<OrcGolem_Attack>("OrcGolem_Attack");
    ComponentRegistry::Register<Golem_Infomation>("Golem_Infomation");
    ComponentRegistry::Register<Golem_Pet>("Golem_Pet");
    ComponentRegistry::Register<OrcGolem_Follow>("OrcGolem_Follow");
}

} // namespace lw

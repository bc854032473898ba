/*
 * Binds the pets' data, life-cycle, attack and skill types to the strings that stand for them in
 * template data. Each string equals its class name, while the fields a template may fill in come
 * from the type's own Reflect.
 */
#include "allies/pets/PetComponents.h"

#include "allies/pets/Angel_Action.h"
#include "allies/pets/Angel_Attack.h"
#include "allies/pets/Bats_Attack.h"
#include "allies/pets/Boxer_Action.h"
#include "allies/pets/Boxer_Attack.h"
#include "allies/pets/Buddy_Attack.h"
#include "allies/pets/Bunny_Attack.h"
#include "allies/pets/Ducky_Action.h"
#include "allies/pets/Ducky_Attack.h"
#include "allies/pets/Flame_Attack.h"
#include "allies/pets/Frozen_Attack.h"
#include "allies/pets/Gobest_Attack.h"
#include "allies/pets/PetCowboy_Attack.h"
#include "allies/pets/PetStickmen_Attack.h"
#include "allies/pets/Pet_Data.h"
#include "allies/pets/Pet_Destroy.h"
#include "allies/pets/RipDiePet.h"
#include "allies/pets/Servant_Action.h"
#include "allies/pets/Servant_Attack.h"
#include "allies/pets/ShakerCircle.h"
#include "allies/pets/ShakerOar.h"
#include "allies/pets/Shaker_Action.h"
#include "allies/pets/Shaker_Attack.h"
#include "platform/Templates.h"

namespace lw {

// A new pet component needs its own entry here, and a changed string must be changed in the
// templates that use it as well. PetSound_Attack has no entry: it is abstract, and its concrete
// kinds are entered instead.
void RegisterPetComponents() {
    ComponentRegistry::Register<Pet_Data>("Pet_Data");
    ComponentRegistry::Register<Pet_Destroy>("Pet_Destroy");
    ComponentRegistry::Register<RipDiePet>("RipDiePet");
    // Angel_Attack and Ducky_Attack look for their action on their own object, so a template has
    // to name both parts; without its action the ducky just plays plain attacks.
    ComponentRegistry::Register<Angel_Attack>("Angel_Attack");
    ComponentRegistry::Register<Bats_Attack>("Bats_Attack");
    ComponentRegistry::Register<Boxer_Attack>("Boxer_Attack");
    ComponentRegistry::Register<Buddy_Attack>("Buddy_Attack");
    ComponentRegistry::Register<Bunny_Attack>("Bunny_Attack");
    ComponentRegistry::Register<Ducky_Attack>("Ducky_Attack");
    ComponentRegistry::Register<Flame_Attack>("Flame_Attack");
    ComponentRegistry::Register<Frozen_Attack>("Frozen_Attack");
    ComponentRegistry::Register<Gobest_Attack>("Gobest_Attack");
    ComponentRegistry::Register<PetCowboy_Attack>("PetCowboy_Attack");
    ComponentRegistry::Register<PetStickmen_Attack>("PetStickmen_Attack");
    ComponentRegistry::Register<Servant_Attack>("Servant_Attack");
    ComponentRegistry::Register<Shaker_Attack>("Shaker_Attack");
    // Handles such as base_Healthy and attack are not reflected; the components look them up in
    // Awake.
    ComponentRegistry::Register<Angel_Action>("Angel_Action");
    ComponentRegistry::Register<Boxer_Action>("Boxer_Action");
    ComponentRegistry::Register<Ducky_Action>("Ducky_Action");
    ComponentRegistry::Register<Servant_Action>("Servant_Action");
    ComponentRegistry::Register<Shaker_Action>("Shaker_Action");
    ComponentRegistry::Register<ShakerCircle>("ShakerCircle");
    ComponentRegistry::Register<ShakerOar>("ShakerOar");
}

} // namespace lw

/*
 * Fills the component registry with the six gimmick classes, each under a string equal to its
 * class name. Map templates refer to these strings, so renaming a class must leave its string as
 * it is.
 */
#include "gimmicks/GimmickComponents.h"

#include "gimmicks/AngelCrystal.h"
#include "gimmicks/Coconut.h"
#include "gimmicks/DynamiteBox.h"
#include "gimmicks/DynamiteSpawner.h"
#include "gimmicks/IceBeast.h"
#include "gimmicks/SpringsCannonBall.h"
#include "platform/Templates.h"

namespace lw {

void RegisterGimmickComponents() {
    ComponentRegistry::Register<IceBeast>("IceBeast");
    ComponentRegistry::Register<AngelCrystal>("AngelCrystal");
    ComponentRegistry::Register<Coconut>("Coconut");
    ComponentRegistry::Register<DynamiteBox>("DynamiteBox");
    ComponentRegistry::Register<DynamiteSpawner>("DynamiteSpawner");
    ComponentRegistry::Register<SpringsCannonBall>("SpringsCannonBall");
}

} // namespace lw

/*
 * Registers the area, obstacle and agent components, each under its class name, so that the
 * registry knows them by name.
 */
#include "platform/Templates.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshArea.h"
#include "platform/nav/NavMeshObstacle.h"

namespace lw {

void RegisterNavigationComponents() {
    ComponentRegistry::Register<NavMeshArea>("NavMeshArea");
    ComponentRegistry::Register<NavMeshObstacle>("NavMeshObstacle");
    ComponentRegistry::Register<NavMeshAgent>("NavMeshAgent");
}

} // namespace lw

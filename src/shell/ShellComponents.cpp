
#include "platform/Templates.h"
#include "shell/EdgeDrawer.h"
#include "shell/Extensions.h"
#include "shell/ObjectPooled.h"
#include "shell/PoolingManager.h"
#include "shell/Position2DRuntime.h"

namespace lw {

void RegisterShellComponents() {
    ComponentRegistry::Register<PoolingManager>("PoolingManager");
    ComponentRegistry::Register<ObjectPooled>("ObjectPooled");
    ComponentRegistry::Register<Extensions::GameObjectDisable>("GameObjectDisable");
    ComponentRegistry::Register<Position2DRuntime>("Position2DRuntime");
    ComponentRegistry::Register<EdgeDrawer>("EdgeDrawer");
}

} // namespace lw


#include "platform/Templates.h"
#include "shell/ObjectPooled.h"
#include "shell/PoolingManager.h"

namespace lw {

void RegisterShellComponents() {
    ComponentRegistry::Register<PoolingManager>("PoolingManager");
    ComponentRegistry::Register<ObjectPooled>("ObjectPooled");
}

} // namespace lw

#include "towers/Tower_Ability.h"

#include "platform/GameObject.h"
#include "shell/PoolingManager.h"

namespace lw {

void Tower_Ability::ShowPop(std::string_view popName) {
    Vector3 p = transform().position();
    PoolingManager::GetObjectPooled(popName, Vector3{p.x, p.y + 1, p.z});
}

} // namespace lw

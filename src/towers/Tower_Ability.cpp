/*
 * Raises a kind's pooled effect one unit over the tower, for abilities to call.
 */
#include "towers/Tower_Ability.h"

#include "platform/GameObject.h"
#include "towers/TowerPointManager.h"

namespace lw {

void Tower_Ability::ShowPop(std::string_view popName) {
    Vector3 p = transform().position();
    TowerPointManager::GetPooled(popName, Vector3{p.x, p.y + 1, p.z});
}

} // namespace lw

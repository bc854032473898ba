/*
 * Supplies a target search that finds nothing: lists come back empty, the single target null and
 * range tests false. The condition and type filters accept everything, while AcceptTarget refuses.
 */
#include "battle/Base_FindTarget.h"
#include "platform/GameObject.h"
namespace lw {
bool Base_FindTarget::AcceptTargetCondition(GameObject*) {
    return true;
}
bool Base_FindTarget::AcceptTarget(GameObject*) {
    return false;
}
uint32_t Base_FindTarget::LayerOpponent() const {
    return layerOpponent;
}
void Base_FindTarget::FindTargets(std::vector<GameObject*>& out) {
    out.clear();
}
const std::vector<GameObject*>& Base_FindTarget::FindTargets() {
    m_found.clear();
    // The reference is to a member that the next call clears, so copy the list to keep it.
    return m_found;
}
GameObject* Base_FindTarget::FindTarget() {
    return nullptr;
}
bool Base_FindTarget::TargetInRange(GameObject*) const {
    return false;
}
bool Base_FindTarget::AcceptTypeTarget(GameObject*) const {
    return true;
}
bool Base_FindTarget::IsOutScreen(GameObject*) {
    return false;
}
MovementType Base_FindTarget::GetMovementType(GameObject*) {
    return MovementType::road;
}
float Base_FindTarget::OrderKey(GameObject*, Vector3) const {
    return 0;
}
} // namespace lw

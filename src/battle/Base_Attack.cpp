/*
 * Holds the current target through a handle and gives neutral defaults for the figures of an
 * attack: no range, no interval, an empty damager.
 */
#include "battle/Base_Attack.h"
#include "battle/Base_Data.h"
#include "data/AttackData.h"
#include "platform/GameObject.h"
namespace lw {
float Base_Attack::range() const {
    return 0;
}
Vector3 Base_Attack::posCheck() const {
    return transform().position();
}
const std::vector<MovementType>* Base_Attack::typeTargets() const {
    // An empty list becomes null, which stands for no limit on the movement kind.
    return TypeTargets.empty() ? nullptr : &TypeTargets;
}
float Base_Attack::rangeExtent() const {
    return 0;
}
void Base_Attack::Init() {}
void Base_Attack::OnDestroyObject() {
    ResetTarget();
}
float Base_Attack::timeAttack() const {
    return 0;
}
Damager Base_Attack::damager() const {
    return Damager();
}
bool Base_Attack::canAttack() const {
    return gameObject()->activeInHierarchy();
}
GameObject* Base_Attack::target() const {
    return m_target.Get();
}
void Base_Attack::target(GameObject* value) {
    m_target = ObjectHandle(value);
}
AttackData* Base_Attack::attackData() const {
    return nullptr;
}
void Base_Attack::Awake() {}
Routine Base_Attack::IEAttack() {
    // Makes this a coroutine that ends at once, so the default attack loop does nothing.
    co_return;
}
} // namespace lw

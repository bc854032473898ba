/*
 * Leaves the attack permission and waking to Base_Attack, and starts with nothing.
 */
#include "battle/Character_Attack.h"
namespace lw {
bool Character_Attack::canAttack() const {
    return Base_Attack::canAttack();
}
void Character_Attack::Awake() {
    Base_Attack::Awake();
}
void Character_Attack::Start() {}
} // namespace lw

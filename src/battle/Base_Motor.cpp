/*
 * Supplies a motor whose speed factor is speedRoot itself, unscaled.
 */
#include "battle/Base_Motor.h"
namespace lw {
float Base_Motor::speedMultiply() const {
    return speedRoot;
}
void Base_Motor::Awake() {}
void Base_Motor::Start() {}
} // namespace lw

/*
 * Gives a health component inert defaults: damage, healing and knock-down calls do nothing,
 * maximum hp reads 0 and healing is refused.
 */
#include "battle/Base_Healthy.h"
namespace lw {
void Base_Healthy::Init() {}
void Base_Healthy::OnDestroyObject() {}
void Base_Healthy::TakeDamage(Component*, const Damager&) {}
void Base_Healthy::Heal(float) {}
bool Base_Healthy::CanHeal() const {
    return false;
}
float Base_Healthy::maxHp() const {
    return 0;
}
void Base_Healthy::currentHp(float value) {
    // Stored as given, without a clamp to maxHp().
    hp = value;
}
void Base_Healthy::KnockedDown() {}
void Base_Healthy::Awake() {}
void Base_Healthy::OnKnockDown() {}
void Base_Healthy::ShowPop(const char*, Vector3) {}
bool Base_Healthy::AnyInvisible() const {
    return false;
}
} // namespace lw

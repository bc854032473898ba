/*
 * Gives effect calls and frame hooks empty bodies, and queries a neutral answer: false, 0 or null.
 * What a derived class does not replace is accepted and dropped, so Stun(5) here changes nothing
 * and reports nothing.
 */
#include "battle/Base_Affect.h"
namespace lw {
void Base_Affect::CleanAffects() {}
void Base_Affect::Slow(float, float) {}
void Base_Affect::SpeedUp(float) {}
void Base_Affect::Rope(float, std::string_view) {}
void Base_Affect::HitRange(float, float) {}
void Base_Affect::Burn(std::string_view, float, float) {}
bool Base_Affect::IsBurn() const {
    return false;
}
void Base_Affect::Bleed(std::string_view, float, float) {}
bool Base_Affect::IsBleed() const {
    return false;
}
void Base_Affect::Freeze(float) {}
void Base_Affect::Pause(float) {}
void Base_Affect::Stun(float) {}
void Base_Affect::BuffShield(float) {}
void Base_Affect::Healing(float, float) {}
void Base_Affect::ElectricShock(float, float) {}
float Base_Affect::electricShockValue() const {
    return 0;
}
// Null here, as is head(), so a caller must allow for a unit without either point.
GameObject* Base_Affect::body() const {
    return nullptr;
}
GameObject* Base_Affect::head() const {
    return nullptr;
}
// False by default: a unit counts as alive only where a derived class says so.
bool Base_Affect::isLife() const {
    return false;
}
int Base_Affect::CountBurns() const {
    return 0;
}
int Base_Affect::CountBleeds() const {
    return 0;
}
void Base_Affect::CallImmunityEffect() {}
void Base_Affect::Awake() {}
void Base_Affect::Start() {}
void Base_Affect::Update() {}
void Base_Affect::OnDisable() {}
} // namespace lw

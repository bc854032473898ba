/*
 * Looks up the heal component once in Awake and asks it on each speed query; without that
 * component the base hero factor applies unchanged.
 */
#include "allies/heroes/kamui/Kamui_Motor.h"

#include "allies/heroes/kamui/Kamui_Intrinsic2.h"
#include "platform/GameObject.h"

namespace lw {

void Kamui_Motor::Awake() {
    Hero_Motor::Awake();
    intrinsic2 = Handle<Kamui_Intrinsic2>(gameObject()->GetComponent<Kamui_Intrinsic2>());
}

float Kamui_Motor::speedMultiply() const {
    const Kamui_Intrinsic2* heal = intrinsic2.Get();
    return heal && heal->action() ? 0.0f : Hero_Motor::speedMultiply();
}

} // namespace lw

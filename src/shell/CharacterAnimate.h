#pragma once
// The animation of most fighters: every frame, while the unit has hit
// points above 0, track 0 loops `stateRun` when its motor moves and
// `stateIdle` when the motor's speed is exactly 0 (setting the animation
// already playing changes nothing). With hp at 0 or below nothing is set,
// so death animations play undisturbed.
//
// The motor (IMotorSpeed) and the health (IHealthPoints) are found on the
// object or its parents when it wakes. Without a health component the unit
// counts as alive; without a motor it stands.

#include "platform/Handle.h"
#include "platform/Templates.h"
#include "shell/BaseAnimate.h"
#include "shell/IHealthPoints.h"
#include "shell/IMotorSpeed.h"

#include <string>

namespace lw {

class CharacterAnimate : public BaseAnimate {
public:
    std::string stateIdle;
    std::string stateRun;
    Handle<IMotorSpeed> base_Motor;
    Handle<IHealthPoints> base_Healthy;

    void Awake() override;
    void Update() override;

    template <class T> static void ReflectBase(Fields<T>& f) {
        f.Field("stateIdle", &T::stateIdle).Field("stateRun", &T::stateRun);
    }
    static void Reflect(Fields<CharacterAnimate>& f) { ReflectBase(f); }
};

} // namespace lw

#pragma once
// Pinett's base loop on track 0, set every frame: stateSleep while the boss
// sleeps; else stateRun when its motor moves with the body facing ahead
// (the body's y rotation 0), stateRunBack when it moves turned, stateIdle
// when the motor's speed is 0. Setting the animation already playing
// changes nothing.
//
// The motor (IMotorSpeed) and `pinett` are found in the parents when the
// object wakes; `body`, when the template leaves it empty, is the turning
// part of the parents' Body. Without `pinett` the boss counts as awake,
// without a motor it stands, without a body it faces ahead.

#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "shell/BaseAnimate.h"
#include "shell/IMotorSpeed.h"

#include <string>

namespace lw {

class Pinett;

class PinettAnimate final : public BaseAnimate {
public:
    std::string stateSleep;
    std::string stateIdle;
    std::string stateRun;
    std::string stateRunBack;
    ObjectHandle body;
    Handle<IMotorSpeed> motor;
    Handle<Pinett> pinett;

    // The base loop the boss's state calls for now.
    const std::string& BaseState() const;

    void Awake() override;
    void Update() override;

    static void Reflect(Fields<PinettAnimate>& f) {
        f.Field("stateSleep", &PinettAnimate::stateSleep)
            .Field("stateIdle", &PinettAnimate::stateIdle)
            .Field("stateRun", &PinettAnimate::stateRun)
            .Field("stateRunBack", &PinettAnimate::stateRunBack)
            .Field("body", &PinettAnimate::body);
    }
};

} // namespace lw

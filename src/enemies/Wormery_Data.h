#pragma once
// The wormery's data: while stateRun is the current animation on track 0 it
// moves as its definition says; at any other time (resting, rising) it
// counts as a road unit, so that towers that hit only road units can hit
// it then.

#include "enemies/Enemy_Data.h"
#include "platform/Handle.h"

#include <string>

namespace lw {

class BaseAnimate;

class Wormery_Data final : public Enemy_Data {
public:
    std::string stateRun;
    Handle<BaseAnimate> animate;

    MovementType movementType() const override;
    void Awake() override;

    static void Reflect(Fields<Wormery_Data>& f) {
        ReflectBase(f);
        f.Field("stateRun", &Wormery_Data::stateRun);
    }
};

} // namespace lw

#pragma once
// The base of every motor (ally, enemy, boss): a unit's speed under its
// status effects.
//
// speedMultiply() = speedRoot x (0 at hp <= 0) x (0.3 while slowed) x (2
// while sped up) x (0 while frozen, paused, stunned, roped or shocked).
// speedRoot is the speedMovement of the unit's currentData, read when the
// object starts (only then).

#include "battle/core/IObjectInit.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "shell/IMotorSpeed.h"

namespace lw {

class Base_Healthy;
class Base_Affect;
class Base_Data;

class Base_Motor : public Component, public IObjectInit, public IMotorSpeed {
public:
    float speedRoot = 0;
    Handle<Base_Healthy> base_Healthy;
    Handle<Base_Affect> base_Affect;
    Handle<Base_Data> base_Data;

    void Init() override {}
    virtual float speedMultiply() const;
    // The speed the unit is moving at now (read by its animation every frame).
    float GetCurrentSpeed() override = 0;

    // Caches base_Healthy, base_Affect and base_Data from the same object.
    void Awake() override;
    // speedRoot from the stats.
    void Start() override;
};

} // namespace lw

#pragma once
// The range circle of an attacker: a child whose art has radius 1 at scale 1,
// scaled to the attack range (of the AttackData above it) whenever it is
// enabled. A circle without attack stats above it is a fault of the template.

#include "platform/Component.h"
#include "platform/Handle.h"

namespace lw {

class Base_Data;

class RangeDisplay : public Component {
public:
    Handle<Base_Data> base_Data;

    void Awake() override;
    void OnEnable() override;
    // Sets the circle's local scale to (value, value, value).
    void SetRange(float value);
};

} // namespace lw

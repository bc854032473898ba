#pragma once
// The attack of a living character (allies, enemies, one boss): it cannot
// attack while dead or held by a disabling effect (freeze, pause, stun,
// rope, electric shock; slow and speed-up do not block), and it drops its
// target when knocked down.

#include "battle/core/Base_Attack.h"
#include "platform/Handle.h"

namespace lw {

class Base_Healthy;
class Base_Affect;

class Character_Attack : public Base_Attack {
public:
    Handle<Base_Healthy> base_Healthy;
    Handle<Base_Affect> base_Affect;

    bool canAttack() const override;
    // The base look-ups, then base_Healthy and base_Affect on the same object.
    void Awake() override;
    // Subscribes the knock-down handler (target to none through the virtual setter).
    void Start() override;
};

} // namespace lw

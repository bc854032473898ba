#pragma once
// The captain's walk: the enemy motor's, standing through a summoning phase.

#include "enemies/Enemy_Motor.h"

namespace lw {

class Captain2_SummonAction;

class Captain2_Motor : public Enemy_Motor {
public:
    Handle<Captain2_SummonAction> summonAction;

    float speedMultiply() const override;
    void Awake() override;

    static void Reflect(Fields<Captain2_Motor>&) {}
};

} // namespace lw

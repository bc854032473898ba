#pragma once
// The electric tower's branch-2 shot: a ball thrown at a target that splits
// into lightning there. The tower speaks to whatever shot its template
// carries through this, so the ball may come from its own family.
//
// Throw(arming, target): the ball takes the whole arming (the pooled ball
// keeps the last one otherwise) and flies to the target. `typeTargets`
// (null: every kind of movement) lives for the call only: the ball copies
// the list.

#include "battle/core/Damager.h"
#include "data/MovementType.h"
#include "towers/projectiles/ElectricShockData.h"

#include <cstdint>
#include <vector>

namespace lw {

class GameObject;

struct ElectricArming {
    uint32_t layerOpponent = 0;
    const std::vector<MovementType>* typeTargets = nullptr;
    Damager damager;
    ElectricShockData electricShockData;
    // The most lightnings it splits into.
    int spread = 0;
};

class IElectricBall {
public:
    virtual ~IElectricBall() = default;
    virtual void Throw(const ElectricArming& arming, GameObject* target) = 0;
};

} // namespace lw

#pragma once
// The attacker of one tower level object: the tower attack calls Attack on
// the element of its active level with each target it finds. The forwards
// read the tower attack (nothing, 0 or empty without one).

#include "battle/core/Damager.h"
#include "data/MovementType.h"
#include "platform/Component.h"
#include "platform/Handle.h"

#include <cstdint>
#include <vector>

namespace lw {

class Tower_Attack;

class TowerElement_Attack : public Component {
public:
    Handle<Tower_Attack> tower_Attack;

    virtual void Attack(GameObject* target) = 0;

    Damager damager() const;
    float timeAttack() const;
    uint32_t layerTarget() const;
    // Null for every kind.
    const std::vector<MovementType>* typeTargets() const;

    // Finds tower_Attack among the ancestors (the object itself first).
    void Awake() override;
};

} // namespace lw

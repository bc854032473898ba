#pragma once
// The shaker's attack: a direct hit at `eventAttack`, its quick animation
// at speed max(1, 0.2 / timeAttack). In Attack, with chance
// percentageIntrinsic (%) of its ShakerData, its ring skill is aimed at the
// target's position instead of the attack animation.

#include "allies/pets/Pet_Attack.h"

namespace lw {

class Shaker_Action;

class Shaker_Attack final : public Pet_Attack {
public:
    Handle<Shaker_Action> action;

    float attackSpeedFactor() const override { return 0.2f; }
    void Attack(GameObject* target) override;
    void Awake() override;

    static void Reflect(Fields<Shaker_Attack>& f) { ReflectBase(f); }
};

} // namespace lw

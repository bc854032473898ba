#pragma once
// The ducky's attack: a direct hit at any event of its attack animation. In
// Attack, with a target and with chance percentageIntrinsic (%) of its
// DuckyData, its snowball skill plays instead of the attack animation.

#include "allies/pets/Pet_Attack.h"

namespace lw {

class Ducky_Action;

class Ducky_Attack final : public Pet_Attack {
public:
    Handle<Ducky_Action> action;

    bool hitsOnAnyEvent() const override { return true; }
    void Attack(GameObject* target) override;
    void Awake() override;

    static void Reflect(Fields<Ducky_Attack>& f) { ReflectBase(f); }
};

} // namespace lw

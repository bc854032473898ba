#pragma once
// The fire golem's fist: a unit attack member whose every blow also burns
// the target under the id "fireGolem" (1000 at once and each second, 5 s);
// a new blow restarts that one burn instead of adding another. Sound one
// of "golem_attack1..3".

#include "allies/units/Unit_Attack.h"
#include "platform/Templates.h"

namespace lw {

class FireGolem_Attack final : public Unit_Attack {
public:
    static constexpr const char* kBurnId = "fireGolem";
    static constexpr float kBurnDamage = 1000;
    static constexpr float kBurnTime = 5;

    static void Reflect(Fields<FireGolem_Attack>& f) { ReflectUnit(f); }

protected:
    void OnHit(GameObject* target) override;
    void PlayHitSound() override;
};

} // namespace lw

#pragma once
// The ice golem's fist: a unit attack member whose every blow also stuns
// the target for 5 s from that blow. Sound one of "golem_attack1..3".

#include "allies/units/Unit_Attack.h"
#include "platform/Templates.h"

namespace lw {

class IceGolem_Attack final : public Unit_Attack {
public:
    static constexpr float kStunTime = 5;

    static void Reflect(Fields<IceGolem_Attack>& f) { ReflectUnit(f); }

protected:
    void OnHit(GameObject* target) override;
    void PlayHitSound() override;
};

} // namespace lw

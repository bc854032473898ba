#pragma once
// A figurehead's attack: the attack loop finds and keeps targets by its
// rules, but an attack only lets one frame pass and ends (then the reload
// runs); it deals no damage and moves nowhere. Losing every target does
// nothing.
// The routine belongs to this component.

#include "battle/core/Base_Attack.h"
#include "platform/Routine.h"
#include "platform/Templates.h"

namespace lw {

class Figurehead_Attack : public Base_Attack {
public:
    void DiscoveredTarget(GameObject* target) override;
    void IgnoreTarget() override {}

    static void Reflect(Fields<Figurehead_Attack>& f) { ReflectBase(f); }

private:
    Routine IEDiscoveredTarget();
};

} // namespace lw

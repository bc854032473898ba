#pragma once
// The target finders of the MachineOctopus's tentacles: the rockets search
// every valid target within 20 of the map's origin (the whole view); the
// smash within a reach and around a point its tentacle sets (Range,
// PosCheck). Every movement kind, no margin; the opponent layer and the
// order are the template's.

#include "battle/core/Base_FindTarget.h"
#include "platform/Templates.h"

namespace lw {

class MachineOctopusElement_Rocket_FindTarget final : public Base_FindTarget {
public:
    static constexpr float kRange = 20;

    float range() const override { return kRange; }
    Vector3 posCheck() const override { return Vector3{}; }
    const std::vector<MovementType>* typeTargets() const override { return nullptr; }
    float rangeExtent() const override { return 0; }

    static void Reflect(Fields<MachineOctopusElement_Rocket_FindTarget>& f) { ReflectBase(f); }
};

class MachineOctopusElement_Smash_FindTarget final : public Base_FindTarget {
public:
    float Range = 20;
    Vector3 PosCheck{};

    float range() const override { return Range; }
    Vector3 posCheck() const override { return PosCheck; }
    const std::vector<MovementType>* typeTargets() const override { return nullptr; }
    float rangeExtent() const override { return 0; }

    static void Reflect(Fields<MachineOctopusElement_Smash_FindTarget>& f) { ReflectBase(f); }
};

} // namespace lw

#pragma once
// The finder of FariosArcher's skill: every acceptable target within Range
// of the skill's point (posSkill), of every movement kind, without a margin.
// Its opponent layer and sort order come from the template.

#include "battle/core/Base_FindTarget.h"
#include "platform/Math.h"
#include "platform/Templates.h"

#include <vector>

namespace lw {

class FariosArcher_ActiveSkill_FindTarget final : public Base_FindTarget {
public:
    // Set by the skill before each search.
    Vector3 posSkill{};
    float Range = 0;

    float range() const override { return Range; }
    Vector3 posCheck() const override { return posSkill; }
    const std::vector<MovementType>* typeTargets() const override { return nullptr; }
    float rangeExtent() const override { return 0; }

    static void Reflect(Fields<FariosArcher_ActiveSkill_FindTarget>& f) { ReflectBase(f); }
};

} // namespace lw

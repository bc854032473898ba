#pragma once
// The finder of Stickmen's dash skill: every acceptable target within Range
// of the cast point (PosCheck), of every movement kind, without a margin.
// Its opponent layer and sort order come from the template.

#include "battle/core/Base_FindTarget.h"
#include "platform/Templates.h"

namespace lw {

class Stickmen_ActiveSkill_FindTarget : public Base_FindTarget {
public:
    // Both set by the skill at each cast.
    float Range = 0;
    Vector3 PosCheck{};

    float range() const override { return Range; }
    Vector3 posCheck() const override { return PosCheck; }
    const std::vector<MovementType>* typeTargets() const override { return nullptr; }
    float rangeExtent() const override { return 0; }

    static void Reflect(Fields<Stickmen_ActiveSkill_FindTarget>& f) { ReflectBase(f); }
};

} // namespace lw

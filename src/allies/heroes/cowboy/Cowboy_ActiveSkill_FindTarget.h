#pragma once
// The finder of Cowboy's barrage: every acceptable target within Range of
// PosCheck (the skill point), of every movement kind, without a margin. Its
// opponent layer and sort order come from the template.

#include "battle/core/Base_FindTarget.h"
#include "platform/Templates.h"

namespace lw {

class Cowboy_ActiveSkill_FindTarget : public Base_FindTarget {
public:
    // Both set by the skill before each search.
    float Range = 0;
    Vector3 PosCheck{};

    float range() const override { return Range; }
    Vector3 posCheck() const override { return PosCheck; }
    const std::vector<MovementType>* typeTargets() const override { return nullptr; }
    float rangeExtent() const override { return 0; }

    static void Reflect(Fields<Cowboy_ActiveSkill_FindTarget>& f) { ReflectBase(f); }
};

} // namespace lw

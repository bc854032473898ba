#pragma once
// The finder of Andor's skill: every acceptable target within Range of
// Andor's own position, of every movement kind, without a margin. Its
// opponent layer and sort order come from the template.

#include "battle/core/Base_FindTarget.h"
#include "platform/Templates.h"

namespace lw {

class Andor_ActiveSkill_FindTarget : public Base_FindTarget {
public:
    // Set by the skill before each search.
    float Range = 0;

    float range() const override { return Range; }
    Vector3 posCheck() const override { return transform().position(); }
    const std::vector<MovementType>* typeTargets() const override { return nullptr; }
    float rangeExtent() const override { return 0; }

    static void Reflect(Fields<Andor_ActiveSkill_FindTarget>& f) { ReflectBase(f); }
};

} // namespace lw

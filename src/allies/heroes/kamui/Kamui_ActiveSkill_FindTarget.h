#pragma once
// The finder of Kamui's skill: every acceptable target within Range of the
// skill's point (posSkill, set by the skill with its depth = y), of every
// movement kind, without a margin.

#include "battle/core/Base_FindTarget.h"
#include "platform/Templates.h"

namespace lw {

class Kamui_ActiveSkill_FindTarget final : public Base_FindTarget {
public:
    Vector3 posSkill{};
    float Range = 0;

    float range() const override { return Range; }
    Vector3 posCheck() const override { return posSkill; }
    const std::vector<MovementType>* typeTargets() const override { return nullptr; }
    float rangeExtent() const override { return 0; }

    static void Reflect(Fields<Kamui_ActiveSkill_FindTarget>& f) { ReflectBase(f); }
};

} // namespace lw

#pragma once
// The finder of a walk-in strike around the striker: Dylan's skill holds
// it, and so can an enemy that strikes around itself the same way. The
// holder sets Range before each search (PointFindTarget).

#include "battle/core/PointFindTarget.h"

namespace lw {

class Dylan_ActiveSkill_FindTarget final : public PointFindTarget {
public:
    static void Reflect(Fields<Dylan_ActiveSkill_FindTarget>& f) { ReflectPoint(f); }
};

} // namespace lw

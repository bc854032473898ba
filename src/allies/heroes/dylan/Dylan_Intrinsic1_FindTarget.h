#pragma once
// The finder of Dylan's heavy blow: every acceptable target within the
// template's Range of posAttack (PointFindTarget).

#include "battle/core/PointFindTarget.h"

namespace lw {

class Dylan_Intrinsic1_FindTarget final : public PointFindTarget {
public:
    static void Reflect(Fields<Dylan_Intrinsic1_FindTarget>& f) { ReflectPoint(f); }
};

} // namespace lw

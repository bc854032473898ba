#pragma once
// The striking circle of Grad's blow: opponents within 0.5 of posAttack, of
// every movement kind, without a margin (the point finder's search).

#include "battle/core/PointFindTarget.h"

namespace lw {

class Grad_FindTarget final : public PointFindTarget {
public:
    static constexpr float kRange = 0.5f;
    Grad_FindTarget() { Range = kRange; }
    static void Reflect(Fields<Grad_FindTarget>& f) { ReflectPoint(f); }
};

} // namespace lw

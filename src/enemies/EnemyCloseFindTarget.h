#pragma once
// The finder of the attack kits' close blows (the smasher, the Baver and the
// ice caster): every acceptable target within 0.5 of posAttack, of every
// movement kind (PointFindTarget); its opponent layer and sort order are the
// template's.

#include "battle/core/PointFindTarget.h"

namespace lw {

class EnemyCloseFindTarget final : public PointFindTarget {
public:
    static constexpr float kRange = 0.5f;

    EnemyCloseFindTarget() { Range = kRange; }
    static void Reflect(Fields<EnemyCloseFindTarget>& f) { ReflectPoint(f); }
};

} // namespace lw

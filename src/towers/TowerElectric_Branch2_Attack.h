#pragma once
// The element of the electric tower's branch-2 form: it attacks as the
// other levels do, but throws an electric ball (IElectricBall) that splits
// into lightning at its target, with spread 3 and the same electric data.

#include "towers/TowerElectric_Attack.h"

namespace lw {

class TowerElectric_Branch2_Attack final : public TowerElectric_Attack {
public:
    static void Reflect(Fields<TowerElectric_Branch2_Attack>& f) { ReflectBase(f); }

protected:
    bool Launch(GameObject* shot, GameObject* victim) override;
};

} // namespace lw

#pragma once
// The orc's death: no gold; one of `sounds` at the fall, and at the release
// (once per death, see EnemySplitDeath) three enemies of dataRevival through
// the shared step, in a triangle around the body: the one for lane L (0, 1,
// 2, clamped to the road's lanes) at the body + (cos 120°·L, sin 120°·L),
// the depth following y, on the orc's road at its distance + 0.2·L. Without
// a definition nothing is released.

#include "enemies/EnemySplitDeath.h"
#include "enemies/Enemy_Data.h"

namespace lw {

class Orcs_Destroy final : public EnemySplitDeath {
public:
    static constexpr int kCount = 3;
    static constexpr float kStep = 0.2f;

    const EnemyDatabase* dataRevival = nullptr;

    static void Reflect(Fields<Orcs_Destroy>& f) {
        ReflectBase(f);
        f.Field("dataRevival", &Orcs_Destroy::dataRevival);
    }

protected:
    void Release(std::vector<EnemyID>& released) override;
    void OnDeathStarted() override;
};

} // namespace lw

#pragma once
// The swimmer: at the shore, while alive, every enemy of dataTransforms
// climbs out of it, in order, on its road, lane and distance (the count
// grows by the list's size less one). A single successor starts at the
// swimmer's share of its hp (hp / max hp; a swimmer without max hp passes
// its whole share); several start at full hp. The splash `effect` shows, the
// swimmer is despawned, and 27 times in 100 "water_1" or "water_2" plays.
// With an empty list the swimmer stays as it is.

#include "enemies/Enemy_Data.h"
#include "enemies/Enemy_ShoreWatch.h"
#include "platform/Templates.h"

#include <string>
#include <vector>

namespace lw {

class EnemySwimming_Transform : public Enemy_ShoreWatch {
public:
    std::vector<const EnemyDatabase*> dataTransforms;
    std::string effect;

    // The share of hp a single successor starts with.
    static float HpFraction(float hp, float maxHp) { return maxHp > 0 ? hp / maxHp : 1.0f; }

    static void Reflect(Fields<EnemySwimming_Transform>& f) {
        f.Field("dataTransforms", &EnemySwimming_Transform::dataTransforms)
            .Field("effect", &EnemySwimming_Transform::effect);
    }

protected:
    void OnShore() override;

private:
    // The kinds that climbed out, kept for the next swimmer of this object.
    std::vector<EnemyID> m_released;
};

} // namespace lw

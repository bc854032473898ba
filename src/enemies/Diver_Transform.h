#pragma once
// The diver: at the shore it turns at once into one enemy drawn uniformly
// from dataTransforms, which starts with fresh stats and full hp on the
// diver's road, lane and distance; the splash `effect` shows where it
// surfaced and the diver is despawned. The count is unchanged (the
// successor takes its place) and no gold is paid. With an empty list the
// diver stays as it is and walks on.

#include "enemies/Enemy_Data.h"
#include "enemies/Enemy_ShoreWatch.h"
#include "platform/Templates.h"

#include <string>
#include <vector>

namespace lw {

class Diver_Transform : public Enemy_ShoreWatch {
public:
    std::vector<const EnemyDatabase*> dataTransforms;
    std::string effect;

    static void Reflect(Fields<Diver_Transform>& f) {
        f.Field("dataTransforms", &Diver_Transform::dataTransforms).Field("effect", &Diver_Transform::effect);
    }

protected:
    void OnShore() override;
};

} // namespace lw

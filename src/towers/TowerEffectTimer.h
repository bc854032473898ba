#pragma once
// Switches a pooled one-shot effect of the towers (build complete, upgrade
// complete, bonus pop-ups) off `time` seconds of game time after each time
// it is switched on, which hands it back to its pool.

#include "platform/Component.h"
#include "platform/Templates.h"

#include <cstdint>

namespace lw {

class TowerEffectTimer final : public Component {
public:
    float time = 1;

    void OnEnable() override;

    static void Reflect(Fields<TowerEffectTimer>& f) { f.Field("time", &TowerEffectTimer::time); }
};

} // namespace lw

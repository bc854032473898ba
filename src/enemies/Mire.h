#pragma once
// The mire a moss leaves: every physics step in which a collider of a unit
// on layerTarget stays in its trigger, the unit is slowed (its ISlow) with
// intensity 0.2 for 0.1 s, so a unit stays slowed while it wades and for
// 0.1 s after. The mire switches off (back to its pool) `time` seconds of
// game time after it shows.

#include "platform/Component.h"
#include "platform/Templates.h"

#include <cstdint>

namespace lw {

class Mire final : public Component {
public:
    static constexpr float kIntensity = 0.2f;
    static constexpr float kTime = 0.1f;

    uint32_t layerTarget = 0;
    float time = 5;

    void OnEnable() override { m_left = time; }
    void Update() override;
    void OnTriggerStay2D(Collider2D* other) override;

    static void Reflect(Fields<Mire>& f) { f.Field("layerTarget", &Mire::layerTarget).Field("time", &Mire::time); }

private:
    float m_left = 0;
};

} // namespace lw

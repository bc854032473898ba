#pragma once
// The wizard ball's lava pool: every object on layerTarget whose trigger
// contact with the pool begins takes TakeDamage(the pool, damager), once per
// entry (an object that leaves and comes back is hurt again).
//
// Arming: the user sets layerTarget and damager (the pooled pool keeps
// those of its last use) and either switches the pool off itself or calls
// Action(time): off after `time` seconds of game time.

#include "battle/core/Damager.h"
#include "platform/Component.h"
#include "platform/Templates.h"

#include <cstdint>

namespace lw {

class Lava final : public Component {
public:
    uint32_t layerTarget = 0;
    Damager damager;

    void Action(float time);

    void OnTriggerEnter2D(Collider2D* other) override;

    static void Reflect(Fields<Lava>& f) { f.Field("layerTarget", &Lava::layerTarget); }
};

} // namespace lw

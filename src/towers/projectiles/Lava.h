#pragma once
// The lava pool a wizard's ball leaves: every object on layerTarget whose
// trigger contact with the pool begins takes TakeDamage(the pool, damager),
// once per entry. The pool needs its own 2D collider (the template's).
//
// Action(time): the pool switches itself off after `time` s of game time.
// Arming: damager and layerTarget, set by its user for each pool.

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

#pragma once
// A hero's thrown slash: it flies 20 units along the line to its target and
// cuts every object it crosses.
//
// Fire(target): the aim is the target's Body centre (the target without
// one); the slash turns its +x toward it and flies (its PointerMove) to its
// own position + 20 x the x-y direction to the aim, at its own z. Fired from
// the aim's own place (closer than 0.00001) the direction is zero: it keeps
// still and cuts only what touches it there. A null target leaves it still
// in the same way.
// Contact: every trigger contact that begins with an object on layerTarget
// that has IDamageable gives it TakeDamage(the slash, damager), so each
// object on its line is hit once per entry.
// The slash does not switch itself off; its template does (ShotEffect).
// Arming: layerTarget and damager, set by the shooter for each throw.

#include "battle/core/Damager.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "shell/PointerMove.h"

#include <cstdint>

namespace lw {

class Slash final : public Component {
public:
    static constexpr float kFlight = 20;
    static constexpr float kSamePlace = 0.00001f;

    uint32_t layerTarget = 0;
    Damager damager;
    Handle<PointerMove> pointerMove;

    void Fire(GameObject* target);

    void Awake() override;
    void OnTriggerEnter2D(Collider2D* other) override;

    static void Reflect(Fields<Slash>& f) {
        f.Field("layerTarget", &Slash::layerTarget).Field("pointerMove", &Slash::pointerMove);
    }
};

} // namespace lw

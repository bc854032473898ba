#pragma once
// Stickmen's motor: Spiderman's teleporting motor over ways longer than 1.7;
// with intrinsic 3 every move order leaves a shadow where he stood.
//
// Contract
// - teleportAbove: kTeleport (1.7).
// - SetDestination (the player's order): the hero's order, then, with
//   intrinsic 3 unlocked and Stickmen alive, a shadow at the spot he leaves.

#include "allies/heroes/spiderman/Spiderman_Motor.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

namespace lw {

class Stickmen_Shadow;

class Stickmen_Motor : public Spiderman_Motor {
public:
    static constexpr float kTeleport = 1.7f;

    Handle<Stickmen_Shadow> shadow;

    float teleportAbove() const override { return kTeleport; }
    void SetDestination(Vector3 point, MoveCallback callback, float multiply) override;
    void Awake() override;

    static void Reflect(Fields<Stickmen_Motor>& f) { ReflectBase(f); }
};

} // namespace lw

#pragma once
// The ice tower's rolling snowball unit: it rolls from the tower point to
// its target and, once there, fights as a small ally (its ally components:
// stats, health, melee attack, death and the timed life of Character_Life,
// so that snow units never pile up over a long battle).
//
// - SetTarget(target): the body turns to 0 about y when the target lies to
//   the left of the unit, else 180; stateRoll loops on track 1 and the unit
//   rolls in a straight line (its PointerMove, at the mover's own speed: the
//   ally motor's speed rule is set aside until the unit is spawned) to the
//   target's position offset 0.5 in x toward the unit's side.
// - On arrival the unit is spawned (ObjectInit::Init: its ally components
//   start) and stateIdle loops on track 1.
// - Knocked down it stops its own routines (SnowUnit).
// A null target leaves it where it is, spawned.

#include "platform/Handle.h"
#include "platform/Templates.h"
#include "towers/SnowUnit.h"

#include <functional>
#include <string>

namespace lw {

class PointerMove;

class Snowball final : public SnowUnit {
public:
    static constexpr float kBeside = 0.5f;

    std::string stateRoll = "roll";
    std::string stateIdle = "idle";
    ObjectHandle body;
    Handle<PointerMove> pointerMove;

    void SetTarget(GameObject* target);

    void Awake() override;

    static void Reflect(Fields<Snowball>& f) {
        f.Field("stateRoll", &Snowball::stateRoll)
            .Field("stateIdle", &Snowball::stateIdle)
            .Field("body", &Snowball::body);
    }

private:
    void Arrive();

    std::function<float()> m_motorSpeed;
};

} // namespace lw

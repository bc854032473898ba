#pragma once
// A hero's motor: the ally motor with the hero's speed factor and voice.
//
// - speedMultiply: the Bunny pet's xSpeedMovement (1 without that pet, read
//   from the current pet each time) x the ally's factor (speed and status
//   effects) x 0 while the skill animation plays x (1 + the equipment's
//   increaseSpeedMovement).
// - A move order that a living hero takes plays one of the definition's
//   voices 70 % of the time when the motor has no voices of its own.

#include "allies/Ally_Motor.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

namespace lw {

class Hero_ActiveSkill;
class Hero_Pet;
class Hero_Data;

class Hero_Motor : public Ally_Motor {
public:
    Handle<Hero_ActiveSkill> hero_ActiveSkill;
    Handle<Hero_Pet> hero_Pet;
    Handle<Hero_Data> hero_Data;

    float speedMultiply() const override;
    void SetDestination(Vector3 point, MoveCallback callback, float multiply) override;
    void Awake() override;

    static void Reflect(Fields<Hero_Motor>& f) { ReflectBase(f); }
};

} // namespace lw

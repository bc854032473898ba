#pragma once
// The walk of an enemy with a timed action (EnemyTimedAction on the same
// object, found when it wakes): the generic enemy's speed factor, times 0
// while the action runs (its action()). Octopus_Motor, Warlock_Motor,
// Verman_Motor, Vermando_Motor, Ispolini_Motor and KingCrab_Motor are its
// names in the templates.

#include "enemies/Enemy_Motor.h"

namespace lw {

class EnemyTimedAction;

class Enemy_ActionMotor : public Enemy_Motor {
public:
    Handle<EnemyTimedAction> action;

    float speedMultiply() const override;
    void Awake() override;

    static void Reflect(Fields<Enemy_ActionMotor>&) {}
};

class Octopus_Motor final : public Enemy_ActionMotor {};
class Warlock_Motor final : public Enemy_ActionMotor {};
class Verman_Motor final : public Enemy_ActionMotor {};
class Vermando_Motor final : public Enemy_ActionMotor {};
class Ispolini_Motor final : public Enemy_ActionMotor {};
class KingCrab_Motor final : public Enemy_ActionMotor {};

// True while the enemy's timed action (when it has one) plays.
bool EnemyActing(const EnemyTimedAction* action);

} // namespace lw

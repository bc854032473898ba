#pragma once
// The motor of a strong barracks soldier: a move order ends the strong
// stance at once, then moves as every ally does.

#include "allies/Ally_Motor.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

namespace lw {

class Soldier_StrongAttack;

class Soldier_StrongMotor final : public Ally_Motor {
public:
    Handle<Soldier_StrongAttack> soldier_StrongAttack;

    void SetDestination(Vector3 point, MoveCallback callback, float multiply) override;
    void Awake() override;

    static void Reflect(Fields<Soldier_StrongMotor>& f) { ReflectBase(f); }
};

} // namespace lw

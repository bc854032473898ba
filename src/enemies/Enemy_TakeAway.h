#pragma once
// Taken away: a whirlwind carries a walking enemy along its lane.
//
// Contract
// - TakeAway(speed, time): with canTakeAway false the "Immunity" visual
//   shows and nothing else happens; an enemy that is not walking (its
//   motor's factor is 0: stopped, held, engaged, stunned, hidden, dead) is
//   not taken. Else speedTakeAway = speed (the latest call's speed serves
//   every running stack) and a stack of `time` seconds starts.
// - While a stack runs the motor moves the enemy at speedTakeAway as long as
//   its own factor is not 0, does not turn it, and reports a current speed
//   of 0 (the idle animation shows).
// - Spawn clears the stacks and the speed.

#include "battle/core/IObjectInit.h"
#include "enemies/EnemyStacks.h"
#include "battle/core/ITakeAway.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

namespace lw {

class Base_Affect;
class Enemy_Motor;

class Enemy_TakeAway : public Component, public ITakeAway, public IObjectInit {
public:
    bool canTakeAway = true;
    float speedTakeAway = 0;
    Handle<Enemy_Motor> enemy_Motor;
    Handle<Base_Affect> base_Affect;

    void TakeAway(float speed, float time) override;
    bool IsTakeAway() const { return m_stacks.count() > 0; }
    int count() const { return m_stacks.count(); }
    void Init() override;

    void Awake() override;
    void Update() override { m_stacks.Expire(); }

    static void Reflect(Fields<Enemy_TakeAway>& f) { f.Field("canTakeAway", &Enemy_TakeAway::canTakeAway); }

private:
    EnemyStacks m_stacks;
};

} // namespace lw

#pragma once
// The hiding caster's way of moving: it does not walk, it sinks out of
// sight and rises somewhere else.
//
// Contract
// - An order (MoveBeside or MoveToRoot) stops the move under way, without
//   its notice, and starts a new one, a routine of game time: `isMoving`
//   on, `group` off, stateHide once on track 1 for its length; the unit at
//   kAway; a uniform [2, 8] s; then the goal is read: beside a target, at
//   `range` on the side of the target facing where the unit stands (from
//   kAway: always its left), the target's last known place when it is gone;
//   or the root. The unit rises at the point of the walkable area's edge
//   nearest to the goal, depth following y (the goal itself on an open
//   plane): stateApear once on track 1, an empty clip queued after it, and
//   its length waited; then `isMoving` off, `group` on and, for a move
//   beside a target, the attack's OnRisen.
// - While `isMoving` the unit is hidden (IVisible): no finder takes it and
//   no hit hurts it. Its speed is always 0; it can move while alive.
// - Despawn clears `isMoving` and track 1.

#include "battle/core/Base_Motor.h"
#include "battle/core/IObjectDestroy.h"
#include "battle/core/IVisible.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Routine.h"
#include "platform/Templates.h"

#include <string>

namespace lw {

class BaseAnimate;
class Vermando2_Attack;

class Vermando2_Motor : public Base_Motor, public IVisible, public IObjectDestroy {
public:
    static constexpr Vector3 kAway{-100, 0, 0};
    static constexpr float kAwayMin = 2;
    static constexpr float kAwayMax = 8;

    std::string stateHide;
    std::string stateApear;
    ObjectHandle group;
    bool isMoving = false;
    Handle<BaseAnimate> animate;
    Handle<Vermando2_Attack> attack;

    void MoveBeside(GameObject* target, float range);
    void MoveToRoot(Vector3 root);
    // Where a unit at `from` rises for a goal: the edge point of the map's
    // walkable area nearest to it.
    static Vector3 RisePoint(Vector2 goal);
    // The goal beside a target at `target`, seen from `from`.
    static Vector2 GoalBeside(Vector2 from, Vector2 target, float range);

    bool IsVisible() const override { return !isMoving; }
    float GetCurrentSpeed() override { return 0; }
    bool CanMove() const;
    void OnDestroyObject() override;

    void Awake() override;

    static void Reflect(Fields<Vermando2_Motor>& f) {
        f.Field("stateHide", &Vermando2_Motor::stateHide)
            .Field("stateApear", &Vermando2_Motor::stateApear)
            .Field("group", &Vermando2_Motor::group);
    }

private:
    void Order();
    Routine IEMove();
    float PlayOnce(const std::string& state);

    RoutineHandle m_move;
    ObjectHandle m_target;
    Vector2 m_targetAt;
    float m_range = 0;
    bool m_toRoot = false;
    Vector3 m_root;
};

} // namespace lw

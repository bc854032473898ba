#pragma once
// The leak: an enemy that reaches the end of its lane leaves by the exit.
//
// Contract (on the motor's onMoveEnd, subscribed once when the object first
// wakes; only for a live enemy in play), in this order: the enemy is
// despawned; the lives drop by its definition's countLife (1 without one),
// which at 0 ends the battle as a defeat; the enemy count drops by 1;
// EnemyEndRoad is posted with the enemy's object. No gold is paid.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

#include <any>

namespace lw {

class Enemy_Data;
class Enemy_Motor;

class Enemy_EndRoad : public Component {
public:
    Handle<Enemy_Motor> enemy_Motor;
    Handle<Enemy_Data> enemy_Data;

    void OnEnd();

    void Awake() override;

    static void Reflect(Fields<Enemy_EndRoad>&) {}

private:
    void Subscribe();

    bool m_subscribed = false;
    // The posted argument, the enemy's object, made once: a handle does not
    // fit in an `any` without the heap.
    std::any m_endArgument;
};

} // namespace lw

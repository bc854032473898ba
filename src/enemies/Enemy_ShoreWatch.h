#pragma once
// The base of the enemies that change form where their road crosses a
// coastline (the diver, the swimmer, the dragonfly).
//
// Contract
// - When the object starts it subscribes to its PathMovement's onNext: on a
//   step of a living enemy that crosses the shore (EnemyShore::Crosses) the
//   step's end is kept, and in LateUpdate of the same frame the enemy,
//   still alive, is put there and OnShore runs once. The change is not made
//   inside the step, because it takes the walking object out of play.
// - Init (spawn) forgets a crossing not yet acted on.
// - The siblings found when the object wakes are optional: without a
//   follower nothing is watched, without a health component the enemy reads
//   as alive.

#include "battle/core/IObjectInit.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"

namespace lw {

class Base_Healthy;
class Enemy_Motor;
class PathMovement;

class Enemy_ShoreWatch : public Component, public IObjectInit {
public:
    Handle<PathMovement> pathMovement;
    Handle<Enemy_Motor> enemy_Motor;
    Handle<Base_Healthy> base_Healthy;

    void Init() override { m_pending = false; }
    bool IsAlive() const;

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

protected:
    // The enemy, alive, stands on the far side of the shore line.
    virtual void OnShore() = 0;

private:
    void OnNext(Vector3 position);

    bool m_pending = false;
    Vector3 m_shore;
};

} // namespace lw

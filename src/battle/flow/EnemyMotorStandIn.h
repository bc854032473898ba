#pragma once
// The motor the wave spawner gives an enemy whose template has none yet:
// it walks the lane at its definition's speedMovement and leaks at the
// lane's end. It goes away with the enemies' own motor; until then it lets a
// battle be played (and lost) from start to end.
//
// Contract
// - Walks through the object's PathMovement (added when missing) at
//   speedMovement of the definition's stats, in game time.
// - At the lane's end, once per life and only while alive and in play: the
//   unit is despawned (ObjectInit, or switched off without one), the lives
//   drop by the definition's countLife, the enemy count by 1, and
//   EnemyEndRoad is posted with the enemy's object.
// - Near the end of a lane that ends off screen it keeps a warning arrow.
// Frame loop only.

#include "battle/core/IEnemyMovement.h"
#include "battle/core/IObjectDestroy.h"
#include "battle/map/IEnemyMotor.h"
#include "platform/Component.h"
#include "platform/Handle.h"

namespace lw {

class EnemyDatabase;
class PathMovement;

class EnemyMotorStandIn final : public Component, public IEnemyMotor, public IEnemyMovement, public IObjectDestroy {
public:
    const EnemyDatabase* database = nullptr;

    void SetPath(const Road& path, int lane, float startDistance) override;
    bool IsNearFinishPoint() const override { return m_nearFinish; }
    float distanceExit() const override;
    void OnDestroyObject() override;

    void Awake() override;

private:
    void OnNext(Vector3 position);
    void OnEnd();

    Handle<PathMovement> m_movement;
    Vector3 m_endPoint{};
    bool m_nearFinish = false;
    bool m_walking = false;
};

} // namespace lw

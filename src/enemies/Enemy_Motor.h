#pragma once
// An enemy's walk along one lane of its road.
//
// Contract
// - SetPath(path, lane, startDistance) keeps the road (which belongs to the
//   map and outlives the battle's enemies) and the lane, clamped to the
//   road's lanes, and starts the path follower there; it does not place the
//   object, so the follower first walks it from where it stands to the
//   lane's point at startDistance. An empty road does nothing (logged).
// - Speed, asked by the follower every frame: the factor speedMultiply() =
//   the base factor of the status effects x 0 while hidden (Enemy_Activate),
//   paused (IsPause), held by an ally (Enemy_Waiting), engaged (its attack
//   has a target), x -1 while hypnotised. A factor of 0 stands; else the
//   take-away speed while carried, else the factor. Walking back stops at
//   the lane's start: the distance never goes below 0.
// - Each step (unless carried) turns the body towards the next position;
//   IsNearFinishPoint is whether less than 3 units are left, and near the
//   end the warning arrow of a lane ending off screen is asked for.
// - At the lane's end onMoveEnd fires (Enemy_EndRoad takes the lives).
// - Init (spawn) clears IsPause; despawn stops the walk.
// - The enemy's own siblings are optional: a missing one never stops it.

#include "battle/core/Base_Motor.h"
#include "battle/core/IEnemyMovement.h"
#include "battle/core/IObjectDestroy.h"
#include "battle/map/IEnemyMotor.h"
#include "platform/Handle.h"
#include "platform/Signal.h"
#include "platform/Templates.h"

namespace lw {

class Body;
class PathMovement;
class Enemy_Activate;
class Enemy_Attack;
class Enemy_Hypnosis;
class Enemy_TakeAway;
class Enemy_Waiting;

class Enemy_Motor : public Base_Motor, public IEnemyMotor, public IEnemyMovement, public IObjectDestroy {
public:
    static constexpr float kNearFinish = 3;

    Signal<> onMoveEnd;
    // The road walked (the map's), or null before the first SetPath.
    const Road* path = nullptr;
    int lane = 0;
    bool isNearFinishPoint = false;
    bool IsPause = false;

    Handle<Body> body;
    Handle<PathMovement> pathMovement;
    Handle<Enemy_Waiting> enemy_Waiting;
    Handle<Enemy_Attack> enemy_Attack;
    Handle<Enemy_Hypnosis> enemy_Hypnosis;
    Handle<Enemy_Activate> enemy_Activate;
    Handle<Enemy_TakeAway> enemy_TakeAway;

    void SetPath(const Road& path, int lane, float startDistance) override;
    bool IsNearFinishPoint() const override { return isNearFinishPoint; }
    float distanceExit() const override;
    float currentDistance() const;

    float speedMultiply() const override;
    // The speed the follower moves at this frame (see the contract).
    float Speed() const;
    float GetCurrentSpeed() override;

    void Init() override { IsPause = false; }
    void OnDestroyObject() override;

    void Awake() override;
    void Start() override;

    static void Reflect(Fields<Enemy_Motor>&) {}

private:
    void OnNext(Vector3 position);

    bool m_carriedLastStep = false;
};

} // namespace lw

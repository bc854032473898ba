/*
 * Drives the path follower of an enemy and decides each frame how fast it may go. Awake gives the
 * follower two callbacks, Speed for its pace and OnNext for its steps, and SetPath starts it on a
 * lane with onMoveEnd as its ending. The sibling components are only read, so a status takes
 * effect at the next query without telling the motor.
 */
#include "enemies/Enemy_Motor.h"

#include "battle/core/Body.h"
#include "battle/flow/DirectManager.h"
#include "battle/map/PathMovement.h"
#include "enemies/Enemy_Activate.h"
#include "enemies/Enemy_Attack.h"
#include "enemies/Enemy_Hypnosis.h"
#include "enemies/Enemy_TakeAway.h"
#include "enemies/Enemy_Waiting.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"

#include <algorithm>

namespace lw {

void Enemy_Motor::Awake() {
    Base_Motor::Awake();
    GameObject* o = gameObject();
    PathMovement* movement = o->GetComponent<PathMovement>();
    // The follower is the one sibling the walk cannot do without, so it is added when the template
    // has none.
    if (!movement)
        movement = o->AddComponent<PathMovement>();
    pathMovement = Handle<PathMovement>(movement);
    enemy_Waiting = Handle<Enemy_Waiting>(o->GetComponent<Enemy_Waiting>());
    enemy_Attack = Handle<Enemy_Attack>(o->GetComponent<Enemy_Attack>());
    enemy_Hypnosis = Handle<Enemy_Hypnosis>(o->GetComponent<Enemy_Hypnosis>());
    enemy_Activate = Handle<Enemy_Activate>(o->GetComponent<Enemy_Activate>());
    enemy_TakeAway = Handle<Enemy_TakeAway>(o->GetComponent<Enemy_TakeAway>());
    Handle<Enemy_Motor> self(this);
    movement->Speed = [self] {
        const Enemy_Motor* m = self.Get();
        return m ? m->Speed() : 0.f;
    };
    movement->onNext.Add([self](Vector3 position) {
        if (Enemy_Motor* m = self.Get())
            m->OnNext(position);
    });
}

void Enemy_Motor::Start() {
    Base_Motor::Start();
    body = Handle<Body>(gameObject()->GetComponent<Body>());
}

void Enemy_Motor::SetPath(const Road& road, int laneIndex, float startDistance) {
    PathMovement* movement = pathMovement.Get();
    if (!movement)
        return;
    // Checked before anything changes, so a refused road leaves the former path, lane and walk as
    // they were. It also keeps the clamp's upper bound from becoming -1.
    if (road.empty()) {
        LW_LOG_ERROR("an enemy was put on a road without lanes: " + gameObject()->Path());
        return;
    }
    path = &road;
    // With 3 lanes an index of 5 becomes 2 and -1 becomes 0, so `lane` is a valid index into
    // `path` from here on.
    lane = std::clamp(laneIndex, 0, int(road.size()) - 1);
    movement->Stop();
    Handle<Enemy_Motor> self(this);
    movement->SetPath(road[size_t(lane)], std::max(startDistance, 0.f), [self] {
        if (Enemy_Motor* m = self.Get())
            m->onMoveEnd.Invoke();
    });
}

float Enemy_Motor::distanceExit() const {
    const PathMovement* m = pathMovement.Get();
    return m ? m->distanceToEnd() : 0.f;
}

float Enemy_Motor::currentDistance() const {
    const PathMovement* m = pathMovement.Get();
    return m ? m->currentDistance : 0.f;
}

float Enemy_Motor::speedMultiply() const {
    float factor = Base_Motor::speedMultiply();
    if (factor == 0)
        return 0;
    if (const Enemy_Activate* a = enemy_Activate.Get(); a && !a->isActivate)
        return 0;
    if (IsPause)
        return 0;
    if (const Enemy_Waiting* w = enemy_Waiting.Get(); w && w->isWating())
        return 0;
    if (const Enemy_Attack* a = enemy_Attack.Get(); a && a->target())
        return 0;
    // Hypnosis comes last and only flips the sign, so an enemy that is held or engaged stands
    // still even when hypnotised.
    if (const Enemy_Hypnosis* h = enemy_Hypnosis.Get(); h && h->IsHypnosis())
        factor = -factor;
    return factor;
}

float Enemy_Motor::Speed() const {
    float speed = speedMultiply();
    if (speed == 0)
        return 0;
    // The carrying speed replaces the whole factor, its sign included, so a hypnotised enemy is
    // carried at speedTakeAway as it stands. A factor of 0 has already returned, so a paused enemy
    // is not moved.
    if (const Enemy_TakeAway* t = enemy_TakeAway.Get(); t && t->IsTakeAway())
        speed = t->speedTakeAway;
    // Walking back ends at the lane's start.
    const float dt = Time::deltaTime();
    // Limits the backward step to the distance walked: at 0.05 units, a frame of 0.02 s and a
    // speed of -4 the result is -2.5, which ends exactly at 0. A frame of zero length skips the
    // division.
    if (speed < 0 && dt > 0)
        speed = std::max(speed, -std::max(currentDistance(), 0.f) / dt);
    return speed;
}

float Enemy_Motor::GetCurrentSpeed() {
    // Reports 0 while carried, although Speed() gives the follower the carrying speed.
    if (const Enemy_TakeAway* t = enemy_TakeAway.Get(); t && t->IsTakeAway())
        return 0;
    const PathMovement* m = pathMovement.Get();
    return m ? m->currentSpeed : 0.f;
}

void Enemy_Motor::OnDestroyObject() {
    if (PathMovement* m = pathMovement.Get())
        m->Stop();
}

void Enemy_Motor::OnNext(Vector3 position) {
    // The follower's step lags one frame behind its distance: the first step
    // after a carry still goes the carried way and must not turn the body either.
    const Enemy_TakeAway* t = enemy_TakeAway.Get();
    const bool carried = t && t->IsTakeAway();
    if (!carried && !m_carriedLastStep)
        if (Body* b = body.Get())
            b->RotateTo(position);
    // Kept for one step only: after a release the next step leaves the body alone and the one
    // after it turns it again.
    m_carriedLastStep = carried;
    // Worked out anew at each step, so an enemy that walks back out of the last 3 units loses the
    // mark.
    isNearFinishPoint = distanceExit() < kNearFinish;
    if (isNearFinishPoint && path && !(*path)[size_t(lane)].empty())
        if (DirectManager* manager = DirectManager::Instance())
            manager->CallSos(gameObject(), (*path)[size_t(lane)].back());
}

} // namespace lw

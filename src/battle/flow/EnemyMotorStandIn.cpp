/*
 * Walks an enemy along one lane and settles the cost when it gets through. SetPath starts
 * PathMovement, whose onNext callback leads to OnNext for the near-end warning and whose end
 * callback leads to OnEnd. m_walking is shared by SetPath, OnDestroyObject and OnEnd, and makes a
 * leak count once per walk.
 */
#include "battle/flow/EnemyMotorStandIn.h"

#include "battle/core/Base_Healthy.h"
#include "battle/core/ObjectInit.h"
#include "battle/flow/DirectManager.h"
#include "battle/map/PathMovement.h"
#include "battle/state/GamePlay_Data.h"
#include "data/BaseData.h"
#include "data/EnemyDatabase.h"
#include "data/EventDispatcher.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

namespace lw {

void EnemyMotorStandIn::Awake() {
    PathMovement* movement = gameObject()->GetComponent<PathMovement>();
    if (!movement)
        movement = gameObject()->AddComponent<PathMovement>();
    m_movement = Handle<PathMovement>(movement);
    // The definition is looked up on each call, so database may be assigned after Awake; until
    // then the speed is 0.
    movement->Speed = [this] {
        const BaseData* data = database ? database->data.get() : nullptr;
        return data ? data->speedMovement : 0.0f;
    };
    movement->onNext.Add<&EnemyMotorStandIn::OnNext>(this);
}

void EnemyMotorStandIn::SetPath(const Road& path, int lane, float startDistance) {
    PathMovement* movement = m_movement.Get();
    if (!LW_CHECK(movement != nullptr) || !LW_CHECK(lane >= 0 && lane < int(path.size())))
        return;
    movement->Stop();
    m_nearFinish = false;
    m_walking = true;
    // An empty lane gives the origin, as back() on an empty vector is undefined.
    m_endPoint = path[size_t(lane)].empty() ? Vector3{} : path[size_t(lane)].back();
    movement->SetPath(path[size_t(lane)], startDistance, [this] { OnEnd(); });
}

float EnemyMotorStandIn::distanceExit() const {
    PathMovement* movement = m_movement.Get();
    return movement ? movement->distanceToEnd() : 0.0f;
}

void EnemyMotorStandIn::OnDestroyObject() {
    m_walking = false;
    if (PathMovement* movement = m_movement.Get())
        movement->Stop();
}

void EnemyMotorStandIn::OnNext(Vector3) {
    // Refreshed only on this callback, so IsNearFinishPoint answers for the last step reported:
    // 2.9 left is near, 3 is not.
    m_nearFinish = distanceExit() < 3;
    if (m_nearFinish)
        if (DirectManager* manager = DirectManager::Instance())
            manager->CallSos(gameObject(), m_endPoint);
}

void EnemyMotorStandIn::OnEnd() {
    if (!m_walking || !gameObject()->activeInHierarchy())
        return;
    // Cleared before the despawn, so a repeated end callback takes no further lives.
    m_walking = false;
    if (Base_Healthy* healthy = gameObject()->GetComponent<Base_Healthy>(); healthy && !healthy->IsLife())
        return;
    ObjectHandle self(gameObject());
    if (ObjectInit* init = gameObject()->GetComponent<ObjectInit>())
        init->DestroyObject();
    else
        gameObject()->SetActive(false);
    // A definition with countLife 2 costs 2 lives; an enemy without a definition costs 1.
    GamePlay_Data::ChangeHealthy(-(database ? database->countLife : 1));
    GamePlay_Data::SetCountEnemies(GamePlay_Data::CountEnemies() - 1);
    EventDispatcher::PostEvent(EventID::EnemyEndRoad, self);
}

} // namespace lw

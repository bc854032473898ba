/*
 * Charges the player for an enemy that gets through. Awake looks up the siblings and hooks OnEnd
 * to the motor's end-of-lane signal; OnEnd takes the enemy out of play before it changes the
 * battle's counters and tells the listeners.
 */
#include "enemies/Enemy_EndRoad.h"

#include "battle/core/Base_Healthy.h"
#include "battle/core/ObjectInit.h"
#include "battle/state/GamePlay_Data.h"
#include "data/EventDispatcher.h"
#include "enemies/Enemy_Data.h"
#include "enemies/Enemy_Motor.h"
#include "platform/GameObject.h"

namespace lw {

void Enemy_EndRoad::Awake() {
    enemy_Motor = Handle<Enemy_Motor>(gameObject()->GetComponent<Enemy_Motor>());
    enemy_Data = Handle<Enemy_Data>(gameObject()->GetComponent<Enemy_Data>());
    m_endArgument = ObjectHandle(gameObject());
    Subscribe();
}

void Enemy_EndRoad::Subscribe() {
    Enemy_Motor* motor = enemy_Motor.Get();
    // The flag keeps a repeated call from adding a second listener, which would run OnEnd twice
    // for one arrival.
    if (!motor || m_subscribed)
        return;
    m_subscribed = true;
    Handle<Enemy_EndRoad> self(this);
    motor->onMoveEnd.Add([self] {
        if (Enemy_EndRoad* e = self.Get())
            e->OnEnd();
    });
}

void Enemy_EndRoad::OnEnd() {
    GameObject* o = gameObject();
    if (!o->activeInHierarchy())
        return;
    if (const Base_Healthy* h = o->GetComponent<Base_Healthy>(); h && !h->IsLife())
        return;
    // Read before the despawn, so the charge does not depend on what that does to the enemy. A
    // countLife of 3 gives ChangeHealthy(-3).
    const Enemy_Data* d = enemy_Data.Get();
    const int lives = d && d->database ? d->database->countLife : 1;
    if (ObjectInit* init = o->GetComponent<ObjectInit>())
        init->DestroyObject();
    else
        o->SetActive(false);
    GamePlay_Data::ChangeHealthy(-lives);
    GamePlay_Data::SetCountEnemies(GamePlay_Data::CountEnemies() - 1);
    EventDispatcher::PostEvent(EventID::EnemyEndRoad, m_endArgument);
}

} // namespace lw

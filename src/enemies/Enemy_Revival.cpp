/*
 * Replaces a fallen enemy by one of another kind on the same spot. The knock-down pays the price
 * and starts the death clip, Update counts it down, and LateUpdate performs the exchange. m_phase
 * moves from none to dying to revive and back, and Init resets it, so a reused object does not
 * finish an old death.
 */
#include "enemies/Enemy_Revival.h"

#include "battle/core/Base_Healthy.h"
#include "battle/core/ObjectInit.h"
#include "battle/flow/GamePlay_SpawnEnemies.h"
#include "battle/state/GamePlay_Data.h"
#include "data/EnemyData.h"
#include "enemies/EnemyDeath.h"
#include "enemies/Enemy_Motor.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "shell/BaseAnimate.h"

namespace lw {

void Enemy_Revival::Awake() {
    GameObject* o = gameObject();
    base_Healthy = Handle<Base_Healthy>(o->GetComponent<Base_Healthy>());
    base_Data = Handle<Base_Data>(o->GetComponent<Base_Data>());
    enemy_Motor = Handle<Enemy_Motor>(o->GetComponent<Enemy_Motor>());
    animate = Handle<BaseAnimate>(o->GetComponentInChildren<BaseAnimate>(true));
    Subscribe();
}

void Enemy_Revival::Subscribe() {
    Base_Healthy* h = base_Healthy.Get();
    // A second listener would pay the price twice for one knock-down.
    if (!h || m_subscribed)
        return;
    m_subscribed = true;
    Handle<Enemy_Revival> self(this);
    h->onKnockedDown.Add([self] {
        if (Enemy_Revival* r = self.Get())
            r->OnKnockedDown();
    });
}

void Enemy_Revival::OnKnockedDown() {
    const EnemyData* d = base_Data.Get() ? base_Data.Get()->current<EnemyData>() : nullptr;
    GamePlay_Data::ChangeMoney(d ? d->price : 0);
    // The returned length is the time to wait, counted down in Update.
    m_wait = EnemyDeath::PlayDeath(animate.Get(), stateDies, 1);
    EnemyDeath::PlayOneOf(sounds);
    m_phase = Phase::dying;
}

void Enemy_Revival::Update() {
    if (m_phase != Phase::dying)
        return;
    m_wait -= Time::deltaTime();
    // A wait of 0.5 s with frames of 0.2 s leaves 0.3, 0.1 and then -0.1, so the third frame moves
    // on. A wait of 0 passes at the first Update.
    if (m_wait > 0)
        return;
    if (BaseAnimate* a = animate.Get())
        a->ClearTracks();
    m_phase = Phase::revive;
}

void Enemy_Revival::LateUpdate() {
    if (m_phase != Phase::revive)
        return;
    // Reset before the exchange, so that one death releases one successor.
    m_phase = Phase::none;
    Revive();
}

void Enemy_Revival::Revive() {
    GameObject* self = gameObject();
    const Enemy_Motor* motor = enemy_Motor.Get();
    // Road, lane, distance and position are all taken while this enemy is still in play, since the
    // despawn stops its walk.
    const Road* road = motor ? motor->path : nullptr;
    const int lane = motor ? motor->lane : 0;
    const float distance = motor ? motor->currentDistance() : 0;
    const Vector3 position = self->transform().position();

    // The successor comes first, so that the count never reads 0 between
    // this enemy's leaving and its successor's coming.
    GamePlay_SpawnEnemies* spawner = GamePlay_SpawnEnemies::Instance();
    GameObject* next = spawner && dataRevival && road
                           ? spawner->ReleaseEnemy(dataRevival->enemyID, *road, lane, distance, position, "revival")
                           : nullptr;
    m_successor = ObjectHandle(next);
    if (next) {
        const EnemyID kinds[] = {dataRevival->enemyID};
        GamePlay_SpawnEnemies::EnemyReplaced(self, "revival", kinds);
    } else {
        LW_LOG_ERROR("a reviving enemy has no successor to put on its road: " + self->Path());
        // The empty list says that nobody takes this enemy's place in the count.
        GamePlay_SpawnEnemies::EnemyReplaced(self, "revival", {});
    }
    if (ObjectInit* init = self->GetComponent<ObjectInit>())
        init->DestroyObject();
    else
        self->SetActive(false);
}

} // namespace lw

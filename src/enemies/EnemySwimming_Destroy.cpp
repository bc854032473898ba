/*
 * Pays for and records a swimmer's death right at the knock-down, but leaves the despawn to
 * LateUpdate through m_despawn, so the object is not despawned in the middle of the knock-down
 * callbacks. The killer's bonus comes through a second callback. Execute passes over both payments
 * and despawns at once.
 */
#include "enemies/EnemySwimming_Destroy.h"

#include "battle/core/Base_Data.h"
#include "battle/core/Base_Healthy.h"
#include "battle/flow/GamePlay_SpawnEnemies.h"
#include "battle/state/GamePlay_Data.h"
#include "data/EnemyData.h"
#include "enemies/EnemyDeath.h"
#include "enemies/EnemyShore.h"
#include "enemies/Enemy_Destroy.h"
#include "platform/GameObject.h"

namespace lw {

void EnemySwimming_Destroy::Awake() {
    GameObject* o = gameObject();
    base_Healthy = Handle<Base_Healthy>(o->GetComponent<Base_Healthy>());
    base_Data = Handle<Base_Data>(o->GetComponent<Base_Data>());
    Base_Healthy* h = base_Healthy.Get();
    if (!h || m_subscribed)
        return;
    m_subscribed = true;
    h->onKnockedDown.Add<&EnemySwimming_Destroy::OnKnockedDown>(this);
    h->onKnockedDownByTaker.Add<&EnemySwimming_Destroy::OnKnockDownByTaker>(this);
}

// Looked up anew at each call; without data or a current definition the price is 0, and the death
// still runs its course.
int EnemySwimming_Destroy::Price() const {
    const EnemyData* d = base_Data.Get() ? base_Data.Get()->current<EnemyData>() : nullptr;
    return d ? d->price : 0;
}

void EnemySwimming_Destroy::OnKnockedDown() {
    const int gold = Price();
    GamePlay_Data::ChangeMoney(gold);
    EnemyDeath::PlayOneOf(sounds);
    EnemyShore::ShowEffect(effect, transform().position());
    m_despawn = true;
    GamePlay_SpawnEnemies::EnemyKilled(gameObject(), gold);
}

bool EnemySwimming_Destroy::Execute() {
    if (!EnemyDeath::TakeOff(gameObject(), base_Healthy.Get()))
        return false;
    // Drops a despawn still waiting, so LateUpdate does not repeat the one made here.
    m_despawn = false;
    EnemyDeath::Despawn(gameObject());
    return true;
}

void EnemySwimming_Destroy::OnKnockDownByTaker(Component* taker) {
    // Paid on top of the full price from OnKnockedDown, not in place of it.
    GamePlay_Data::ChangeMoney(Enemy_Destroy::HeroBonus(taker, Price()));
}

void EnemySwimming_Destroy::LateUpdate() {
    if (!m_despawn)
        return;
    m_despawn = false;
    EnemyDeath::Despawn(gameObject());
}

} // namespace lw

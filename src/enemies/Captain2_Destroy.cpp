/*
 * Plays the captain's death and then replaces him with an allied unit on the same spot. A
 * knock-down sets the phase to dying, Update counts m_wait down and moves it to ally, and
 * LateUpdate calls BringAlly. Execute skips the wait and brings the ally directly. Both ways reset
 * the phase first, so one death brings at most one ally.
 */
#include "enemies/Captain2_Destroy.h"

#include "battle/core/Base_Healthy.h"
#include "battle/core/IArrival.h"
#include "battle/flow/GamePlay_SpawnEnemies.h"
#include "battle/hud/HeroTable.h"
#include "enemies/EnemyDeath.h"
#include "enemies/EnemyPoolSources.h"
#include "enemies/EnemyShore.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "shell/BaseAnimate.h"
#include "shell/PoolingManager.h"

namespace lw {

void Captain2_Destroy::Awake() {
    GameObject* o = gameObject();
    base_Healthy = Handle<Base_Healthy>(o->GetComponent<Base_Healthy>());
    animate = Handle<BaseAnimate>(o->GetComponentInChildren<BaseAnimate>(true));
    Base_Healthy* h = base_Healthy.Get();
    // Without a Base_Healthy there is nothing to listen to; the flag stops a repeated Awake from
    // counting each kill twice.
    if (!h || m_subscribed)
        return;
    m_subscribed = true;
    h->onKnockedDown.Add<&Captain2_Destroy::OnKnockedDown>(this);
}

void Captain2_Destroy::OnKnockedDown() {
    // The kill is reported with 0 gold, and no money is added here.
    GamePlay_SpawnEnemies::EnemyKilled(gameObject(), 0);
    // Kept as a list of one, so a death builds nothing after the first.
    if (m_stateDies.size() != 1 || m_stateDies[0] != stateDie)
        m_stateDies.assign(1, stateDie);
    // The wait is what PlayDeath returns plus a fixed pause, so the body stays a while before the
    // ally comes.
    m_wait = EnemyDeath::PlayDeath(animate.Get(), m_stateDies, 2) + kWaitAfterDeath;
    EnemyDeath::PlayOneOf(sounds);
    m_phase = Phase::dying;
}

bool Captain2_Destroy::Execute() {
    if (!EnemyDeath::TakeOff(gameObject(), base_Healthy.Get()))
        return false;
    // An execution can come while the death clip is running; without this reset the countdown
    // would go on and call BringAlly again.
    m_phase = Phase::none;
    BringAlly();
    return true;
}

void Captain2_Destroy::Update() {
    if (m_phase != Phase::dying)
        return;
    m_wait -= Time::deltaTime();
    // Only the phase changes here; the despawn is left to LateUpdate, once the updates of the
    // frame are done.
    if (m_wait <= 0)
        m_phase = Phase::ally;
}

void Captain2_Destroy::LateUpdate() {
    if (m_phase != Phase::ally)
        return;
    m_phase = Phase::none;
    BringAlly();
}

void Captain2_Destroy::BringAlly() {
    // The position is copied before the despawn, because the captain's object may be reused or
    // moved after it.
    const Vector3 at = transform().position();
    if (BaseAnimate* a = animate.Get())
        a->ClearTracks();
    EnemyDeath::Despawn(gameObject());

    GameObject* source = dylanSource.empty() ? nullptr : EnemyPoolSources::Get(dylanSource);
    GameObject* ally = source ? PoolingManager::GetObjectPooled(source, at) : nullptr;
    IArrival* arrival = ally ? ally->GetComponent<IArrival>() : nullptr;
    // By now the captain is gone, so a failure leaves no ally. A unit that came without an arrival
    // is switched off rather than left standing.
    if (!arrival) {
        LW_LOG_ERROR("the captain's ally '" + dylanSource + "' did not come: no pooled unit with an arrival");
        if (ally)
            ally->SetActive(false);
        return;
    }
    m_ally = ObjectHandle(ally);
    arrival->Arrive();
    PoolingManager* pool = PoolingManager::Instance();
    GameObject* reborn = pool ? pool->FindSource("Reborn") : nullptr;
    // The hero table's effect is only a fallback for a pool that has no "Reborn" source; with
    // neither, the ally arrives without an effect.
    if (!reborn)
        if (HeroTable* table = HeroTable::Instance())
            reborn = table->sourceReborn.Get();
    // The effect sits slightly off the ally's spot: for (2, 3, 0) it appears at (2, 2.9, -0.1).
    if (reborn)
        PoolingManager::GetObjectPooled(reborn, at + Vector3{0, -0.1f, -0.1f});
}

} // namespace lw

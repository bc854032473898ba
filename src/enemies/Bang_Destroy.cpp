/*
 * Runs the death of an enemy that explodes. The knock-down pays the gold, starts the clip and sets
 * m_exploding; the clip's events then call Blast while Update counts m_wait down and LateUpdate
 * despawns the enemy. All of these steps check m_exploding, so clearing it in Init or Execute
 * stops the sequence.
 */
#include "enemies/Bang_Destroy.h"

#include "battle/core/Base_Data.h"
#include "battle/core/Base_Healthy.h"
#include "battle/core/ObjectInit.h"
#include "battle/flow/GamePlay_SpawnEnemies.h"
#include "battle/state/GamePlay_Data.h"
#include "battle/state/IBattleServices.h"
#include "data/EnemyData.h"
#include "enemies/EnemyAreaHit.h"
#include "enemies/Enemy_Destroy.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "shell/BaseAnimate.h"

namespace lw {

void Bang_Destroy::Awake() {
    GameObject* o = gameObject();
    base_Healthy = Handle<Base_Healthy>(o->GetComponent<Base_Healthy>());
    base_Data = Handle<Base_Data>(o->GetComponent<Base_Data>());
    animate = Handle<BaseAnimate>(o->GetComponentInChildren<BaseAnimate>(true));
    Base_Healthy* h = base_Healthy.Get();
    // The flag keeps a second Awake from adding a second listener, which would pay the gold and
    // count the kill twice.
    if (!h || m_subscribed)
        return;
    m_subscribed = true;
    Handle<Bang_Destroy> self(this);
    h->onKnockedDown.Add([self] {
        if (Bang_Destroy* d = self.Get())
            d->OnKnockedDown();
    });
}

void Bang_Destroy::Start() {
    if (BaseAnimate* a = animate.Get()) {
        Handle<Bang_Destroy> self(this);
        a->AddEvent([self](TrackEntry& entry, const SkeletonEvent&) {
            Bang_Destroy* d = self.Get();
            // Only the death clip on track 2 counts, so events of other clips, or ones that arrive
            // after a cancel, cause no blast.
            if (d && d->m_exploding && entry.trackIndex() == 2 && entry.animationName() == d->stateExplosive)
                d->Blast();
        });
    }
}

void Bang_Destroy::OnKnockedDown() {
    const EnemyData* d = base_Data.Get() ? base_Data.Get()->current<EnemyData>() : nullptr;
    // Without an EnemyData record the gold is 0, but the kill is still counted below.
    const int gold = d ? d->price : 0;
    GamePlay_Data::ChangeMoney(gold);
    GamePlay_SpawnEnemies::EnemyKilled(gameObject(), gold);
    m_exploding = true;
    m_wait = 0;
    BaseAnimate* a = animate.Get();
    // Cleared before the new clip is set, since the other order would wipe out the death clip too.
    if (a)
        a->ClearTracks();
    const TrackEntry* entry = a ? a->SetAnimation(stateExplosive, 2, false) : nullptr;
    m_wait = entry ? entry->animationDuration() : 0;
    // With no clip there are no events to wait for, so the blast goes off here. m_exploding stays
    // true and m_wait is not above 0, so the next LateUpdate despawns the enemy.
    if (m_wait <= 0)
        Blast();
}

void Bang_Destroy::Blast() {
    // Damage is read at the blast, not at the knock-down, so a change in between counts.
    const EnemyData* d = base_Data.Get() ? base_Data.Get()->current<EnemyData>() : nullptr;
    EnemyAreaHit::Hit(this, this, d ? d->damage : 0);
    if (!sound.empty())
        BattleServices().PlaySound(sound);
}

bool Bang_Destroy::Execute() {
    // If the removal is refused, a death already running goes on untouched.
    if (!Enemy_Destroy::RemoveByExecution(gameObject()))
        return false;
    m_exploding = false;
    return true;
}

void Bang_Destroy::Update() {
    if (m_exploding)
        m_wait -= Time::deltaTime();
}

void Bang_Destroy::LateUpdate() {
    // A wait of 1 second with frames of 0.4 goes 0.6, 0.2, -0.2, so the third step lets the
    // despawn through.
    if (!m_exploding || m_wait > 0)
        return;
    m_exploding = false;
    if (BaseAnimate* a = animate.Get())
        a->ClearTracks();
    if (ObjectInit* init = gameObject()->GetComponent<ObjectInit>())
        init->DestroyObject();
    else
        gameObject()->SetActive(false);
}

} // namespace lw

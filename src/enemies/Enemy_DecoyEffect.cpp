/*
 * Hides an enemy behind a pooled decoy for as long as timed stacks run. Apply adds a stack and, on
 * the first one, swaps the enemy for the decoy; Update notices the last stack ending and asks the
 * decoy to leave; OnDecoyGone then shows the enemy again. EndAtOnce is the short way out, skipping
 * the leaving phase. The stack count decides whether the effect is on, while m_decoy can still
 * point to a decoy that is leaving.
 */
#include "enemies/Enemy_DecoyEffect.h"

#include "battle/core/Base_Healthy.h"
#include "enemies/EnemyDecoy.h"
#include "enemies/EnemyPoolSources.h"
#include "enemies/Enemy_Activate.h"
#include "platform/Collider2D.h"
#include "platform/GameObject.h"
#include "shell/PoolingManager.h"

namespace lw {

void Enemy_DecoyEffect::Awake() {
    GameObject* o = gameObject();
    base_Healthy = Handle<Base_Healthy>(o->GetComponent<Base_Healthy>());
    enemy_Activate = Handle<Enemy_Activate>(o->GetComponent<Enemy_Activate>());
    box = Handle<BoxCollider2D>(o->GetComponent<BoxCollider2D>());
    Subscribe();
}

void Enemy_DecoyEffect::Subscribe() {
    Base_Healthy* h = base_Healthy.Get();
    // The flag keeps a second call from adding the listener twice, which would run EndAtOnce twice
    // for one knock-down.
    if (!h || m_subscribed)
        return;
    m_subscribed = true;
    // The decoy's hp bar follows the enemy's hp while the effect is on; the
    // room is made now, with some to spare for the enemy's later listeners.
    h->onHpChanged.ReserveMore(kHpListenersRoom);
    Handle<Enemy_DecoyEffect> self(this);
    h->onKnockedDown.Add([self] {
        if (Enemy_DecoyEffect* e = self.Get())
            e->EndAtOnce();
    });
}

EnemyDecoy* Enemy_DecoyEffect::decoy() const {
    GameObject* o = m_decoy.Get();
    return o && o->activeInHierarchy() ? o->GetComponent<EnemyDecoy>() : nullptr;
}

void Enemy_DecoyEffect::Apply(float time, const std::string& source, bool allowed) {
    const Base_Healthy* h = base_Healthy.Get();
    if (!allowed || (h && !h->IsLife()) || OtherOn())
        return;
    // A count of 0 does not mean that no decoy is visible: the previous one may still be leaving.
    if (m_stacks.count() == 0) {
        if (Enemy_Activate* a = enemy_Activate.Get())
            a->Activate(false);
        // A decoy still leaving from the last time is put away first.
        if (EnemyDecoy* leaving = decoy())
            leaving->gameObject()->SetActive(false);
        GameObject* templ = EnemyPoolSources::Get(source);
        GameObject* o = templ ? PoolingManager::GetObjectPooled(templ, transform().position()) : nullptr;
        m_decoy = ObjectHandle(o);
        if (EnemyDecoy* d = o ? o->GetComponent<EnemyDecoy>() : nullptr) {
            Fit(o);
            d->Apear();
            d->SetTarget(gameObject());
        }
    }
    m_stacks.Add(time);
}

void Enemy_DecoyEffect::Update() {
    // Goes on only in the frame in which the last stack runs out. With stacks of 2 s and 5 s
    // applied together, the end of the first changes nothing and the decoy leaves after the
    // second.
    if (m_stacks.count() == 0 || m_stacks.Expire() == 0 || m_stacks.count() > 0)
        return;
    if (EnemyDecoy* d = decoy())
        d->Disapear(this);
    else
        OnDecoyGone();
}

void Enemy_DecoyEffect::OnDecoyGone() {
    // A stack added while the decoy was leaving keeps the enemy hidden.
    if (m_stacks.count() > 0)
        return;
    m_decoy = ObjectHandle();
    if (Enemy_Activate* a = enemy_Activate.Get())
        a->Activate(true);
}

void Enemy_DecoyEffect::EndAtOnce() {
    // Read before the stacks are cleared. The handle covers a decoy that is still leaving, when
    // the count is already 0.
    const bool wasOn = m_stacks.count() > 0 || m_decoy.Get();
    m_stacks.Clear();
    if (!wasOn)
        return;
    if (EnemyDecoy* d = decoy()) {
        d->SetTarget(nullptr);
        d->gameObject()->SetActive(false);
    }
    OnDecoyGone();
}

} // namespace lw

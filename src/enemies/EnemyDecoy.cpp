/*
 * Stands between a hidden enemy and the effect that hid it. SetTarget stores the enemy that
 * TakeDamage, GetCurrentHp and IsLife all read, so the decoy has no health of its own. Disapear
 * drops that link and ends in Gone, either at once or from the completion callback that Start
 * installs, and Gone reports back to the owner.
 */
#include "enemies/EnemyDecoy.h"

#include "battle/core/Base_Healthy.h"
#include "battle/hud/BloodBarTarget.h"
#include "enemies/Enemy_Activate.h"
#include "enemies/Enemy_DecoyEffect.h"
#include "platform/GameObject.h"
#include "shell/BaseAnimate.h"

namespace lw {

void EnemyDecoy::Awake() {
    blood = Handle<BloodBarTarget>(gameObject()->GetComponentInChildren<BloodBarTarget>(true));
    animate = Handle<BaseAnimate>(gameObject()->GetComponentInChildren<BaseAnimate>(true));
}

void EnemyDecoy::Start() {
    if (BaseAnimate* a = animate.Get()) {
        Handle<EnemyDecoy> self(this);
        a->AddComplete([self](TrackEntry& entry) {
            EnemyDecoy* d = self.Get();
            // Completions of the appear and idle clips also arrive here. The flag and the name
            // together let only the leaving clip end the decoy.
            if (d && d->m_leaving && entry.animationName() == d->stateDisapear)
                d->Gone();
        });
    }
}

void EnemyDecoy::SetTarget(GameObject* enemy) {
    target = ObjectHandle(enemy);
    if (BloodBarTarget* b = blood.Get())
        b->SetTarget(enemy);
    if (!enemy)
        if (BloodBarTarget* b = blood.Get())
            b->gameObject()->SetActive(false);
}

void EnemyDecoy::Apear() {
    // Cancels a departure under way, so a late completion cannot put away a decoy that is in use
    // again.
    m_leaving = false;
    m_owner = Handle<Enemy_DecoyEffect>();
    if (BaseAnimate* a = animate.Get()) {
        a->SetAnimation(stateApear, 1, false);
        a->AddAnimation(stateIdle, 1, true, 0);
    }
}

void EnemyDecoy::Disapear(Enemy_DecoyEffect* owner) {
    m_owner = Handle<Enemy_DecoyEffect>(owner);
    // Has to be asked before SetTarget(nullptr): without a target the hp reads 0 and every decoy
    // would count as dead.
    if (!IsLife()) {
        SetTarget(nullptr);
        Gone();
        return;
    }
    SetTarget(nullptr);
    BaseAnimate* a = animate.Get();
    const TrackEntry* entry = a ? a->SetAnimation(stateDisapear, 1, false) : nullptr;
    // A missing or zero-length clip is not waited for, and the decoy goes at once.
    if (!entry || entry->animationDuration() <= 0) {
        Gone();
        return;
    }
    m_leaving = true;
}

void EnemyDecoy::Gone() {
    m_leaving = false;
    // The owner is copied and the member cleared before the call, so one departure reports once
    // and OnDecoyGone finds the decoy already reset and inactive.
    Handle<Enemy_DecoyEffect> owner = m_owner;
    m_owner = Handle<Enemy_DecoyEffect>();
    gameObject()->SetActive(false);
    if (Enemy_DecoyEffect* o = owner.Get())
        o->OnDecoyGone();
}

void EnemyDecoy::TakeDamage(Component* taker, const Damager& damager) {
    GameObject* enemy = target.Get();
    if (!enemy)
        return;
    Damager hit = damager;
    // With damageFactor 2 a hit of 15 reaches the enemy as 30; the caller's damager keeps its 15.
    hit.damage *= damageFactor;
    // Enemy_Activate takes the hit when the enemy has one; IDamageable is used only without it.
    if (Enemy_Activate* a = enemy->GetComponent<Enemy_Activate>())
        a->PassHit(taker, hit);
    else if (IDamageable* d = enemy->GetComponent<IDamageable>())
        d->TakeDamage(taker, hit);
}

float EnemyDecoy::GetCurrentHp() const {
    const GameObject* enemy = target.Get();
    const Base_Healthy* h = enemy ? enemy->GetComponent<Base_Healthy>() : nullptr;
    return h ? h->currentHp() : 0;
}

bool EnemyDecoy::IsLife() const {
    return GetCurrentHp() > 0;
}

} // namespace lw

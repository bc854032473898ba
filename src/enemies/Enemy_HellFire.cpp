/*
 * Runs a timed doubling of an enemy's hit points with its visual and sound. HellFire adds stacks
 * and calls Begin for the first; Update and OnDestroyObject call End once none are left. The m_on
 * flag pairs each Begin with one End, so the doubling is undone exactly once.
 */
#include "enemies/Enemy_HellFire.h"

#include "battle/core/Base_Data.h"
#include "battle/core/Base_Healthy.h"
#include "battle/state/IBattleServices.h"
#include "data/BaseData.h"
#include "platform/Collider2D.h"
#include "platform/GameObject.h"
#include "platform/audio/AudioSource.h"
#include "shell/PoolingManager.h"

namespace lw {

void Enemy_HellFire::Awake() {
    GameObject* o = gameObject();
    base_Data = Handle<Base_Data>(o->GetComponent<Base_Data>());
    base_Healthy = Handle<Base_Healthy>(o->GetComponent<Base_Healthy>());
    box = Handle<BoxCollider2D>(o->GetComponent<BoxCollider2D>());
}

void Enemy_HellFire::HellFire(float timeAction) {
    if (!gameObject()->activeInHierarchy())
        return;
    // Later calls only add time. A second Begin would double again, while End halves once.
    if (m_stacks.count() == 0 && !m_on)
        Begin();
    m_stacks.Add(timeAction);
}

void Enemy_HellFire::Begin() {
    m_on = true;
    Base_Data* d = base_Data.Get();
    Base_Healthy* h = base_Healthy.Get();
    if (d && d->currentData) {
        // The hp is read before the maximum changes and written after it, so both grow from the
        // old values: 450 of 500 becomes 900 of 1000.
        const float hp = h ? h->currentHp() : 0;
        d->currentData->maxHp *= 2;
        if (h)
            h->SetCurrentHp(hp * 2);
    }
    if (GameObject* effect = PoolingManager::GetObjectPooled("EnemyHellFire", gameObject(), Vector3{0, 0, -0.1f})) {
        // The box's width serves for both axes, so a tall box does not stretch the visual.
        if (const BoxCollider2D* b = box.Get())
            effect->transform().SetLocalScale({b->size.x, b->size.x, 1});
        hellFireEffect = ObjectHandle(effect);
    }
    BattleServices().PlaySound("hell_fire");
    hellFireSound = Handle<AudioSource>(BattleServices().PlaySound("hell_fire_loop"));
}

void Enemy_HellFire::End() {
    // Despawn also calls this for an enemy that never burned; without the check its maximum would
    // be halved.
    if (!m_on)
        return;
    m_on = false;
    Base_Data* d = base_Data.Get();
    Base_Healthy* h = base_Healthy.Get();
    if (d && d->currentData) {
        const float hp = h ? h->currentHp() : 0;
        d->currentData->maxHp *= 0.5f;
        if (h)
            h->SetCurrentHp(hp * 0.5f);
    }
    if (GameObject* effect = hellFireEffect.Get()) {
        // Detached first, so the pooled visual does not stay a child of the enemy.
        effect->SetParent(nullptr);
        effect->SetActive(false);
    }
    hellFireEffect = ObjectHandle();
    if (AudioSource* s = hellFireSound.Get())
        s->Stop();
    hellFireSound = Handle<AudioSource>();
}

void Enemy_HellFire::Update() {
    // True only in the frame in which the last stack runs out.
    if (m_stacks.count() > 0 && m_stacks.Expire() > 0 && m_stacks.count() == 0)
        End();
}

void Enemy_HellFire::OnDestroyObject() {
    m_stacks.Clear();
    End();
}

} // namespace lw

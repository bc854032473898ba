/*
 * Strengthens an enemy for a time and takes the same factors off again afterwards. Force finds or
 * adds the component and Action adds a timed stack; Begin applies the factors for the first stack
 * and End removes them after the last one or at despawn. m_stacks holds the running times, while
 * m_on records whether the factors are applied, which keeps Begin and End in pairs.
 */
#include "enemies/BuffVermando.h"

#include "battle/core/Base_Data.h"
#include "battle/core/Base_Healthy.h"
#include "battle/core/Base_Motor.h"
#include "battle/core/Body.h"
#include "battle/state/IBattleServices.h"
#include "data/AttackData.h"
#include "platform/Collider2D.h"
#include "platform/GameObject.h"
#include "shell/PoolingManager.h"

namespace lw {

BuffVermando* BuffVermando::Force(GameObject* enemy, float time) {
    if (!enemy)
        return nullptr;
    BuffVermando* buff = enemy->GetComponent<BuffVermando>();
    if (!buff)
        buff = enemy->AddComponent<BuffVermando>();
    // Begin uses the handles that Awake fills, so a component just added must have woken by this
    // point.
    buff->Action(time);
    return buff;
}

void BuffVermando::Awake() {
    GameObject* o = gameObject();
    base_Data = Handle<Base_Data>(o->GetComponent<Base_Data>());
    base_Healthy = Handle<Base_Healthy>(o->GetComponent<Base_Healthy>());
    body = Handle<Body>(o->GetComponent<Body>());
    box = Handle<BoxCollider2D>(o->GetComponent<BoxCollider2D>());
}

void BuffVermando::Action(float time) {
    // Further stacks prolong the buff without multiplying again: stacks of 5 and 8 seconds started
    // together double the stats once and end after 8.
    if (!m_on)
        Begin();
    m_stacks.Add(time);
}

namespace {
void ScaleStats(Base_Data* d, Base_Healthy* h, float hpFactor, float speedFactor) {
    if (!d || !d->currentData)
        return;
    // Hit points are read first and written back after maxHp has changed, so their share of the
    // maximum stays the same: 30 of 100 becomes 60 of 200, and if 50 are left at the end they
    // become 25 of 100.
    const float hp = h ? h->currentHp() : 0;
    d->currentData->maxHp *= hpFactor;
    d->currentData->speedMovement *= speedFactor;
    // Damage is scaled only if the record is an AttackData; other records keep just the hit point
    // and speed changes.
    if (AttackData* a = d->current<AttackData>())
        a->damage *= hpFactor;
    if (h)
        h->SetCurrentHp(hp * hpFactor);
}
} // namespace

void BuffVermando::Begin() {
    m_on = true;
    GameObject* o = gameObject();
    ScaleStats(base_Data.Get(), base_Healthy.Get(), 2, kSpeed);
    if (Base_Motor* m = o->GetComponent<Base_Motor>())
        m->speedRoot *= kSpeed;
    // The current scale is multiplied rather than replaced, so an enemy of scale 0.8 grows to 1.2
    // and returns to 0.8.
    o->transform().SetLocalScale(o->transform().localScale() * kScale);
    Body* b = body.Get();
    Vector3 at = b ? b->centerPosition() : o->transform().position();
    if (GameObject* effect = PoolingManager::GetObjectPooled("EnemyHellFire", o)) {
        effect->transform().SetPosition(at + Vector3{0, 0, -0.1f});
        // The box width is used for both axes, so a box 2 wide gives a scale of 2 by 2 whatever
        // its height.
        if (const BoxCollider2D* bx = box.Get())
            effect->transform().SetLocalScale({bx->size.x, bx->size.x, 1});
        buffEffect = ObjectHandle(effect);
    }
    BattleServices().PlaySound("hell_fire");
}

void BuffVermando::End() {
    // Despawn calls this even when no buff runs; without the check it would halve the stats of an
    // enemy that was never buffed.
    if (!m_on)
        return;
    m_on = false;
    GameObject* o = gameObject();
    ScaleStats(base_Data.Get(), base_Healthy.Get(), 0.5f, 1 / kSpeed);
    if (Base_Motor* m = o->GetComponent<Base_Motor>())
        m->speedRoot /= kSpeed;
    o->transform().SetLocalScale(o->transform().localScale() * (1 / kScale));
    if (GameObject* effect = buffEffect.Get()) {
        // Detached before it is switched off, so the pooled effect does not stay tied to this
        // enemy.
        effect->SetParent(nullptr);
        effect->SetActive(false);
    }
    buffEffect = ObjectHandle();
}

void BuffVermando::Update() {
    // The order matters: Expire drops the finished stacks before the second count, so End runs
    // only in the frame that removes the last one.
    if (m_stacks.count() > 0 && m_stacks.Expire() > 0 && m_stacks.count() == 0)
        End();
}

void BuffVermando::OnDestroyObject() {
    m_stacks.Clear();
    End();
}

} // namespace lw

/*
 * Keeps a unit's hp and turns hits, heals and forced kills into changes of it. Writes go through
 * the virtual currentHp setter, which clamps and notifies together. Awake must run first, since
 * TakeDamage reads the shield, body and skeleton through the handles it caches; an empty handle
 * just skips its part. Both ways to die, a lethal hit and KnockedDown, meet in OnKnockDown, while
 * OnDestroyObject bypasses it.
 */
#include "battle/core/Base_Healthy.h"

#include "battle/core/Base_Affect.h"
#include "battle/core/Base_Data.h"
#include "battle/core/Base_FindTarget.h"
#include "battle/core/Body.h"
#include "battle/core/IVisible.h"
#include "data/BaseData.h"
#include "platform/GameObject.h"
#include "shell/BaseAnimate.h"
#include "shell/PoolingManager.h"

#include <algorithm>
#include <cmath>

namespace lw {

namespace {
constexpr float kShieldFactor = 0.8f;
constexpr float kBaseHealthyFront = -0.1f;
constexpr float kPopRise = 0.5f;
} // namespace

void Base_Healthy::Awake() {
    GameObject* o = gameObject();
    base_Data = Handle<Base_Data>(o->GetComponent<Base_Data>());
    base_Affect = Handle<Base_Affect>(o->GetComponent<Base_Affect>());
    body = Handle<Body>(o->GetComponent<Body>());
    animate = Handle<BaseAnimate>(o->GetComponentInChildren<BaseAnimate>(true));
    m_visibles.clear();
    // The interface pointer cannot tell whether its component still exists, so each is stored with
    // a handle that AnyInvisible tests before using the pointer.
    for (const auto& c : o->components())
        if (!c->IsDestroyed())
            if (IVisible* v = dynamic_cast<IVisible*>(c.get()))
                m_visibles.push_back({Handle<Component>(c.get()), v});
}

float Base_Healthy::maxHp() const {
    const Base_Data* d = base_Data.Get();
    return d && d->currentData ? d->currentData->maxHp : 0.f;
}

void Base_Healthy::currentHp(float value) {
    float max = maxHp();
    // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow.
    // With hp 10, a hit of 25 stores 0 but reports -15.
    hp = std::clamp(value, 0.f, std::max(max, 0.f));
    onHpChanged.Invoke(value, max);
}

void Base_Healthy::Init() {
    currentHp(maxHp());
}

void Base_Healthy::OnDestroyObject() {
    currentHp(0);
}

bool Base_Healthy::AnyInvisible() const {
    for (const Visible& v : m_visibles)
        if (v.component.Get() && !v.visible->IsVisible())
            return true;
    return false;
}

void Base_Healthy::ShowPop(const char* poolName, Vector3 position) {
    if (GameObject* pop = PoolingManager::GetObjectPooled(poolName, gameObject()))
        pop->transform().SetPosition(position);
}

void Base_Healthy::TakeDamage(Component* taker, const Damager& damager) {
    GameObject* self = gameObject();
    if (Base_FindTarget::IsOutScreen(self) || !self->activeInHierarchy() || currentHp() <= 0)
        return;
    float d = damager.damage;
    if (const Base_Affect* a = base_Affect.Get()) {
        // Several shields count as one, and both factors can apply: 50 damage with a shield and a
        // shock value of 25 gives 50 x 0.8 x 1.25 = 50.
        if (a->countShield > 0)
            d *= kShieldFactor;
        if (a->countElectricShock > 0)
            d *= 1 + a->electricShockValue() / 100;
    }
    Body* b = body.Get();
    Vector3 center = b ? b->centerPosition() : self->transform().position();
    ShowPop("Hit", center + Vector3{0, 0, kBaseHealthyFront});
    if (damager.action == DamageAction::headshot)
        ShowPop("HeadshotPop", center + Vector3{0, kPopRise, kBaseHealthyFront});
    else if (damager.action == DamageAction::crit)
        ShowPop("CritPop", center + Vector3{0, kPopRise, kBaseHealthyFront});

    bool killed = false;
    if (!AnyInvisible()) {
        currentHp(currentHp() - d);
        // Read back after the setter has run its listeners, so one that restores hp here prevents
        // the knock-down.
        killed = currentHp() <= 0;
        BaseAnimate* a = animate.Get();
        if (a && !killed && d > 0)
            a->Flinch();
    }
    if (damager.onDamaged)
        damager.onDamaged(self);
    if (killed) {
        OnKnockDown();
        onKnockedDownByTaker.Invoke(taker);
    }
}

void Base_Healthy::OnKnockDown() {
    onKnockedDown.Invoke();
    onKnockedDownOneTime.InvokeAndClear();
}

void Base_Healthy::KnockedDown() {
    if (currentHp() <= 0)
        return;
    // Zeroed before the events, so listeners see a dead unit and a nested KnockedDown returns at
    // the check above.
    currentHp(0);
    OnKnockDown();
}

bool Base_Healthy::CanHeal() const {
    return currentHp() > 0 && currentHp() < maxHp();
}

void Base_Healthy::Heal(float damageHeal) {
    if (!healName.empty())
        PoolingManager::GetObjectPooled(healName, gameObject(), Vector3{0, 0, kBaseHealthyFront});
    if (CanHeal())
        currentHp(currentHp() + damageHeal);
}

} // namespace lw

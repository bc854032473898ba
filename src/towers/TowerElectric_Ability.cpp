/*
 * Gives the stack bonus and then keeps linking neighbouring points for as long as its coroutine
 * runs. ForceAbility starts IELink, IELink calls Buff, and the result of Buff chooses the length
 * of the next wait. Range and own point both come from Tower_Attack, so without it the range is 0
 * and nothing is linked.
 */
#include "towers/TowerElectric_Ability.h"

#include "platform/Collider2D.h"
#include "platform/GameObject.h"
#include "platform/Physics2D.h"
#include "towers/Tower.h"
#include "towers/TowerEvents.h"
#include "towers/TowerPoint.h"
#include "towers/Tower_Attack.h"
#include "towers/Tower_Data.h"
#include "towers/projectiles/LightningHellFire.h"
#include "towers/projectiles/ProjectileSources.h"

namespace lw {

void TowerElectric_Ability::Awake() {
    if (!tower_Data)
        tower_Data = Handle<Tower_Data>(gameObject()->GetComponent<Tower_Data>());
    if (!tower_Attack)
        tower_Attack = Handle<Tower_Attack>(gameObject()->GetComponent<Tower_Attack>());
    m_colliders.reserve(16);
}

float TowerElectric_Ability::range() const {
    const Tower_Attack* attack = tower_Attack.Get();
    return attack ? attack->range() : 0;
}

TowerPoint* TowerElectric_Ability::OwnPoint() const {
    const Tower_Attack* attack = tower_Attack.Get();
    return attack ? attack->towerPoint() : nullptr;
}

void TowerElectric_Ability::ForceAbility(TowerPoint& point) {
    // Added to the current value, not set: 1 becomes 1.2, and a further call would add 0.2 again.
    point.ability.xDamage += kDamageBonus;
    ShowPop("PowerTowerPop");
    // A repeated call replaces the running loop, so two loops never link side by side.
    if (m_link)
        StopCoroutine(m_link);
    m_link = StartCoroutine(IELink());
}

Routine TowerElectric_Ability::IELink() {
    co_await WaitEndOfFrame{};
    while (true) {
        bool linked = Buff();
        co_await WaitForSeconds{linked ? timeLoad : kRetry};
    }
}

bool TowerElectric_Ability::Buff() {
    const float reach = range();
    const Vector3 at = transform().position();
    TowerPoint* own = OwnPoint();
    m_colliders.clear();
    Physics2D::OverlapCircleAll(at.XY(), reach, layerTarget, m_colliders);
    for (Collider2D* collider : m_colliders) {
        GameObject* o = collider ? collider->gameObject() : nullptr;
        TowerPoint* point = o ? o->GetComponent<TowerPoint>() : nullptr;
        if (!point || point == own || point->countTowers() == 0)
            continue;
        // The overlap can find a collider that merely reaches into the circle, while this measures
        // to the point's position. At a range of 3, a point 3.2 away is skipped, and so is one at
        // exactly 3.
        if (!(Vector3::Distance(point->transform().position(), at) < reach))
            continue;
        GameObject* shot = ProjectileSources::Spawn(weaponSource, at);
        if (LightningHellFire* bolt = shot ? shot->GetComponent<LightningHellFire>() : nullptr) {
            bolt->timeAction = timeAction;
            GameObject* root = posAttack.Get();
            bolt->Fire(root ? root : gameObject(), point->gameObject());
        } else if (shot) {
            // A spawned object without the bolt component cannot be fired, so it is switched off
            // again.
            shot->SetActive(false);
        }
        if (own)
            TowerEvents::RecordAction(*own, gameObject()->GetComponent<Tower>(), "link", point);
        return true;
    }
    return false;
}

} // namespace lw

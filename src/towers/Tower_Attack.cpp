/*
 * Turns the generic attack loop into a tower's: the overrides take what Base_Attack yields and lay
 * the point's bonuses over it, while the level handler picks the element that shots go through.
 * Awake resolves the handles these queries read, and Start relies on them to subscribe to level
 * changes and apply the current level. A shot runs from DiscoveredTarget into the element, and the
 * flag it leaves lets the next Update end the attack.
 */
#include "towers/Tower_Attack.h"

#include "platform/GameObject.h"
#include "platform/Random.h"
#include "towers/ITowerAction.h"
#include "towers/Tower.h"
#include "towers/TowerElement_Attack.h"
#include "towers/TowerPoint.h"
#include "towers/Tower_Data.h"

namespace lw {

namespace {
constexpr float kHellFireSpeed = 0.2f;
} // namespace

void Tower_Attack::Awake() {
    Base_Attack::Awake();
    tower_Data = Handle<Tower_Data>(gameObject()->GetComponent<Tower_Data>());
    tower = Handle<Tower>(gameObject()->GetComponent<Tower>());
}

void Tower_Attack::Start() {
    Tower_Data* d = tower_Data.Get();
    if (!d)
        return;
    // A second Start would otherwise add the handler twice and restart a branch's action twice per
    // level change.
    if (!m_subscribed) {
        m_subscribed = true;
        d->onLevelChanged.Add<&Tower_Attack::OnLevelChanged>(this);
    }
    // A level set before the subscription raised its event unheard, so it is applied by hand.
    OnLevelChanged(d->level());
}

void Tower_Attack::Update() {
    if (m_endNextFrame) {
        m_endNextFrame = false;
        EndAttack();
    }
}

TowerPoint* Tower_Attack::towerPoint() const {
    const Tower_Data* d = tower_Data.Get();
    return d ? d->towerPoint.Get() : nullptr;
}

bool Tower_Attack::hasAbility() const {
    const TowerPoint* p = towerPoint();
    // The count is tested first so that an empty point is not indexed.
    return p && p->countTowers() > 0 && p->GetTower(0) == tower.Get();
}

float Tower_Attack::xDamage() const {
    return hasAbility() ? towerPoint()->ability.xDamage : 1.f;
}

float Tower_Attack::xSpeed() const {
    return hasAbility() ? towerPoint()->ability.xSpeed : 1.f;
}

float Tower_Attack::critRatio() const {
    return hasAbility() ? towerPoint()->ability.critRatio : 0.f;
}

bool Tower_Attack::hasHellFire() const {
    const TowerPoint* p = towerPoint();
    return p && p->IsHellFire();
}

float Tower_Attack::range() const {
    const TowerPoint* p = towerPoint();
    return p ? p->range() : Base_Attack::range();
}

Vector3 Tower_Attack::posCheck() const {
    const TowerPoint* p = towerPoint();
    return p ? p->transform().position() : Base_Attack::posCheck();
}

float Tower_Attack::timeAttack() const {
    float speed = xSpeed();
    // A speed of 0 or less counts as 1, which keeps the division defined. A 2 s period at xSpeed
    // 1.25 gives 1.6 s, and 0.32 s under hell fire.
    float period = Base_Attack::timeAttack() / (speed > 0 ? speed : 1.f);
    return period * (hasHellFire() ? kHellFireSpeed : 1.f);
}

// Each call with a crit bonus draws again, so two calls for one shot can disagree on the crit.
Damager Tower_Attack::damager() const {
    Damager d = Base_Attack::damager();
    d.damage *= xDamage();
    float crit = critRatio();
    // Drawn only when a crit is possible, so a tower without the bonus does not move the game's random sequence.
    if (crit > 0 && Random::Game().Value() < crit)
        d.action = DamageAction::crit;
    return d;
}

bool Tower_Attack::canAttack() const {
    const TowerPoint* p = towerPoint();
    return Base_Attack::canAttack() && !(p && p->deactivate);
}

void Tower_Attack::DiscoveredTarget(GameObject* target) {
    if (TowerElement_Attack* e = element.Get())
        e->Attack(target);
    // Raised even without an element, so an attack that fires nothing still ends.
    m_endNextFrame = true;
}

void Tower_Attack::OnLevelChanged(TowerLevel level) {
    TowerElement_Attack* chosen = nullptr;
    for (size_t i = 0; i < levelNormals.size(); ++i)
        if (GameObject* o = levelNormals[i].Get()) {
            bool shown = level.level < 4 && int(i) == level.level - 1;
            o->SetActive(shown);
            if (shown)
                chosen = o->GetComponentInChildren<TowerElement_Attack>(true);
        }
    for (size_t i = 0; i < levelExtras.size(); ++i)
        if (GameObject* o = levelExtras[i].Get()) {
            // Level (4,2,1) shows levelExtras[1]. A step to the next node comes through here too
            // and runs the actions again.
            bool shown = level.level == 4 && level.branch == int(i) + 1;
            o->SetActive(shown);
            if (shown) {
                chosen = o->GetComponentInChildren<TowerElement_Attack>(true);
                std::vector<ITowerAction*> actions;
                o->GetComponents(actions);
                for (ITowerAction* a : actions)
                    a->Action();
            }
        }
    // Left empty when the shown object has no element, so the previous level's element stops
    // firing.
    element = Handle<TowerElement_Attack>(chosen);
    ReloadImediate();
}

} // namespace lw

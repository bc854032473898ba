/*
 * Throws a rock in two steps: Attack stores the target, turns the figure and starts the animation,
 * and the animation's event later spawns, arms and fires the rock. The target handle links the
 * two, so another Attack before the event redirects the throw. Awake has to find the BaseAnimate
 * before Start can subscribe to it.
 */
#include "towers/TowerGolem_Attack.h"

#include "platform/GameObject.h"
#include "towers/Tower.h"
#include "towers/Tower_Attack.h"
#include "towers/Tower_Data.h"
#include "towers/projectiles/ProjectileSources.h"
#include "towers/projectiles/RockGolem.h"

#include <algorithm>

namespace lw {

void TowerGolem_Attack::Awake() {
    TowerElement_Attack::Awake();
    if (!tower_Data)
        tower_Data = Handle<Tower_Data>(gameObject()->GetComponentInParent<Tower_Data>(true));
    if (!animate)
        animate = Handle<BaseAnimate>(gameObject()->GetComponentInChildren<BaseAnimate>(true));
}

void TowerGolem_Attack::Start() {
    BaseAnimate* a = animate.Get();
    if (!a || m_subscribed)
        return;
    m_subscribed = true;
    // The callback holds a handle instead of `this`, so an event after the element is gone does
    // nothing.
    Handle<TowerGolem_Attack> self(this);
    a->AddEvent([self](TrackEntry&, const SkeletonEvent& event) {
        if (TowerGolem_Attack* element = self.Get())
            element->OnEvent(event.name);
    });
}

bool TowerGolem_Attack::hasAbility1() const {
    const Tower_Attack* attack = tower_Attack.Get();
    const Tower* t = attack ? attack->tower.Get() : nullptr;
    return t && t->skillLevel() >= 1;
}

void TowerGolem_Attack::Attack(GameObject* newTarget) {
    // Stored even when null, so that a null call drops the earlier target and a pending event
    // throws nothing.
    target = ObjectHandle(newTarget);
    if (!newTarget)
        return;
    Transform& t = transform();
    // Only x changes: a target at x 2 and a figure at x 5 give 1, while equal x gives -1.
    t.SetLocalScale(
        {newTarget->transform().position().x < t.position().x ? 1.0f : -1.0f, t.localScale().y, t.localScale().z});
    const float period = timeAttack();
    if (BaseAnimate* a = animate.Get())
        a->ForceAnimation(stateAttack, 1, period > 0 ? std::max(1.0f, 1 / period) : 1.0f);
}

void TowerGolem_Attack::OnEvent(std::string_view event) {
    if (event != eventAttack)
        return;
    GameObject* victim = target.Get();
    // The target may have gone, or the element been switched off, since the animation began.
    if (!victim || !gameObject()->activeInHierarchy())
        return;
    const GameObject* from = posAttack.Get();
    GameObject* o =
        ProjectileSources::Spawn(weaponSource, from ? from->transform().position() : transform().position());
    RockGolem* rock = o ? o->GetComponent<RockGolem>() : nullptr;
    // A spawned object without a RockGolem is switched off again, so it does not stay active with
    // nothing driving it.
    if (!rock) {
        if (o)
            o->SetActive(false);
        return;
    }
    rock->damager = damager();
    rock->layerOpponent = layerTarget();
    rock->separate = hasAbility1();
    rock->Fire(victim);
}

} // namespace lw

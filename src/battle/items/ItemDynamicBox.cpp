/*
 * Takes the exploding box from drop to pool. OnDrop spends the use and starts a coroutine that
 * waits out the explosion animation, then gathers the enemies, hits them and switches the box off.
 * Because the search comes after the wait, it is the enemies in reach at the end of the animation
 * that are hit, not those there at the drop.
 */
#include "battle/items/ItemDynamicBox.h"

#include "battle/core/IDamageable.h"
#include "battle/items/ItemFinders.h"
#include "battle/state/IBattleServices.h"
#include "platform/GameObject.h"
#include "platform/anim/TrackEntry.h"
#include "shell/BaseAnimate.h"
#include "shell/PoolingManager.h"

namespace lw {

void ItemDynamicBox::Awake() {
    findTarget = Handle<ItemDynamicBox_FindTarget>(gameObject()->GetComponent<ItemDynamicBox_FindTarget>());
    animate = Handle<BaseAnimate>(gameObject()->GetComponentInChildren<BaseAnimate>(true));
    m_targets.reserve(32);
}

void ItemDynamicBox::OnDrop(Vector3 position) {
    Vector3 p = MapPoint(position);
    SpendUse(p);
    transform().SetLocalPosition(p);
    StartCoroutine(IEExplosive());
}

Routine ItemDynamicBox::IEExplosive() {
    // Stays 0 when no explosion animation starts, so the hit then follows without a delay.
    float duration = 0;
    if (BaseAnimate* a = animate.Get(); a && !stateExplosive.empty())
        if (TrackEntry* e = a->ForceAnimation(stateExplosive, 0, 1))
            duration = e->animationDuration();
    co_await WaitForSeconds{duration};
    if (BaseAnimate* a = animate.Get())
        a->ClearTracks();
    Vector3 at = transform().position();
    // Filled and used with no wait in between, so these raw pointers are not carried across a
    // suspension.
    m_targets.clear();
    if (ItemDynamicBox_FindTarget* f = findTarget.Get())
        f->FindTargets(m_targets);
    for (GameObject* t : m_targets)
        if (IDamageable* d = t->GetComponent<IDamageable>())
            d->TakeDamage(this, damager());
    ShowEffect(explosiveSource.Get(), at + Vector3{0, 0, -0.1f});
    BattleServices().PlaySound("explosive_type2");
    gameObject()->SetActive(false);
}

} // namespace lw

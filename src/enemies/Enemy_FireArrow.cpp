/*
 * Shoots a pooled arrow at the current target. Attack starts the clip and leaves the shot to
 * OnAttackEvent.
 */
#include "enemies/Enemy_FireArrow.h"

#include "enemies/EnemyDeath.h"
#include "platform/GameObject.h"
#include "platform/anim/SkeletonData.h"
#include "towers/projectiles/Arrow.h"
#include "towers/projectiles/ProjectileSources.h"

namespace lw {

void Enemy_FireArrow::Attack(GameObject*) {
    // No clip means no event and no clip end, so both are done here by hand.
    if (!PlayAttack(EnemyDeath::OneOf(stateAttacks))) {
        Fire();
        EndAttack();
    }
}

void Enemy_FireArrow::OnAttackEvent(std::string_view, const SkeletonEvent& e) {
    if (e.name == eventAttack)
        Fire();
}

void Enemy_FireArrow::Fire() {
    GameObject* o = ProjectileSources::Spawn(arrowSource, PointOf(posAttack));
    Arrow* arrow = o ? o->GetComponent<Arrow>() : nullptr;
    if (!arrow) {
        // A spawned object without an Arrow would otherwise stay active with nobody to fire it.
        if (o)
            o->SetActive(false);
        return;
    }
    arrow->damager = damager();
    // A pooled arrow may still carry the hooks of an earlier shot, so they are emptied before it
    // flies.
    arrow->onDamaged = {};
    arrow->stunData = {};
    arrow->taker(this);
    arrow->Fire(target());
}

} // namespace lw

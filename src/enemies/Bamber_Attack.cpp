/*
 * Plays a random throwing clip and fires a pooled cannon ball at the target from its animation
 * events, or at once if no clip can play.
 */
#include "enemies/Bamber_Attack.h"

#include "enemies/EnemyDeath.h"
#include "platform/GameObject.h"
#include "towers/projectiles/Cannon.h"
#include "towers/projectiles/ProjectileSources.h"

#include <algorithm>

namespace lw {

void Bamber_Attack::Attack(GameObject*) {
    if (!PlayAttack(EnemyDeath::OneOf(stateAttacks))) {
        FireBomb();
        EndAttack();
    }
}

void Bamber_Attack::OnAttackEvent(std::string_view clip, const SkeletonEvent&) {
    // The clip is checked and not the event's name, so a clip with three events fires three bombs.
    if (std::find(stateAttacks.begin(), stateAttacks.end(), clip) != stateAttacks.end())
        FireBomb();
}

void Bamber_Attack::FireBomb() {
    GameObject* t = target();
    // Checked at the moment of firing, because the target may have gone since the clip began.
    if (!t || !t->activeInHierarchy())
        return;
    GameObject* o = ProjectileSources::Spawn(bombSource, PointOf(posAttack));
    Cannon* bomb = o ? o->GetComponent<Cannon>() : nullptr;
    if (!bomb) {
        // An object without a Cannon is switched off, or it would stay active where it spawned.
        if (o)
            o->SetActive(false);
        return;
    }
    // A pooled ball can still carry its last shot's settings, so all of these are set before Fire,
    // the stun being cleared.
    bomb->damager = damager();
    bomb->layerOpponent = layerOpponent;
    bomb->stunData = {};
    bomb->Fire(t);
}

} // namespace lw

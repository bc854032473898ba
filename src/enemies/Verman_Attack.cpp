/*
 * Runs a melee enemy with a close sweep and a ranged throw. ChooseState picks the animation by
 * distance, and Hit later reads which one is playing to decide between Sweep and Throw, so a
 * target that moves meanwhile doesn't change the kind of blow. The overlap and hit lists are
 * members, reused from sweep to sweep.
 */
#include "enemies/Verman_Attack.h"

#include "battle/core/IDamageable.h"
#include "enemies/Enemy_ActionMotor.h"
#include "enemies/Verman_BuffHellFire.h"
#include "platform/Collider2D.h"
#include "platform/GameObject.h"
#include "platform/Physics2D.h"
#include "towers/projectiles/Cannon.h"
#include "towers/projectiles/ProjectileSources.h"

#include <algorithm>

namespace lw {

void Verman_Attack::Awake() {
    Enemy_MeleeAttack::Awake();
    buff = Handle<Verman_BuffHellFire>(gameObject()->GetComponent<Verman_BuffHellFire>());
    m_overlaps.reserve(kReservedFound * 2);
    m_hit.reserve(kReservedFound * 2);
}

bool Verman_Attack::canAttack() const {
    return Enemy_MeleeAttack::canAttack() && !EnemyActing(buff.Get());
}

const std::string* Verman_Attack::ChooseState(GameObject* target) {
    if (!target)
        return nullptr;
    const float distance = Vector3::Distance(target->transform().position(), transform().position());
    // At exactly 1.5 the far attack is chosen. The address of the member itself is returned, and
    // Hit relies on that.
    return distance < kNearDistance ? &stateNearAttack : &stateFarAttack;
}

void Verman_Attack::Hit() {
    const std::string* state = playingState();
    // This compares addresses, not text, so the two states stay distinct even if their names are
    // equal. Any other state, or none, leads to the throw.
    if (state == &stateNearAttack)
        Sweep();
    else if (GameObject* victim = target())
        Throw(victim);
}

void Verman_Attack::Sweep() {
    const Collider2D* reach = area.Get();
    if (!reach)
        return;
    Physics2D::OverlapCollider(*reach, LayerOpponent(), m_overlaps);
    m_hit.clear();
    for (Collider2D* c : m_overlaps) {
        GameObject* unit = c->gameObject();
        // A unit with two colliders in the area appears twice in the overlaps; m_hit lets only the
        // first one deal damage.
        if (unit == gameObject() || std::find(m_hit.begin(), m_hit.end(), unit) != m_hit.end())
            continue;
        m_hit.push_back(unit);
        if (IDamageable* d = unit->GetComponent<IDamageable>())
            d->TakeDamage(this, damager());
    }
}

void Verman_Attack::Throw(GameObject* victim) {
    const GameObject* from = posAttack.Get();
    GameObject* shot = ProjectileSources::Spawn(weaponSource, (from ? from : gameObject())->transform().position());
    if (Cannon* shell = shot ? shot->GetComponent<Cannon>() : nullptr) {
        // Damage and layers are set before Fire because a pooled shell may still carry those of
        // its last use.
        shell->damager = damager();
        shell->layerOpponent = layerOpponent;
        shell->Fire(victim->transform().position());
    }
}

} // namespace lw

/*
 * Hurts objects as they enter the pool's trigger, filtered by layer, and can switch the pool off
 * after a set time.
 */
#include "towers/projectiles/Lava.h"

#include "battle/core/IDamageable.h"
#include "platform/Collider2D.h"
#include "platform/GameObject.h"
#include "shell/Extensions.h"

namespace lw {

void Lava::Action(float time) {
    Extensions::SetOff(gameObject(), time);
}

void Lava::OnTriggerEnter2D(Collider2D* other) {
    GameObject* o = other ? other->gameObject() : nullptr;
    // One shared bit is enough; with layerTarget 0 nobody is hurt.
    if (!o || !(o->layerMask() & layerTarget))
        return;
    if (IDamageable* damageable = o->GetComponent<IDamageable>())
        damageable->TakeDamage(this, damager);
}

} // namespace lw

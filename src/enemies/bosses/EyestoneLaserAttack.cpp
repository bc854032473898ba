/*
 * Passes colliders that enter the beam's trigger on to BossHit when their layer is wanted.
 */
#include "enemies/bosses/EyestoneLaserAttack.h"

#include "enemies/bosses/BossHit.h"
#include "platform/Collider2D.h"
#include "platform/GameObject.h"

namespace lw {

void EyestoneLaserAttack::OnTriggerEnter2D(Collider2D* other) {
    GameObject* target = other ? other->gameObject() : nullptr;
    // layerTarget is a bit mask: layer 3 tests bit 1 << 3 = 8.
    if (target && (layerTarget & (1u << target->layer())) != 0)
        Strike(target);
}

void EyestoneLaserAttack::Strike(GameObject* target) {
    BossHit(target, this, damager, timeStun, kDeactivateEffect);
}

} // namespace lw

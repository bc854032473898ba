/*
 * Ends the wavy flight with a single hit and switches the ball off immediately.
 */
#include "towers/projectiles/BallVermando.h"

#include "platform/GameObject.h"
#include "towers/projectiles/ShotHit.h"

namespace lw {

void BallVermando::Hit(GameObject* target) {
    ShotHit::Damage(target, this, damager);
    gameObject()->SetActive(false);
}

} // namespace lw

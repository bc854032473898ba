/*
 * Turns the blow into a shot through the shared ShootBullet.
 */
#include "allies/pets/Gobest_Attack.h"

namespace lw {

void Gobest_Attack::Hit(GameObject* t) {
    ShootBullet(weaponSource, posAttack, t);
}

} // namespace lw

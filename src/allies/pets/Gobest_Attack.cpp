#include "allies/pets/Gobest_Attack.h"

#include "platform/GameObject.h"
#include "towers/projectiles/Bullet.h"

namespace lw {

void Gobest_Attack::Hit(GameObject* t) {
    GameObject* shot = SpawnShot(weaponSource, posAttack);
    Bullet* bullet = shot ? shot->GetComponent<Bullet>() : nullptr;
    if (!bullet)
        return;
    bullet->damager = damager();
    bullet->Fire(t, {});
}

} // namespace lw

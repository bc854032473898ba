#include "towers/TowerComponents.h"

#include "towers/projectiles/ProjectileComponents.h"

namespace lw {

void RegisterTowerComponents() {
    RegisterProjectileComponents();
}

} // namespace lw

#include "towers/projectiles/ProjectileComponents.h"

namespace lw {

void RegisterProjectileComponents() {}

} // namespace lw

#pragma once
// Registers the projectiles' and area effects' components with the component
// registry. The projectile family is its own library under the towers, the
// enemies and the allies, which all fire it; RegisterTowerComponents calls
// this.

namespace lw {

void RegisterProjectileComponents();

} // namespace lw

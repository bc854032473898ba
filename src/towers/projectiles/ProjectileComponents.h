#pragma once
// Registers the projectiles' and area effects' components (and the towers
// that shoot them, where they live beside them) with the component registry.
// Called by RegisterTowerComponents.

namespace lw {

void RegisterProjectileComponents();

} // namespace lw

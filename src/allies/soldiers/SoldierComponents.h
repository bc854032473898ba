#pragma once
// Registers the barracks soldiers' components and hands the character
// items their appearance (ItemFarmer::SetAppearHook). Called by
// RegisterAllyComponents.

namespace lw {

void RegisterSoldierComponents();

} // namespace lw

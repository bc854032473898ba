#pragma once
// Registers the battle items and the item bar with the component registry.
// Called by RegisterBattleComponents.

namespace lw {

void RegisterBattleItemComponents();

} // namespace lw

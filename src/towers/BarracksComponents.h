#pragma once
// Registers the barracks' components (the tower's squad manager, its level
// objects, the point's soldier manager) and installs the towers' side of
// the battle items (TowerItemServices). Called by RegisterTowerComponents.

namespace lw {

void RegisterBarracksComponents();

} // namespace lw

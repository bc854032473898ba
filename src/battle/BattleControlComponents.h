#pragma once
// Registers the components of the battle controls, camera, HUD widgets and
// in-battle and end-of-battle boards. RegisterBattleComponents calls it.

namespace lw {

void RegisterBattleControlComponents();

} // namespace lw

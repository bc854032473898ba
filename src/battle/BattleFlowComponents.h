#pragma once
// Registers the components of the battle flow (state, counters, controller,
// spawner, map loader, music, HUD root and the wave-call indicators).
// RegisterBattleComponents calls it.

namespace lw {

void RegisterBattleFlowComponents();

} // namespace lw

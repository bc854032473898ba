#pragma once
// Registers the battle core's components with the component registry, so
// that templates can name them and copies of live objects (pooling) carry
// their fields. Call it once after the engine is made, after the shell's.

namespace lw {

void RegisterBattleComponents();

} // namespace lw

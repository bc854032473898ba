#pragma once
// Registers the allies' components with the component registry, so that
// templates can name them and copies of live objects (pooling) carry their
// fields. Call it once after the engine is made, after the battle core's.

namespace lw {

void RegisterAllyComponents();

} // namespace lw

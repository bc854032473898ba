#pragma once
// Registers the app shell's components with the component registry, so that
// templates can name them and copies of live objects (pooling) carry their
// fields. Call it once after the engine is made (a new engine re-registers
// only the platform's own components).

namespace lw {

void RegisterShellComponents();

} // namespace lw

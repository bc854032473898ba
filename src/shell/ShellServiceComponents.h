#pragma once
// Registers the components of the shell's audio, animation wrappers, UI
// widgets, log console and scroll views, and the methods that templates
// bind to their widgets' events. RegisterShellComponents calls it.

namespace lw {

void RegisterShellServiceComponents();

} // namespace lw

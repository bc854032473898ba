#pragma once
// Registers the lessons' components (bubbles, typing, hand, handles) with the
// component registry and their tap methods with the interface, so that
// templates can name them. Call once before loading a scene that uses them.

namespace lw {

void RegisterScriptComponents();

} // namespace lw

#pragma once
// The component types of the whole game, for checks of its templates.

namespace lw {

// Registers every component type of the game, so that its templates can be
// checked (`content-check` calls it first; the game registers the same types
// as it starts).
void RegisterGameComponents();

} // namespace lw

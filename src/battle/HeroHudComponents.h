#pragma once
// Registers the hero HUD's components (the hero column, its slots, skill
// panels, charges, hp bars and revival countdowns) with the component
// registry. The allies' registration calls it, so a game that has heroes has
// their HUD.

namespace lw {

void RegisterHeroHudComponents();

} // namespace lw

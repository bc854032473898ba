#pragma once
// The HUD's covering parts under the name the map drawing and the layout
// walk use; the rings keep their buttons off the same list.

#include "towers/TowerRingCovers.h"

namespace lw {

using HudCovers = TowerRingCovers;

} // namespace lw

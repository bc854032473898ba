#pragma once
// The parts of the battle's HUD that lie over the map: the counters, the
// hero portraits, the item bar, the HUD's buttons and the wave-call
// indicators shown. A tower point must keep clear of them; the map drawing
// shows them and the layout walk checks against them. Frame loop only.

#include "platform/Math.h"

#include <string_view>
#include <vector>

namespace lw {

class HudCovers {
public:
    // The fixed parts, by path in the battle scene.
    static const std::vector<const char*>& Paths();
    // Every active fixed part and every shown wave-call indicator of the
    // current engine, as screen rectangles (pixels), and, when asked, their
    // names (the last word of the path, or "wave call"); empty outside a
    // battle.
    static void Collect(std::vector<Rect>& out, std::vector<std::string_view>* names = nullptr);
};

} // namespace lw

#pragma once
// The parts of the battle's HUD that lie over the map: the counters, the
// hero portraits, the item bar, the HUD's buttons and the wave-call
// indicators shown. A tower point and the buttons of its rings keep clear
// of them; the map drawing shows them and the layout walk checks against
// them. Frame loop only.

#include "platform/Math.h"

#include <string_view>
#include <vector>

namespace lw {

class TowerRingCovers {
public:
    // The fixed parts, by path in the battle scene.
    static const std::vector<const char*>& Paths();
    // Every active fixed part and every shown wave-call indicator of the
    // current engine (none while a ring hides them), as screen rectangles
    // (pixels), and, when asked, their names (the last word of the path, or
    // "wave call"); empty outside a battle. Allocates nothing once `out`
    // and `names` hold as many entries.
    static void Collect(std::vector<Rect>& out, std::vector<std::string_view>* names = nullptr);
    // The same for the fixed parts alone.
    static void CollectFixed(std::vector<Rect>& out, std::vector<std::string_view>* names = nullptr);
};

} // namespace lw

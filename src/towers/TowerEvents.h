#pragma once
// The towers' entries in the event log: "tower_built", "tower_upgraded" and
// "tower_sold", each with the point's name, the tower's kind and level
// ("(4,1,2)") and the gold paid or received; "tower_action" each time a
// branch weapon or a stack bonus acts, with the point, the kind, the action
// ("rocket", "bombard", "ghost", "chicken", "heal", "burnCircle",
// "speedBuff", "link") and, for a link, the linked point.

#include <string_view>

namespace lw {

class Tower;
class TowerPoint;

class TowerEvents {
public:
    static void Record(std::string_view type, const TowerPoint& point, const Tower* tower, int gold);
    static void RecordAction(const TowerPoint& point, const Tower* tower, std::string_view action,
                             const TowerPoint* linked = nullptr);
};

} // namespace lw

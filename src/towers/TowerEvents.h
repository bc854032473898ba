#pragma once
// The towers' entries in the event log: "tower_built", "tower_upgraded" and
// "tower_sold", each with the point's name, the tower's kind and level
// ("(4,1,2)") and the gold paid or received.

#include <string_view>

namespace lw {

class Tower;
class TowerPoint;

class TowerEvents {
public:
    static void Record(std::string_view type, const TowerPoint& point, const Tower* tower, int gold);
};

} // namespace lw

#pragma once
// The content side of a timed offer board: its board name and lifetime in
// hours. The hero definitions restart the random-hero offer from it when a
// hero is unlocked, in any scene, whether or not the board itself is there.

#include "data/ContentReader.h"

#include <optional>
#include <string>

namespace lw {

class BoardSaleData {
public:
    std::string board;
    // Hours.
    int timeLife = 0;

    // The lifetime as a float number of hours.
    float TimeLife() const { return float(timeLife); }

    static std::optional<BoardSaleData> Read(ContentReader& r);
};

} // namespace lw

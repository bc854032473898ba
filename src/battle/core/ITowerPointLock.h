#pragma once
// A tower point as the shots that shut it down see it (the black cloud),
// which cannot name the towers.

#include "platform/Math.h"

#include <optional>
#include <string>

namespace lw {

class ITowerPointLock {
public:
    virtual ~ITowerPointLock() = default;
    // The world position of the point's top tower; none while it holds none.
    virtual std::optional<Vector3> TopTowerPosition() const = 0;
    // Stops the point's taps and attacks for `time` seconds of game time,
    // showing the pooled effect of that name.
    virtual void Deactivate(float time, std::string effectName) = 0;
};

} // namespace lw

#pragma once
// A tower point as the shots and bosses that shut it down or tear it down
// see it (the black cloud, a boss's bubble and blows, roots and holes),
// which cannot name the towers.

#include "platform/Math.h"

#include <optional>
#include <string>
#include <string_view>

namespace lw {

class ITowerPointLock {
public:
    virtual ~ITowerPointLock() = default;
    // The world position of the point's top tower; none while it holds none.
    virtual std::optional<Vector3> TopTowerPosition() const = 0;
    // Stops the point's taps and attacks for `time` seconds of game time,
    // showing the pooled effect of that name.
    virtual void Deactivate(float time, std::string effectName) = 0;
    // True while a deactivation runs.
    virtual bool IsDeactivated() const = 0;
    // Tears the point's towers down (the point is free again), closes the
    // upgrade ring when it is open on this point and records
    // "point_cleared" with `by`.
    virtual void TearDown(std::string_view by) = 0;
    // Shuts the point (taps ignored, the deactivated picture) or, with
    // false, frees it again (the free picture).
    virtual void Shut(bool value) = 0;
};

} // namespace lw

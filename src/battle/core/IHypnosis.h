#pragma once
// A unit that can be hypnotised: while it is, its own target finders look on
// LayerTarget() instead of their opponent layers.

#include <cstdint>

namespace lw {

class IHypnosis {
public:
    virtual ~IHypnosis() = default;
    // Hypnotises the unit for `time` seconds of game time.
    virtual void Hypnosis(float time) = 0;
    virtual bool IsHypnosis() const = 0;
    // The layer mask its finders search while hypnotised.
    virtual uint32_t LayerTarget() const = 0;
};

} // namespace lw

#pragma once
// Pausing a unit: no movement, no attack, animation stopped; a refused pause shows nothing.

namespace lw {

class IPause {
public:
    virtual ~IPause() = default;
    virtual void Pause(float time) = 0;
    virtual bool IsPause() const = 0;
};

} // namespace lw

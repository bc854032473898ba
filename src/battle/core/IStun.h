#pragma once
// Stunning a unit: no movement, no attack, animation stopped.

namespace lw {

class IStun {
public:
    virtual ~IStun() = default;
    virtual void Stun(float time) = 0;
    virtual bool IsStun() const = 0;
};

} // namespace lw

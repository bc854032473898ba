#pragma once
// Speeding a unit up: movement x 2 while any speed-up runs.

namespace lw {

class ISpeedUp {
public:
    virtual ~ISpeedUp() = default;
    virtual void SpeedUp(float time) = 0;
};

} // namespace lw

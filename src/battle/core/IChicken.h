#pragma once
// An enemy that a spell can turn into a chicken for a while.

namespace lw {

class IChicken {
public:
    virtual ~IChicken() = default;
    virtual void ToChicken(float time) = 0;
};

} // namespace lw

#pragma once
// Ending every status effect of a unit at once (knock-down, despawn).

namespace lw {

class IAffect {
public:
    virtual ~IAffect() = default;
    virtual void CleanAffects() = 0;
};

} // namespace lw

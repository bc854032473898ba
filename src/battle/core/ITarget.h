#pragma once
// A unit the player can tap as the preferred target of every attacker.

namespace lw {

class ITarget {
public:
    virtual ~ITarget() = default;
    // Shows (true) or hides (false) the chosen-target mark.
    virtual void Select(bool value) = 0;
};

} // namespace lw

#pragma once
// The rooting vines visual that a rope effect attaches to a unit (served by the towers' vines).

namespace lw {

class IVines {
public:
    virtual ~IVines() = default;
    // Plays the install animation, then a looping idle.
    virtual void Install() = 0;
    // Plays the removal matching the idle; the visual switches itself off at its end.
    virtual void Remove() = 0;
};

} // namespace lw

#pragma once
// What the character animation reads of a unit's motor: the speed it moves
// at now (0 while standing). The battle's motors implement it, so that the
// shell's animation needs nothing of the battle.

namespace lw {

class IMotorSpeed {
public:
    virtual ~IMotorSpeed() = default;
    virtual float GetCurrentSpeed() = 0;
};

} // namespace lw

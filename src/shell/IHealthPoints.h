#pragma once
// What the character animation reads of a unit's health: its current hit
// points (0 or below once knocked down). The battle's health components
// implement it, so that the shell's animation needs nothing of the battle.

namespace lw {

class IHealthPoints {
public:
    virtual ~IHealthPoints() = default;
    virtual float GetCurrentHp() = 0;
};

} // namespace lw

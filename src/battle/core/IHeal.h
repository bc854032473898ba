#pragma once
// Healing a unit.

namespace lw {

class IHeal {
public:
    virtual ~IHeal() = default;
    // Shows the unit's heal effect, and adds the hp when CanHeal().
    virtual void Heal(float damageHeal) = 0;
    // Alive and below its maximum hp.
    virtual bool CanHeal() const = 0;
};

} // namespace lw

#pragma once
// The read point of a hero's kill-gold bonus: the hero's data component
// implements it, and an enemy killed by the hero (directly or by a shot that
// carries the hero, see ITaker) pays this share of its kill gold on top.
// Until heroes exist nothing implements it and every kill pays its price
// alone.

namespace lw {

class IHeroGoldBonus {
public:
    virtual ~IHeroGoldBonus() = default;
    // The hero's equipment bonus as a fraction of the kill gold (0.1 is
    // +10 %); the enemy adds the whole part of this times its price.
    virtual float increasePecentageGoldFromKillEnemies() const = 0;
};

} // namespace lw

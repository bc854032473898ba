#pragma once
// The multipliers a tower point gives its bottom tower (and, for the range,
// both towers): the upper tower's stack bonus adds to them once its build
// completes, and the point restores them when it is cleared.

namespace lw {

struct TowerPointAbility {
    float xDamage = 1;
    float xRange = 1;
    float xSpeed = 1;
    float critRatio = 0;

    void Clean() { *this = TowerPointAbility{}; }
};

} // namespace lw

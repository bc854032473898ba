#pragma once
// What an alien soldier asks of its alien tower beyond what every soldier
// asks (ISoldierTower): the chance abilities bought as tower skills. The
// alien tower implements it; the soldier finds it on the tower it is
// linked to.
//
// Contract
// - alienAbilities() holds the values of the skills bought and zeroes for
//   the others: skill 1 (a percentageAbility1 % chance of + xDamageAbility1
//   on a hit), skill 2 (a percentageAbility2 % chance of roping the victim
//   for timeRopeAbility2 s), skill 4 (+ ratioDamageAbility4 on every hit).
//   Skill 3 is the tower's soldierHealthRatio().
// Frame loop only.

namespace lw {

struct AlienAbilities {
    int percentageAbility1 = 0;
    float xDamageAbility1 = 0;
    int percentageAbility2 = 0;
    float timeRopeAbility2 = 0;
    float ratioDamageAbility4 = 0;
};

class IAlienTower {
public:
    virtual ~IAlienTower() = default;
    virtual AlienAbilities alienAbilities() const = 0;
};

} // namespace lw

#pragma once
// The ten equipment bonuses of a hero: the sum of the sets of its worn items.
// Ratios are fractions (0.2 is +20 %); decreaseTimeRevivalHero is in seconds.
// How each bonus is applied belongs to its users (heroes, pets, enemies and
// the experience board).

#include <string>
#include <vector>

namespace lw {

class EquipmentAbilities {
public:
    float reduceDamageReceived = 0;
    float increaseSpeedMovement = 0;
    float increaseExpAfterBattle = 0;
    float increaseDamagePet = 0;
    float increaseHpPet = 0;
    float decreaseTimeRevivalHero = 0;
    float increaseRatioPreventDamageReceived = 0;
    float increaseRatioCrit = 0;
    float increasePecentageGoldFromKillEnemies = 0;
    float increaseRatioStun = 0;

    friend EquipmentAbilities operator+(const EquipmentAbilities& a, const EquipmentAbilities& b);

    // One localised line per bonus above 0, in field order: the format of
    // "equipment_ability_<field>_describe" filled with the value x 100 (the
    // revival time: the value in seconds).
    std::vector<std::string> GetDescribes() const;
    // Those lines, each followed by a line break.
    std::string GetDescribesParagraph() const;
};

} // namespace lw

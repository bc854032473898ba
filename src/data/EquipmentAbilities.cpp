/*
 * Adds two bonus sets field by field and turns one set into localised text. GetDescribes walks a
 * table of field name, value and unit, and GetDescribesParagraph joins its lines, so both show the
 * same bonuses in the same order.
 */
#include "data/EquipmentAbilities.h"

#include "data/IShellServices.h"
#include "data/NumberText.h"

namespace lw {

EquipmentAbilities operator+(const EquipmentAbilities& a, const EquipmentAbilities& b) {
    // A new bonus must be added here and in the table of GetDescribes; a field left out here comes
    // out of every sum as 0.
    EquipmentAbilities s;
    s.reduceDamageReceived = a.reduceDamageReceived + b.reduceDamageReceived;
    s.increaseSpeedMovement = a.increaseSpeedMovement + b.increaseSpeedMovement;
    s.increaseExpAfterBattle = a.increaseExpAfterBattle + b.increaseExpAfterBattle;
    s.increaseDamagePet = a.increaseDamagePet + b.increaseDamagePet;
    s.increaseHpPet = a.increaseHpPet + b.increaseHpPet;
    s.decreaseTimeRevivalHero = a.decreaseTimeRevivalHero + b.decreaseTimeRevivalHero;
    s.increaseRatioPreventDamageReceived = a.increaseRatioPreventDamageReceived + b.increaseRatioPreventDamageReceived;
    s.increaseRatioCrit = a.increaseRatioCrit + b.increaseRatioCrit;
    s.increasePecentageGoldFromKillEnemies =
        a.increasePecentageGoldFromKillEnemies + b.increasePecentageGoldFromKillEnemies;
    s.increaseRatioStun = a.increaseRatioStun + b.increaseRatioStun;
    return s;
}

std::vector<std::string> EquipmentAbilities::GetDescribes() const {
    struct Line {
        // Becomes part of the text key below, so its spelling must match the keys of the localised
        // texts, "Pecentage" included.
        const char* field;
        float value;
        bool percent;
    };
    const Line lines[] = {
        {"reduceDamageReceived", reduceDamageReceived, true},
        {"increaseSpeedMovement", increaseSpeedMovement, true},
        {"increaseExpAfterBattle", increaseExpAfterBattle, true},
        {"increaseDamagePet", increaseDamagePet, true},
        {"increaseHpPet", increaseHpPet, true},
        {"decreaseTimeRevivalHero", decreaseTimeRevivalHero, false},
        {"increaseRatioPreventDamageReceived", increaseRatioPreventDamageReceived, true},
        {"increaseRatioCrit", increaseRatioCrit, true},
        {"increasePecentageGoldFromKillEnemies", increasePecentageGoldFromKillEnemies, true},
        {"increaseRatioStun", increaseRatioStun, true},
    };
    std::vector<std::string> out;
    for (const Line& l : lines) {
        // The negated test also skips NaN, besides zero and negative values.
        if (!(l.value > 0))
            continue;
        // A ratio of 0.25 is shown as 25, while a revival time of 5 stays 5.
        float shown = l.percent ? l.value * 100 : l.value;
        std::string key = std::string("equipment_ability_") + l.field + "_describe";
        out.push_back(ShellServices().GetTextFormat(key, {NumberText(shown)}));
    }
    return out;
}

std::string EquipmentAbilities::GetDescribesParagraph() const {
    std::string out;
    for (const std::string& line : GetDescribes()) {
        out += line;
        out += '\n';
    }
    return out;
}

} // namespace lw

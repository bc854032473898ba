#pragma once
// What a unit's information component tells the HUD's information panel
// when the unit is tapped: icon, name, description, damage, attack speed,
// range and max hp, and the current hp of a unit that tells it (a boss's
// part: -1 for the others).

#include <string>

namespace lw {

struct CharacterInfo {
    std::string icon;
    std::string name;
    std::string describe;
    float damage = 0;
    float speedAttack = 0;
    float range = 0;
    float maxHp = 0;
    float hp = -1;
};

class ICharacterInfomation {
public:
    virtual ~ICharacterInfomation() = default;
    virtual CharacterInfo GetInfo() const = 0;
};

} // namespace lw

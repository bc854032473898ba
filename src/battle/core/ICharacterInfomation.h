#pragma once
// What a unit's information component tells the HUD's information panel
// when the unit is tapped: icon, name, description, damage, attack speed,
// range and max hp.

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
};

class ICharacterInfomation {
public:
    virtual ~ICharacterInfomation() = default;
    virtual CharacterInfo GetInfo() const = 0;
};

} // namespace lw

#pragma once
// The information panel's data of a hero: the character's numbers with the
// hero definition's avatar (of the current skin), localised name and
// description.

#include "battle/hud/Character_Infomation.h"

namespace lw {

class HeroDatabase;

class Hero_Infomation : public Character_Infomation {
public:
    const HeroDatabase* database = nullptr;

    CharacterInfo GetInformation() const override;
    void Start() override;
};

} // namespace lw

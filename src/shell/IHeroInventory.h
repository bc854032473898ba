#pragma once
// The hero board's inventory ("BoardHero"), as the menu's start sequence
// asks it: after the board opened, select this hero (one with a definition).

#include "data/HeroID.h"

namespace lw {

class IHeroInventory {
public:
    virtual ~IHeroInventory() = default;
    virtual void SelectHero(HeroID hero) = 0;
};

} // namespace lw

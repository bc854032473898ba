#pragma once
// The hero board ("BoardHero"), the hub of hero matters, as the other
// screens ask it once it is open: select a tab by its 1-based number (3 the
// pets), the equipment tab (or its stage tooltip while it is locked), and
// scroll the pet list to a pet. Implemented by the hero board's own
// component; a board without one is left as it opened.

#include "data/PetID.h"

namespace lw {

class IBoardHero {
public:
    virtual ~IBoardHero() = default;
    virtual void SelectTab(int tab) = 0;
    virtual void SelectTabEquipment() = 0;
    virtual void ShowPet(PetID pet) = 0;
};

} // namespace lw

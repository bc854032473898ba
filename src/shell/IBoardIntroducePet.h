#pragma once
// The board that introduces a pet ("BoardIntroducePet"), as the menu's start
// sequence asks it: after it opened, show this pet (one with a definition).

#include "data/PetID.h"

namespace lw {

class IBoardIntroducePet {
public:
    virtual ~IBoardIntroducePet() = default;
    virtual void Setup(PetID pet) = 0;
};

} // namespace lw

#pragma once
// The level object of an alien tower: it shoots nothing (its soldiers
// fight); Action() plays its door animation as a soldier comes out, as the
// barracks' level object does.

#include "towers/TowerTrooperElement_Action.h"

namespace lw {

class TowerAlienElement_Action final : public TowerTrooperElement_Action {
public:
    static void Reflect(Fields<TowerAlienElement_Action>& f) {
        f.Field("stateAction", &TowerAlienElement_Action::stateAction);
    }
};

} // namespace lw

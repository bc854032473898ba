#pragma once
// The tournament kind selected on the tournament screen, read by the
// battle, the enemy data and the hero definitions.

#include "data/TournamentType.h"

namespace lw {

class GameTournamentSetup {
public:
    static inline TournamentType tournamentType = TournamentType::normal;
};

} // namespace lw

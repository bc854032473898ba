#pragma once
// A hero's regeneration: as an ally's, but it starts 1 s after the last
// fight in normal mode on stage 1 (5 s elsewhere).

#include "allies/Ally_AutoHeal.h"
#include "data/GameSetup.h"

namespace lw {

class Hero_AutoHeal : public Ally_AutoHeal {
public:
    static constexpr float kDelayMap1 = 1;

    float timeDelay() const override {
        return GameSetup::gameMode == GameMode::normal && GameSetup::stageSelect == 1 ? kDelayMap1 : kDelayAlly;
    }
};

} // namespace lw

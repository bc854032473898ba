/*
 * Changes the hero's stats in place for one stage, then runs the health's Init last so that it
 * sees the new maxHp.
 */
#include "allies/heroes/fariosArcher/FariosArcher_Data.h"

#include "battle/core/Base_Healthy.h"
#include "data/GameSetup.h"
#include "data/HeroData.h"

namespace lw {

void FariosArcher_Data::KitInit() {
    HeroData* h = hero();
    if (!h || GameSetup::gameMode != GameMode::normal || GameSetup::stageSelect != kBonusStage)
        return;
    h->maxHp *= 2;
    h->damage *= 2;
    h->timeMainSkill /= 2;
    if (Base_Healthy* health = base_Healthy.Get())
        health->Init();
}

} // namespace lw

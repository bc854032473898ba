#pragma once
// The hero-experience board opened on leaving the victory board: it shares
// the battle's experience out to the heroes that fought, animates their
// bars and then leads to the menu.
//
// Contract
// - Setup(star): for each hero of the battle, in order: the gain is
//   (1 + the hero's increaseExpAfterBattle) × GetExpBonus(stage, level,
//   star), truncated; the hero's experience is raised by it (its setter
//   turns surplus into levels and stores both) and a row animates the
//   change. No hero: Quit at once.
// - GetExpBonus(stage, gameLevel, star) = F × (L × (gameLevel + 1) + 350 ×
//   stage + 200), truncated; F 0.2, 0.6, 1.2 by stars, L 500, 1000, 1500 by
//   difficulty.
// - buttonContinue is hidden at OnBegin and shown when a row finishes.
// - Quit loads the menu; Ignore ends every row at once.
// Frame loop only.

#include "battle/boards/HeroExperienceItem.h"
#include "data/GameLevel.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "shell/IBoard.h"

#include <vector>

namespace lw {

class BoardHeroExperience final : public Component, public IBoard {
public:
    ObjectHandle heroItemSource;
    ObjectHandle heroItemParent;
    ObjectHandle buttonContinue;
    std::vector<Handle<HeroExperienceItem>> items;

    static int GetExpBonus(int stage, GameLevel gameLevel, int star);

    void Setup(int star);
    void Quit();
    void Ignore();

    void OnBegin() override;
    void OnClose() override {}

    static void Reflect(Fields<BoardHeroExperience>& f) {
        f.Field("heroItemSource", &BoardHeroExperience::heroItemSource)
            .Field("heroItemParent", &BoardHeroExperience::heroItemParent)
            .Field("buttonContinue", &BoardHeroExperience::buttonContinue);
    }
};

} // namespace lw

/*
 * Works out the experience gain of each hero used, stores it at once and then creates a row that
 * animates the change. The stored result therefore does not depend on the animation being watched
 * to its end. A finished row reveals the continue button.
 */
#include "battle/boards/BoardHeroExperience.h"

#include "battle/boards/HeroExperienceItem.h"
#include "battle/state/IBattleServices.h"
#include "data/EquipmentAbilities.h"
#include "data/GameSetup.h"
#include "data/HeroDatabase.h"
#include "data/ResourcesData.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

#include <algorithm>

namespace lw {

// Out-of-range stars and levels are clamped, so 0 stars count as 1. Stage 10 with 2 stars and
// level index 1 gives 0.6 × (1000 × 2 + 3500 + 200) = 3420.
int BoardHeroExperience::GetExpBonus(int stage, GameLevel gameLevel, int star) {
    static constexpr float kStar[3] = {0.2f, 0.6f, 1.2f};
    static constexpr float kLevel[3] = {500, 1000, 1500};
    const int s = std::clamp(star, 1, 3) - 1;
    const int l = std::clamp(int(gameLevel), 0, 2);
    return int(kStar[s] * (kLevel[l] * float(l + 1) + 350.0f * float(stage) + 200.0f));
}

void BoardHeroExperience::OnBegin() {
    if (GameObject* b = buttonContinue.Get())
        b->SetActive(false);
}

void BoardHeroExperience::Setup(int star) {
    items.clear();
    GameObject* source = heroItemSource.Get();
    // The row's callback may run after the board is gone, so it holds a handle and tests it
    // instead of keeping this.
    Handle<BoardHeroExperience> self(this);
    for (HeroID id : GameSetup::heroesUsed()) {
        const HeroDatabase* hero = ResourcesData::GetHeroDatabase(id);
        if (!hero)
            continue;
        // Level and experience are read before SetExp changes them, because the row animates from
        // the old values.
        const int levelOld = hero->level();
        const int expOld = hero->exp();
        const int bonus = GetExpBonus(GameSetup::stageSelect, GameSetup::gameLevel, star);
        const float increase = hero->GetEquipmentAbilities().increaseExpAfterBattle;
        const int gain = int((1 + increase) * float(bonus));
        hero->SetExp(expOld + gain);
        if (!source) {
            LW_LOG_ERROR("the hero-experience board has no row template");
            continue;
        }
        GameObject* row = Instantiate(source, heroItemParent.Get());
        row->SetActive(true);
        HeroExperienceItem* item = row->GetComponent<HeroExperienceItem>();
        if (!item)
            continue;
        items.emplace_back(item);
        item->Setup(hero, levelOld, expOld, [self] {
            if (BoardHeroExperience* b = self.Get())
                if (GameObject* c = b->buttonContinue.Get())
                    c->SetActive(true);
        });
    }
    // Also reached when heroes gained experience but no row could be made; the continue button
    // would otherwise stay hidden with nothing left to reveal it.
    if (items.empty())
        Quit();
}

void BoardHeroExperience::Quit() {
    BattleServices().LoadMenu();
}

void BoardHeroExperience::Ignore() {
    for (const Handle<HeroExperienceItem>& h : items)
        if (HeroExperienceItem* item = h.Get())
            if (!item->done())
                item->Ignore();
}

} // namespace lw

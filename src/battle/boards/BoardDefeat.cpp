/*
 * Fills the defeat board with the stage line and a randomly drawn locked hero, and turns its
 * buttons into battle-service calls and queued menu actions. Setup leaves the drawn hero in
 * heroDatabase, which ViewHero reads later.
 */
#include "battle/boards/BoardDefeat.h"

#include "battle/boards/BoardVictory.h"
#include "battle/state/IBattleServices.h"
#include "data/GameSetup.h"
#include "data/HeroDatabase.h"
#include "data/ResourcesData.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/render/Links.h"
#include "shell/GameMenu_Popup.h"
#include "shell/Link.h"

#include <vector>

namespace lw {

void BoardDefeat::Setup() {
    if (Text* t = stageText.Get())
        t->text = BoardVictory::StageLine();
    std::vector<const HeroDatabase*> candidates;
    for (const auto& hero : ResourcesData::GetHeroDatabases())
        if (hero && !hero->unlocked())
            candidates.push_back(hero.get());
    if (!candidates.empty()) {
        heroDatabase = candidates[size_t(Random::Game().Range(0, int(candidates.size())))];
        if (Image* i = heroImage.Get())
            i->sprite = heroDatabase->avatar();
    }
    // At stage 10 with one locked hero the offer shows; at stage 9, or with all heroes unlocked,
    // it is hidden.
    if (GameObject* o = heroObj.Get())
        o->SetActive(GameSetup::stageSelect >= kHeroOfferStage && !candidates.empty());
}

void BoardDefeat::PlayAgain() {
    BattleServices().ShowInterstitial();
    BattleServices().ReloadScene();
}

void BoardDefeat::Quit() {
    if (GameSetup::stageSelect == kBeginnerStage)
        GameMenu_Popup::AddAction("show_beginer");
    BattleServices().LoadMenu();
}

void BoardDefeat::ViewHero() {
    // Queued before Quit, which at stage 7 adds its own action behind this one.
    if (heroDatabase)
        GameMenu_Popup::AddAction("view_hero", heroDatabase->heroID);
    Quit();
}

void BoardDefeat::GoToGroup() {
    OpenUrl(Link::groupSocial());
}

} // namespace lw

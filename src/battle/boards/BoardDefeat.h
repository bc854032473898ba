#pragma once
// The defeat board of a normal-mode battle ("BoardDefeat"): replay, back to
// the menu, a hero the player has not unlocked yet (from stage 10 on) and
// the community link.
//
// Contract
// - OnBegin: the stage line as on the victory board; one locked hero drawn
//   uniformly from the heroes' list (kept when none is left), shown only
//   from stage 10 on and when there was one.
// - PlayAgain: the interstitial, then the battle again.
// - Quit: the menu; at stage 7 the next menu start also tries the beginner
//   offer ("show_beginer").
// - ViewHero: queues "view_hero" with the offered hero, then Quit.
// - GoToGroup: opens the community group link (never through a shell;
//   headless runs only log it).
// Frame loop only.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/IBoard.h"

namespace lw {

class HeroDatabase;

class BoardDefeat final : public Component, public IBoard {
public:
    static constexpr int kHeroOfferStage = 10;
    static constexpr int kBeginnerStage = 7;

    Handle<Text> stageText;
    Handle<Image> heroImage;
    ObjectHandle heroObj;
    const HeroDatabase* heroDatabase = nullptr;

    void Setup();
    void PlayAgain();
    void Quit();
    void ViewHero();
    void GoToGroup();

    void OnBegin() override { Setup(); }
    void OnClose() override {}

    static void Reflect(Fields<BoardDefeat>& f) {
        f.Field("stageText", &BoardDefeat::stageText)
            .Field("heroImage", &BoardDefeat::heroImage)
            .Field("heroObj", &BoardDefeat::heroObj);
    }
};

} // namespace lw

#pragma once
// The victory board of a normal-mode battle ("BoardVictory"). The battle is
// paused under it, so its steps run in real time.
//
// Contract
// - OnBegin: after 1 s the stars count in (StarsDisplay).
// - Setup(star, gifts, gift3Star), from the battle controller's
//   victoryShown right after the board opened (the board listens from its
//   first OnBegin until it is destroyed): keeps the
//   stars, writes the stage line "{difficulty} (Stage {n})" and, 3 s later,
//   lays out one cell per granted gift in order, marked when the gift is
//   one of the first three-star clear's.
// - finishedShowing: the stars have counted in and the gifts are laid out
//   (what a capture of the board must wait for).
// - PlayAgain: the interstitial, then the battle again (no hero experience).
// - Quit: the interstitial, then the hero-experience board with the stars.
// Frame loop only.

#include "battle/hud/StarsDisplay.h"
#include "data/Gift.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Routine.h"
#include "platform/Templates.h"
#include "platform/ui/Text.h"
#include "shell/IBoard.h"

#include <memory>
#include <string>
#include <vector>

namespace lw {

class BoardVictory final : public Component, public IBoard {
public:
    static constexpr float kStarsWait = 1;
    static constexpr float kRewardsWait = 3;

    Handle<StarsDisplay> starsDisplay;
    Handle<Text> stageText;
    ObjectHandle rewardItemSource;
    ObjectHandle rewardItemParent;
    int star = 0;

    // The stage line of the end boards.
    static std::string StageLine();

    void Setup(int star, const std::vector<std::unique_ptr<Gift>>& gifts,
               const std::vector<std::unique_ptr<Gift>>& gift3Star);
    void PlayAgain();
    void Quit();
    int rewardsShown() const { return m_rewardsShown; }
    bool finishedShowing() const;

    void OnBegin() override;
    void OnClose() override {}

    static void Reflect(Fields<BoardVictory>& f) {
        f.Field("starsDisplay", &BoardVictory::starsDisplay)
            .Field("stageText", &BoardVictory::stageText)
            .Field("rewardItemSource", &BoardVictory::rewardItemSource)
            .Field("rewardItemParent", &BoardVictory::rewardItemParent);
    }

private:
    struct Reward {
        std::unique_ptr<Gift> gift;
        bool requireStar = false;
    };
    Routine IEAction();
    Routine IEReward();

    std::vector<Reward> m_rewards;
    int m_rewardsShown = 0;
    bool m_listening = false;
    bool m_rewardsLaidOut = false;
};

} // namespace lw

/*
 * Plays the victory sequence in real time, with the stars and the rewards in two separate
 * coroutines. OnBegin subscribes Setup to the controller's signal and starts the stars; Setup
 * stores the star count and copies the gifts into m_rewards, which IEReward reads after its wait.
 * Quit later hands the stored star count to the hero-experience board.
 */
#include "battle/boards/BoardVictory.h"

#include "battle/boards/BoardHeroExperience.h"
#include "battle/flow/GamePlay_Controller.h"
#include "battle/hud/StarsDisplay.h"
#include "battle/state/IBattleServices.h"
#include "data/GameSetup.h"
#include "data/Gift.h"
#include "platform/Engine.h"
#include "platform/EventLog.h"
#include "platform/GameObject.h"
#include "shell/GiftPreviewNormal.h"
#include "shell/PoolingManager.h"

namespace lw {
namespace {
// A level other than hard or veryHard reads as normal.
const char* LevelName(GameLevel level) {
    switch (level) {
    case GameLevel::hard:
        return "hard";
    case GameLevel::veryHard:
        return "veryHard";
    default:
        return "normal";
    }
}
} // namespace

std::string BoardVictory::StageLine() {
    return std::string(LevelName(GameSetup::gameLevel)) + " (Stage " + std::to_string(GameSetup::stageSelect) + ")";
}

// The subscription outlives a closing of the board, so m_listening guards against adding it twice,
// which would run Setup twice for one victory.
void BoardVictory::OnBegin() {
    // The board as owner: the controller's signal drops it once it is gone.
    if (!m_listening)
        if (GamePlay_Controller* c = GamePlay_Controller::Instance())
            m_listening = c->victoryShown.Add<&BoardVictory::Setup>(this) != 0;
    StartCoroutine(IEAction());
}

Routine BoardVictory::IEAction() {
    // The wait leaves Setup time to put the star count into the display before the stars start.
    co_await WaitForSecondsRealtime{kStarsWait};
    if (StarsDisplay* s = starsDisplay.Get())
        s->Action();
}

void BoardVictory::Setup(int stars, const std::vector<std::unique_ptr<Gift>>& gifts,
                         const std::vector<std::unique_ptr<Gift>>& gift3Star) {
    star = stars;
    if (StarsDisplay* s = starsDisplay.Get())
        s->stars = stars;
    if (Text* t = stageText.Get())
        t->text = StageLine();
    m_rewards.clear();
    // Lowered for the new list, so finishedShowing stays false until IEReward has run again.
    m_rewardsLaidOut = false;
    for (const auto& g : gifts) {
        if (!g)
            continue;
        bool oneTime = false;
        // Gifts are matched by type and count, not by identity. A gift of count 50 is marked if
        // gift3Star holds the same type with 50, but not if it holds that type with 20.
        for (const auto& o : gift3Star)
            if (o && o->GetGiftType() == g->GetGiftType() && o->count == g->count)
                oneTime = true;
        // The lists are borrowed for this call while the cells appear 3 s later, so each gift is
        // cloned.
        m_rewards.push_back({g->CloneGift(), oneTime});
    }
    StartCoroutine(IEReward());
}

Routine BoardVictory::IEReward() {
    co_await WaitForSecondsRealtime{kRewardsWait};
    GameObject* source = rewardItemSource.Get();
    GameObject* parent = rewardItemParent.Get();
    if (!source) {
        // Without a template there is nothing to lay out; the flag is still set, or
        // finishedShowing would never turn true.
        m_rewardsLaidOut = true;
        co_return;
    }
    for (const Reward& r : m_rewards) {
        GameObject* cell = PoolingManager::GetObjectPooled(source, parent, Vector3{0, 0, 0});
        if (!cell)
            cell = Instantiate(source, parent);
        cell->SetActive(true);
        // A reused cell may carry another scale, so it is reset along with being activated.
        cell->transform().SetLocalScale({1, 1, 1});
        if (GiftPreviewNormal* c = cell->GetComponent<GiftPreviewNormal>())
            c->Setup(*r.gift, r.requireStar);
        ++m_rewardsShown;
    }
    m_rewardsLaidOut = true;
    if (EventLog::Enabled())
        EventLog::Record("victory_rewards_shown", {{"count", m_rewardsShown}});
}

bool BoardVictory::finishedShowing() const {
    // A board without a stars display waits for the rewards alone.
    const StarsDisplay* s = starsDisplay.Get();
    return m_rewardsLaidOut && (!s || s->countedIn());
}

void BoardVictory::PlayAgain() {
    BattleServices().ShowInterstitial();
    BattleServices().ReloadScene();
}

void BoardVictory::Quit() {
    BattleServices().ShowInterstitial();
    GameObject* board = BattleServices().OpenAndReturnBoard("BoardHeroExperience");
    // If the board does not open or lacks the component, the menu is loaded directly, so the
    // player still gets out of the battle.
    if (BoardHeroExperience* b = board ? board->GetComponent<BoardHeroExperience>() : nullptr)
        b->Setup(star);
    else
        BattleServices().LoadMenu();
}

} // namespace lw

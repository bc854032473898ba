/*
 * Decides at each menu start which boards to open. Awake collects the sale boards, then Start runs
 * the checks one after another, each comparing stored progress, times or counters with the present
 * and opening its board through Open. The steps that limit how often they appear write their next
 * time, count or flag back to GameDatas or SavePrefs, which is what holds them back at a later
 * start. Earlier scenes pass requests in through the static popActions, which ActionPop empties.
 * ThankYouPop alone may finish after Start, in a callback.
 */
#include "shell/GameMenu_Popup.h"

#include "data/DateTime.h"
#include "data/GameDatas.h"
#include "data/GameMode.h"
#include "data/GameSetup.h"
#include "data/HeroID.h"
#include "data/PetID.h"
#include "data/SavePrefs.h"
#include "platform/EventLog.h"
#include "platform/Log.h"
#include "shell/Board_UIs.h"
#include "shell/ButtonBeginerActivate.h"
#include "shell/ButtonTournament.h"
#include "shell/IBoardIntroducePet.h"
#include "shell/IBoardSale.h"
#include "shell/IHeroInventory.h"
#include "shell/INotice.h"
#include "shell/ShellContent.h"
#include "shell/StartConfig.h"
#include "shell/TimeOnline.h"

namespace lw {
namespace {

constexpr const char* kEquipmentBoard = "BoardIntroduceEquipment";
constexpr const char* kNoticeTournamentBoard = "BoardNoticeTournament";
constexpr const char* kNoticeTournamentShownKey = "NoticeTournamentShown";

// Times compare as instants: stored ones may be local or universal.
bool Earlier(DateTime a, DateTime b) {
    // The comparison is strict, so equal instants are not earlier either way round:
    // Earlier(stored, now) still fails at the stored moment itself, while !Earlier(now, stored)
    // already holds.
    return a.ToUniversalTime() < b.ToUniversalTime();
}

void Step(const char* step, const char* board) {
    if (EventLog::Enabled())
        EventLog::Record("menu_pop", {{"step", step}, {"board", board}});
}

} // namespace

// ActionPop reads the argument back by its exact type, so "new_pet" needs a PetID and "view_hero"
// a HeroID; an int holding the same number would be skipped with a warning.
void GameMenu_Popup::AddAction(const std::string& key, std::any argument) {
    popActions[key] = std::move(argument);
}

GameObject* GameMenu_Popup::Open(std::string_view boardName) {
    Board_UIs* boards = Board_UIs::Instance();
    if (!boards) {
        LW_LOG_ERROR("the menu has no board registry for " + std::string(boardName));
        return nullptr;
    }
    return boards->OpenAndReturnBoard(boardName);
}

GameObject* GameMenu_Popup::BoardNamed(std::string_view boardName) const {
    GameObject* parent = boardParent.Get();
    // The parent is tested in the loop condition, so an unset boardParent falls through to null.
    // Among children of the same name the first wins.
    for (int i = 0; parent && i < parent->childCount(); ++i)
        if (GameObject* child = parent->GetChild(i); child->name == boardName)
            return child;
    return nullptr;
}

void GameMenu_Popup::Awake() {
    boardSales.clear();
    GameObject* parent = boardParent.Get();
    if (!parent)
        return;
    for (int i = 0; i < parent->childCount(); ++i)
        if (GameObject* child = parent->GetChild(i); child->GetComponent<IBoardSale>())
            boardSales.emplace_back(child);
}

void GameMenu_Popup::Start() {
    NoticeFirstReward();
    IntroEquipmentPop();
    ThankYouPop();
    ActionPop();
    SalePop();
    DailyGiftPop();
    RemoveAdsPop();
    WatchVideoPop();
    RatePop();
    NoticeTournamentPop();
    TournamentPop();
    ArenaPop();
    m_sequenceRan = true;
}

void GameMenu_Popup::NoticeFirstReward() {
    if (!GameDatas::hasFirstReward() || GameDatas::StageCurrent() <= 3)
        return;
    // The flag stays until the box grants its reward, so that a player who
    // leaves before opening the box gets it at the next start.
    Step("firstReward", "BoardFirstReward");
    Open("BoardFirstReward");
}

void GameMenu_Popup::IntroEquipmentPop() {
    if (GameDatas::StageCurrent() != 20)
        return;
    DateTime now = DateTime::Now();
    int count = GameDatas::GetCountPopBoardSale(kEquipmentBoard);
    // Counts 0, 1 and 2 pass, which makes three openings. For example, an opening at 10:00 with
    // count 0 stores 10:15 and count 1; a start at 10:10 returns here, one at 10:16 opens the
    // board again.
    if (count > 2 || !Earlier(GameDatas::GetTimePopBoardSale(kEquipmentBoard), now))
        return;
    GameDatas::SetTimePopBoardSale(kEquipmentBoard, now.AddMinutes(15));
    GameDatas::SetCountPopBoardSale(kEquipmentBoard, count + 1);
    Step("introduceEquipment", kEquipmentBoard);
    Open(kEquipmentBoard);
}

// Only a player who has not had the board yet needs the network time, and
// the request never holds the frame loop: the board opens when the answer
// (or the device clock standing in for it) arrives, over what the other
// steps opened.
void GameMenu_Popup::ThankYouPop() {
    // A default time means the board was never opened; ThankYouAt stores a real one when it opens
    // it.
    if (!GameDatas::timeLifeBoardThankYou().IsDefault())
        return;
    // The answer can come after the menu is gone, so the callback holds a handle instead of a bare
    // pointer and drops the answer once the handle is empty.
    Handle<GameMenu_Popup> self(this);
    TimeOnline::GetValue([self](NetworkTime network) {
        if (self.Get())
            ThankYouAt(network);
    });
}

void GameMenu_Popup::ThankYouAt(NetworkTime network) {
    DateTime now = DateTime::FromUnixMillis(network.clockMillis, DateTimeKind::Local);
    // The configured value, clamped when the remote configuration loaded.
    double timeOutShowAds = InterstitialSettings::TimeOutShowAds;
    // Ticks are divided as doubles to keep fractions of an hour: 90 minutes give 1.5. With a
    // time-out of 5 the board needs more than 3 hours, and exactly 3 is not enough.
    double hours = double(now.ToUniversalTime().ticks() - GameDatas::timeFirstOpen().ToUniversalTime().ticks()) /
                   double(DateTime::TicksPerHour);
    // The stored time is tested again because another answer may have set it since ThankYouPop
    // looked.
    if (hours <= timeOutShowAds - 2 || !GameDatas::timeLifeBoardThankYou().IsDefault())
        return;
    GameDatas::SetTimeLifeBoardThankYou(now.AddDays(1));
    Step("thankYou", "BoardThankYou");
    Open("BoardThankYou");
}

void GameMenu_Popup::ActionPop() {
    std::map<std::string, std::any> actions;
    // The whole map is taken out before any board opens. An action added while the boards open
    // therefore waits for the next start, and a key that no branch below knows is dropped.
    actions.swap(popActions);
    if (auto it = actions.find("new_pet"); it != actions.end()) {
        // The pointer form of any_cast gives null for an empty argument or another type instead of
        // throwing, so a bad entry reaches the warning below.
        const PetID* pet = std::any_cast<PetID>(&it->second);
        if (pet && ShellContent::HasPet(*pet)) {
            Step("newPet", "BoardIntroducePet");
            GameObject* board = Open("BoardIntroducePet");
            if (IBoardIntroducePet* b = board ? board->GetComponent<IBoardIntroducePet>() : nullptr)
                b->Setup(*pet);
            else if (board)
                LW_LOG_ERROR("new_pet: BoardIntroducePet cannot show a pet");
        } else {
            LW_LOG_WARN("new_pet: the pet left by the battle has no definition; skipped");
        }
    }
    if (auto it = actions.find("view_hero"); it != actions.end()) {
        const HeroID* hero = std::any_cast<HeroID>(&it->second);
        if (hero && ShellContent::HasHero(*hero)) {
            Step("viewHero", "BoardHero");
            GameObject* board = Open("BoardHero");
            if (IHeroInventory* inventory = board ? board->GetComponentInChildren<IHeroInventory>(true) : nullptr)
                inventory->SelectHero(*hero);
            else if (board)
                LW_LOG_ERROR("view_hero: BoardHero has no hero inventory to select the hero in");
        } else {
            LW_LOG_WARN("view_hero: the hero left by the battle has no definition; skipped");
        }
    }
    // Only the key matters here; its argument is not read.
    if (actions.count("show_beginer")) {
        GameObject* board = BoardNamed("BoardBeginer");
        if (!board) {
            LW_LOG_INFO("show_beginer: this menu holds no beginner offer");
        } else if (ButtonBeginerActivate::OfferOn(board)) {
            Step("beginer", "BoardBeginer");
            Open("BoardBeginer");
        }
    }
}

void GameMenu_Popup::SalePop() {
    for (const ObjectHandle& h : boardSales) {
        GameObject* o = h.Get();
        // A board destroyed since Awake leaves an empty handle and is passed over, as is one whose
        // CanPop refuses, so the search goes on to the next child.
        IBoardSale* sale = o ? o->GetComponent<IBoardSale>() : nullptr;
        if (sale && sale->CanPop()) {
            Step("sale", o->name.c_str());
            sale->Pop();
            return;
        }
    }
}

// A menu without the board has no gift to report. The board's notice says
// whether a gift waits; a board without one is asked through the stored
// claim time.
void GameMenu_Popup::DailyGiftPop() {
    if (GameDatas::StageCurrent() <= 5)
        return;
    GameObject* board = BoardNamed("BoardDailyGift");
    if (!board)
        return;
    INotice* notice = board->GetComponent<INotice>();
    // Without a notice the gift is due from the claim time itself: for a claim time of 12:00,
    // 11:59 is too early and 12:00 is due.
    bool due = notice ? notice->NoticeActivate() : !Earlier(DateTime::Now(), GameDatas::timeClaimDailyGift());
    if (!due)
        return;
    Step("dailyGift", "BoardDailyGift");
    Open("BoardDailyGift");
}

void GameMenu_Popup::RemoveAdsPop() {
    int watched = GameDatas::countWatchInterstitial();
    if (watched <= GameDatas::countInterstitialToShowRemoveAds())
        return;
    Step("removeAds", "BoardRemoveAds");
    Open("BoardRemoveAds");
    // Stores the first threshold above the watched count, which relies on the array ascending.
    // With 10 stored, 11 watched opens the offer and stores 20, so the next opening needs 21; 25
    // watched would skip straight to 40. When no entry is larger the stored value stays, and the
    // offer keeps opening.
    for (int threshold : kRemoveAdsThresholds)
        if (threshold > watched) {
            GameDatas::SetCountInterstitialToShowRemoveAds(threshold);
            break;
        }
}

void GameMenu_Popup::WatchVideoPop() {
    DateTime now = DateTime::Now();
    // Both must hold: the box's life time still lies ahead and the last stored pop time has
    // passed. An opening at 08:00 stores 14:00, so the next one comes only after 14:00, and only
    // if the life time is later still.
    if (!Earlier(now, GameDatas::timeLifeReserveBox()) || !Earlier(GameDatas::timePopReserveBox(), now))
        return;
    GameDatas::SetTimePopReserveBox(now.AddHours(6));
    Step("adsReward", "BoardAdsReward");
    Open("BoardAdsReward");
}

void GameMenu_Popup::RatePop() {
    DateTime now = DateTime::Now();
    // A request shown at 10:00 stores 12:00 below, so a start at 12:00 exactly still returns and a
    // later one asks again.
    if (GameDatas::rateOnStore() || GameDatas::StageCurrent() <= 3 || !Earlier(GameDatas::timePopRate(), now))
        return;
    Step("rate", "BoardRate");
    Open("BoardRate");
    GameDatas::SetTimePopRate(now.AddHours(2));
}

// Shown once, the first time the menu starts with the tournaments open. A
// menu without the notice goes on and keeps it for a menu that has it.
void GameMenu_Popup::NoticeTournamentPop() {
    // The gate stage itself is still too early. The flag is written only after these tests pass,
    // so a start that fails one of them does not use up the notice.
    if (GameDatas::StageCurrent() <= ButtonTournament::kGate || SavePrefs::GetInt(kNoticeTournamentShownKey) != 0 ||
        !BoardNamed(kNoticeTournamentBoard))
        return;
    SavePrefs::SetInt(kNoticeTournamentShownKey, 1);
    Step("noticeTournament", kNoticeTournamentBoard);
    Open(kNoticeTournamentBoard);
}

void GameMenu_Popup::TournamentPop() {
    // The mode is only read, not reset, so the board opens at each menu start while the mode stays
    // tournament. ArenaPop works the same way, and at most one of the two can apply.
    if (GameSetup::gameMode != GameMode::tournament)
        return;
    Step("tournament", "BoardTournament");
    Open("BoardTournament");
}

void GameMenu_Popup::ArenaPop() {
    if (GameSetup::gameMode != GameMode::arena)
        return;
    Step("arena", "BoardArena");
    Open("BoardArena");
}

} // namespace lw

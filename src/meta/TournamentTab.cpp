/*
 * Runs one tournament tab from opening to play, claim and rotation. An opening goes step by step:
 * sign-in, version check, server switch, download, then the cloud's time, which decides what the
 * player sees. Each step starts the next from its callback, and a failed step closes the board.
 * Guard ties the callbacks to the opening that issued them, and Stop ends an opening by raising
 * its number. The derived kinds supply their own reset, display and way into the game.
 */
#include "meta/TournamentTab.h"

#include "data/GameDatas.h"
#include "data/GameSetup.h"
#include "data/ResourcesData.h"
#include "data/RewardTournament.h"
#include "meta/ArenaCloudSource.h"
#include "meta/ArenaUi.h"
#include "meta/BoardNoticeRewardTournament.h"
#include "meta/BoardRewardTournament.h"
#include "meta/BoardSelectStageTournament.h"
#include "meta/BoardTournament.h"
#include "meta/OnlineScreen.h"
#include "meta/PlayerRankItem.h"
#include "meta/TournamentBoardSource.h"
#include "online/AccountAPI.h"
#include "online/GameService.h"
#include "online/GameTournamentSetup.h"
#include "online/GameVersion.h"
#include "online/Profile.h"
#include "online/ServiceManager.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/ui/RectTransform.h"
#include "shell/Board_UIs.h"
#include "shell/Extensions.h"
#include "shell/GameLayout.h"
#include "shell/GameNotice.h"
#include "shell/GiftGrant.h"
#include "shell/LanguageManager.h"
#include "shell/LoadingManager.h"
#include "shell/PoolingObject.h"
#include "shell/PopupManager.h"

#include <algorithm>
#include <chrono>

namespace lw {
namespace {

// A tick is 100 nanoseconds, so 10,000,000 ticks become one second. A moment already past shows as
// zero instead of a negative span.
std::string TournamentTabSpan(int64_t ticks) {
    return Extensions::GetDisplay(std::chrono::nanoseconds(std::max<int64_t>(0, ticks) * 100));
}

// Sets the bar without firing the slider's change event.
void TournamentTabProgress(const Handle<Slider>& slider, float value) {
    if (Slider* s = slider.Get())
        s->SetValueWithoutNotify(value);
}

} // namespace

// Wraps a callback so that it runs only while this tab exists and is still in the same opening.
// For example, a download asked for in opening 4 is dropped once Stop has made it 5. Asynchronous
// steps that touch the tab should go through it.
template <class F> auto TournamentTab::Guard(F step) {
    Handle<TournamentTab> self(this);
    const unsigned opening = m_opening;
    return [self, opening, step = std::move(step)](auto&&... args) {
        TournamentTab* tab = self.Get();
        if (!tab || tab->m_opening != opening)
            return;
        step(*tab, std::forward<decltype(args)>(args)...);
    };
}

// Ends whatever the current opening has in progress and readies the tab for another. The number
// goes up first, so a callback set off by the cancelling below is already out of date.
void TournamentTab::Stop() {
    ++m_opening;
    m_scope.Cancel();
    DeactiveCancel();
    StopAllCoroutines();
    // A running IEGetTime has the process display up, and once stopped it can no longer take it
    // down itself.
    if (m_getTime)
        GameLayout::ShowProcess(false);
    m_getTime = {};
    m_countTime = {};
    m_playing = false;
    m_claiming = false;
}

// Starts an opening from nothing. It also serves as the restart after a sign-in and after a
// rotation, so it must clear everything an earlier pass left behind.
void TournamentTab::OnBegin() {
    Stop();
    ArenaShow(noticeNoData, false);
    for (const ObjectHandle& row : playerRankItemObjs)
        ArenaShow(row, false);
    playerDatas.clear();
    m_data = TournamentData{};
    started = ended = false;
    stage = 0;
    ArenaSetText(noticeText, "");
    ArenaSetText(durationText, "");
    TournamentTabProgress(progress, 1);
    ShowPlayState();
    ResetKind();
    // These are global settings shared with the rest of the game, so they are set again at each
    // opening to match the tab in front.
    GameTournamentSetup::tournamentType = type();
    GameSetup::gameMode = GameMode::tournament;
    if (ServiceManager::IsSignInService()) {
        AfterSignIn();
        return;
    }
    // Success runs OnBegin again from the top, and that pass takes the signed-in branch. The
    // guards are made after Stop has raised the number, so they belong to this opening.
    GameService::SignInService(Guard([](TournamentTab& tab) { tab.OnBegin(); }),
                               Guard([](TournamentTab& tab) { tab.CloseBoard(); }));
}

void TournamentTab::AfterSignIn() {
    // The cancel button is offered only if the wait lasts long enough; OnGetTime calls the timer
    // off when the answers come sooner.
    StopCoroutine(m_cancelTimer);
    m_cancelTimer = StartCoroutine(IEActiveCancel());
    GameVersion::GetVersion(Guard([](TournamentTab& tab, std::optional<std::string> stored) {
                                if (AskUpdateWhenOutdated(stored)) {
                                    tab.CloseBoard();
                                    return;
                                }
                                tab.CheckServer();
                            }),
                            m_scope.Token());
}

void TournamentTab::CheckServer() {
    ITournamentBoardSource* source = TournamentBoardSource();
    if (!source) {
        LW_LOG_ERROR("tournament: no cloud to ask");
        CloseBoard();
        GameNotice::PushNoticeKey("notice_canNotConnectToServer");
        return;
    }
    source->CheckServer(Guard([](TournamentTab& tab, bool open) {
                            if (!open) {
                                tab.CloseBoard();
                                GameNotice::PushNoticeKey("notice_maintenanceSystem");
                                return;
                            }
                            // Downloaded only after the server is known to be open. The inner
                            // guard takes the same opening number, since the outer one has just
                            // checked it.
                            TournamentBoardSource()->DownloadData(
                                tab.type(),
                                tab.Guard([](TournamentTab& t, TournamentData data) { t.OnGetData(std::move(data)); }),
                                tab.m_scope.Token());
                        }),
                        m_scope.Token());
}

void TournamentTab::OnGetData(TournamentData data) {
    // Counted before the check below, so answers without a usable period count as well.
    ++m_downloads;
    if (!data.setup) {
        LW_LOG_WARN(std::string("tournament: no usable period of ") +
                    (type() == TournamentType::legend ? "legend" : "normal") +
                    (data.setupBad ? " (the stored setup is unusable)" : ""));
        CloseBoard();
        GameNotice::PushNoticeKey("notice_canNotConnectToServer");
        return;
    }
    // Stored before IEGetTime starts, because OnGetTime reads the period from m_data. Bundles
    // without a setup have returned above, so it can use the setup without testing it.
    m_data = std::move(data);
    playerDatas = m_data.BestFirst();
    GeneratePlayers();
    stage = m_data.setup->stage;
    GenerateKind(*m_data.setup);
    m_getTime = StartCoroutine(IEGetTime());
    SetupReward(m_data.playerTops);
}

void TournamentTab::GeneratePlayers() {
    ArenaShow(noticeNoData, playerDatas.empty());
    GameObject* parent = playerRankItemParent.Get();
    if (!parent)
        return;
    int rank = 0;
    for (const PlayerRankStruct& entry : playerDatas) {
        GameObject* object = PoolingObject::LookUpFromPool(playerRankItemObjs, playerRankItemSource.Get());
        if (!object)
            continue;
        // The parent is set without keeping the world position, and the scale is put back to 1 so
        // a reused row fits the list.
        object->SetParent(parent, false);
        object->transform().SetLocalScale({1, 1, 1});
        // The index is set before rank goes up: the best player gets index 0 and is shown as rank
        // 1.
        object->SetSiblingIndex(rank);
        ++rank;
        if (PlayerRankItem* item = object->GetComponent<PlayerRankItem>())
            item->Setup(rank, entry, rowHeight, spacing);
    }
    // The content is sized by hand to fit the rows: 3 rows of height 100 with spacing 10 make 330,
    // and no rows make 0.
    if (RectTransform* content = parent->GetComponent<RectTransform>())
        content->sizeDelta.y = float(rank) * (rowHeight + spacing);
}

// The button is enabled only when the player's own id is among the tops, whatever its value. The
// rank itself comes later from ResignTop.
void TournamentTab::SetupReward(const std::map<std::string, int>& tops) {
    if (Button* claim = buttonClaim.Get())
        claim->interactable = tops.count(TournamentAPI::id()) > 0;
}

Routine TournamentTab::IEGetTime() {
    GameLayout::ShowProcess(true);
    // Cleared before the request, so an answer that comes back during the call isn't lost.
    m_timeAnswered = false;
    if (ITournamentBoardSource* source = TournamentBoardSource())
        source->RefreshTime(Guard([](TournamentTab& tab, bool) { tab.m_timeAnswered = true; }), m_scope.Token());
    // Measured in real time, so a changed game speed doesn't stretch the wait.
    const double until = Time::realtime() + kTimeWaitSeconds;
    while (!m_timeAnswered && Time::realtime() < until)
        co_await WaitNextFrame{};
    GameLayout::ShowProcess(false);
    // Cleared once the display is down, so a later Stop won't hide it a second time.
    m_getTime = {};
    ITournamentBoardSource* source = TournamentBoardSource();
    // Any answer ends the wait, even a failed one. What counts is whether NowUtc then has a time,
    // and a timeout gives none.
    std::optional<DateTime> now = m_timeAnswered && source ? source->NowUtc() : std::nullopt;
    if (!now) {
        LW_LOG_WARN("tournament: no cloud time; the period is not shown and nothing is rotated");
        // The time request may still be under way after a timeout, so it is cancelled before the
        // board closes.
        m_scope.Cancel();
        CloseBoard();
        GameNotice::PushNoticeKey("notice_canNotConnectToServer");
        co_return;
    }
    OnGetTime(*now);
}

void TournamentTab::OnGetTime(const DateTime& now) {
    DeactiveCancel();
    const TournamentSetup& setup = *m_data.setup;
    // Both comparisons are strict: at the exact start tick started is still false, and at the
    // exact end tick ended is too.
    started = setup.start < now;
    ended = setup.end < now;
    const TournamentState state = TournamentStateAt(setup, now);
    if (state == TournamentState::waiting)
        ArenaSetText(noticeText,
                     LanguageManager::GetTextFormat("notice_tournament_startIn",
                                                    {TournamentTabSpan(setup.start.ticks() - now.ticks())}));
    else if (state == TournamentState::running)
        ArenaSetText(noticeText, LanguageManager::GetText("notice_tournament_goingOn"));
    else
        ArenaSetText(noticeText,
                     LanguageManager::GetText("notice_tournament_ended") + " " +
                         TournamentTabSpan(setup.end.ticks() + TournamentRules::rotationDelayTicks - now.ticks()));
    ShowPlayState();
    if (state != TournamentState::running) {
        TournamentTabProgress(progress, 1);
        ArenaSetText(durationText, "");
    } else {
        // A count from an earlier call is stopped first, or two would write to the same bar and
        // text.
        StopCoroutine(m_countTime);
        m_countTime = StartCoroutine(IECountTime(setup.start, setup.end));
    }
    if (state == TournamentState::due)
        TournamentBoardSource()->Rotate(type(), m_data, Guard([](TournamentTab& tab, bool rotated) {
                                            // Only the call that did the rotation starts over, to
                                            // load the new period. Otherwise the ended notice
                                            // stays.
                                            if (rotated)
                                                tab.OnBegin();
                                        }),
                                        m_scope.Token());
}

// Changes only the look, with 0 when play is possible and 1 when it isn't. Play makes the same
// tests itself.
void TournamentTab::ShowPlayState() {
    if (ImageMaterial* play = buttonPlayUI.Get())
        play->SetFloat("_EffectAmount", canPlay() && HasWayIn() ? 0.f : 1.f);
}

Routine TournamentTab::IECountTime(DateTime start, DateTime end) {
    std::optional<DateTime> read = TournamentBoardSource() ? TournamentBoardSource()->NowUtc() : std::nullopt;
    // Without a cloud time the count starts at the end, so the loop is skipped and the period is
    // treated as over.
    DateTime now = read.value_or(end);
    const double total = double(end.ticks() - start.ticks());
    // Bounded by the period: one step per second until its end.
    while (now < end) {
        // The bar shows the share of time left: 15 minutes of a one-hour period give 0.25.
        const double left = double(end.ticks() - now.ticks());
        TournamentTabProgress(progress, total > 0 ? float(std::clamp(left / total, 0.0, 1.0)) : 0.f);
        ArenaSetText(durationText, TournamentTabSpan(end.ticks() - now.ticks()));
        // The time is stepped on locally, not read again, so it is only for display. Play asks the
        // cloud's time itself.
        now = now.AddTicks(DateTime::TicksPerSecond);
        co_await WaitForSecondsRealtime{1};
    }
    // The period is over: Play is refused from now on, whatever was shown.
    TournamentTabProgress(progress, 0);
    ArenaSetText(durationText, TournamentTabSpan(0));
    ended = true;
    ShowPlayState();
    m_countTime = {};
}

void TournamentTab::Play() {
    const std::string own = TournamentAPI::id();
    if (!canPlay() || !HasWayIn() || own.empty() || m_playing || !m_data.setup)
        return;
    ITournamentBoardSource* source = TournamentBoardSource();
    std::optional<DateTime> now = source ? source->NowUtc() : std::nullopt;
    // The moment must lie strictly between start and end. This is checked on a fresh time because
    // the flags may be behind.
    if (!now || !(*now < m_data.setup->end) || !(m_data.setup->start < *now))
        return;
    // Blocks a second tap while the answers are awaited. Each way out below clears it, and Stop
    // does so if the opening ends first.
    m_playing = true;
    AccountAPI::GetListBanned(Guard([own](TournamentTab& tab, std::optional<std::vector<std::string>> banned) {
                                  // A list that couldn't be read refuses play just as a ban does,
                                  // with a different notice.
                                  if (!banned || std::find(banned->begin(), banned->end(), own) != banned->end()) {
                                      tab.m_playing = false;
                                      GameNotice::PushNoticeKey(banned ? "notice_banned"
                                                                       : "notice_canNotConnectToServer");
                                      return;
                                  }
                                  // The result of the push is ignored, so a failed profile upload
                                  // doesn't keep the player out.
                                  Profile::PushProfile(Profile::GetMine(), tab.Guard([](TournamentTab& t, bool) {
                                      t.m_playing = false;
                                      // Set just before Enter, because the screen or scene it
                                      // opens works from these globals.
                                      GameSetup::gameMode = GameMode::tournament;
                                      GameSetup::gameLevel = GameLevel::normal;
                                      GameSetup::stageSelect = t.stage;
                                      t.Enter();
                                  }),
                                                       tab.m_scope.Token());
                              }),
                              m_scope.Token());
}

void TournamentTab::ClaimReward() {
    ITournamentBoardSource* source = TournamentBoardSource();
    if (m_claiming || !source)
        return;
    // One claim at a time; the flag falls when the answer comes or when Stop runs.
    m_claiming = true;
    source->ResignTop(type(), TournamentAPI::id(), Guard([](TournamentTab& tab, TournamentClaim claim) {
                          tab.m_claiming = false;
                          // A failure is told apart from having nothing to claim: rank 3 goes on
                          // to Granted, while rank -1 only brings the notice.
                          if (claim.failed)
                              GameNotice::PushNoticeKey("notice_canNotConnectToServer");
                          else if (claim.rank <= 0)
                              GameNotice::PushNoticeKey("notice_rewardClaimed");
                          else
                              tab.Granted(claim.rank);
                      }),
                      m_scope.Token());
}

void TournamentTab::Granted(int rank) {
    const RewardTournament* prizes = ResourcesData::GetRewardTournament(type());
    std::vector<std::unique_ptr<Gift>> gifts;
    if (prizes)
        gifts = prizes->GetGift(rank);
    else
        LW_LOG_ERROR("tournament: the content has no prize table; rank " + std::to_string(rank) + " gives nothing");
    if (!GiftGrant::Use(gifts, "tournament", gameObject(), GiftFlights::GemAndCrystal()))
        LW_LOG_ERROR("tournament: the prizes of rank " + std::to_string(rank) + " could not be stored");
    if (auto* notice = PopupManager::OpenPopup<BoardNoticeRewardTournament>(BoardNoticeRewardTournament::kName))
        notice->Setup(type(), rank);
}

void TournamentTab::OpenBoardReward() {
    std::vector<ArenaBoardEntry> best;
    // Takes up to five from the front of the list, which is already sorted best first, so no new
    // download is needed.
    for (size_t i = 0; i < playerDatas.size() && i < 5; ++i)
        best.push_back(ArenaCloudSource::EntryOf(playerDatas[i]));
    if (auto* board = PopupManager::OpenPopup<BoardRewardTournament>(BoardRewardTournament::kName))
        board->Setup(type(), best);
}

Routine TournamentTab::IEActiveCancel() {
    co_await WaitForSeconds{kCancelAfterSeconds};
    // The timer has done its work; from here on the button is what DeactiveCancel has to remove.
    m_cancelTimer = {};
    Handle<TournamentTab> self(this);
    // The button belongs to the layout and may outlive the tab, so it holds a handle.
    GameLayout::CallButtonProcessing(LanguageManager::GetText("cancel"), [self] {
        if (TournamentTab* tab = self.Get())
            tab->CancelProcess();
    });
}

// Covers both phases, the timer still waiting and the button already shown, so callers needn't
// know which one applies.
void TournamentTab::DeactiveCancel() {
    StopCoroutine(m_cancelTimer);
    m_cancelTimer = {};
    if (GameLayout::Instance())
        GameLayout::CancelButtonProcessing();
}

// Gives up the whole opening at the player's request. CancelAll reaches every operation of the
// source, not just this tab's.
void TournamentTab::CancelProcess() {
    GameVersion::CancelProcess();
    if (ITournamentBoardSource* source = TournamentBoardSource())
        source->CancelAll();
    Stop();
    // Done again outside Stop, which hides the display only when the time request was running.
    GameLayout::ShowProcess(false);
    CloseBoard();
}

// Closes the whole tournament board, not just this tab.
void TournamentTab::CloseBoard() {
    if (Board_UIs* boards = Board_UIs::Instance())
        boards->CloseBoard(BoardTournament::kName);
}

// The normal kind goes through its own stage board first; the legend kind loads the game scene
// directly.
void NormalTournament::Enter() {
    if (Board_UIs* boards = Board_UIs::Instance())
        boards->OpenAndReturnBoard(BoardSelectStageTournament::kName);
}

void LegendTournament::ResetKind() {
    heroesUsed.clear();
    for (const Handle<HeroRankDisplayItem>& slot : heroesDisplay)
        if (HeroRankDisplayItem* item = slot.Get())
            item->gameObject()->SetActive(false);
}

void LegendTournament::GenerateKind(const TournamentSetup& setup) {
    heroesUsed.clear();
    // Heroes without a database entry are dropped and the rest move up: of three ids with the
    // second unknown, the first and third fill slots 0 and 1.
    for (HeroID hero : setup.heroesUsed)
        if (ResourcesData::GetHeroDatabase(hero))
            heroesUsed.push_back(hero);
    if (heroesUsed.size() < size_t(TournamentRules::legendHeroes))
        LW_LOG_WARN("tournament: the legend period names " + std::to_string(heroesUsed.size()) +
                    " usable heroes; the missing slots are hidden");
    // Every slot is set, and those past the list get null, so no hero from an earlier period stays
    // on show.
    for (size_t i = 0; i < heroesDisplay.size(); ++i)
        if (HeroRankDisplayItem* item = heroesDisplay[i].Get())
            item->Setup(i < heroesUsed.size() ? ResourcesData::GetHeroDatabase(heroesUsed[i]) : nullptr);
}

void LegendTournament::Enter() {
    // Copied to the global before the scene changes, because the tab's own list may go with the
    // menu.
    GameSetup::heroesUsedLegendTournament = heroesUsed;
    LoadingManager::LoadScene("GamePlay");
}

} // namespace lw

/*
 * Drives one opening of the arena board as a chain of asynchronous steps, from sign-in through
 * settlement and reward to the player's room. Each request gets a callback made by Guard, which
 * drops the answer once m_opening has moved on. The chain ends in ShowRoom, in ShowDisconnected or
 * with the board closed. ShowRoom starts the countdown, and the countdown calls Begin again when
 * it runs out, so the board renews itself. Play is a second, shorter chain under the same guard
 * and cancel scope; it hands the room's stage on through the GameSetup statics.
 */
#include "meta/BoardArena.h"

#include "data/ArenaReward.h"
#include "data/GameDatas.h"
#include "data/GameSetup.h"
#include "data/Gift.h"
#include "data/ResourcesData.h"
#include "data/TextFormat.h"
#include "data/TextIcon.h"
#include "meta/ArenaItems.h"
#include "meta/ArenaUi.h"
#include "meta/BoardInformationArena.h"
#include "meta/BoardSelectStageTournament.h"
#include "meta/OnlineScreen.h"
#include "online/AccountAPI.h"
#include "online/GameService.h"
#include "online/GameVersion.h"
#include "online/Profile.h"
#include "online/ServiceManager.h"
#include "online/arena/ArenaRecords.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/PrefStore.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/ui/RectTransform.h"
#include "shell/Board_UIs.h"
#include "shell/Extensions.h"
#include "shell/GameLayout.h"
#include "shell/GameNotice.h"
#include "shell/LanguageManager.h"
#include "shell/PoolingObject.h"
#include "shell/PopupManager.h"

#include <algorithm>
#include <chrono>

namespace lw {
namespace {

constexpr Color kBoardArenaCyan{0, 1, 1, 1};
constexpr Color kBoardArenaRed{1, 0, 0, 1};
constexpr Color kBoardArenaGreen{0, 1, 0, 1};

// Sets the value without raising the slider's change event, since the bar only displays time.
void BoardArenaProgress(const Handle<Slider>& slider, float value) {
    if (Slider* s = slider.Get())
        s->SetValueWithoutNotify(value);
}

// A tick is 100 ns, so 10,000,000 ticks become one second. Negative spans are raised to zero
// before the conversion.
std::chrono::nanoseconds BoardArenaSpan(int64_t ticks) {
    return std::chrono::nanoseconds(std::max<int64_t>(0, ticks) * 100);
}

} // namespace

// The opening number is taken when the request is made, not when its answer arrives. A step that
// sends a further request wraps it in Guard again, and because the step has just passed the test,
// the new callback carries the same number.
template <class F> auto BoardArena::Guard(F step) {
    Handle<BoardArena> self(this);
    const unsigned opening = m_opening;
    return [self, opening, step = std::move(step)](auto&&... args) {
        // A dropped answer runs none of its step, not even the part that clears m_playing. That is
        // why Begin and OnClose clear the flag themselves.
        BoardArena* board = self.Get();
        if (!board || board->m_opening != opening)
            return;
        step(*board, std::forward<decltype(args)>(args)...);
    };
}

// Walks the positions once and inserts a separator wherever the marker changes between neighbours.
// With promotion ending at position 10, 12 members in a room below the top rank give ten rows
// marked 1, the separator {0, 1}, then positions 11 and 12 marked 0.
std::vector<BoardArena::ListRow> BoardArena::BuildRows(int count, int rank) {
    std::vector<ListRow> rows;
    int previous = 0;
    for (int i = 0; i < count; ++i) {
        int marker = 0;
        // The comparison with minCountOnRoom is strict, so a room holding exactly that many
        // members has no promotion or demotion marks, and therefore no separators.
        if (count > ArenaSetup::minCountOnRoom && i < ArenaSetup::topToUp && rank < ArenaSetup::rankMax)
            marker = 1;
        else if (count > ArenaSetup::minCountOnRoom && i >= ArenaSetup::topToDown && rank > ArenaSetup::rankMin)
            marker = -1;
        // The demotion separator goes in before the first demoted row, the promotion separator
        // after the last promoted one. The test on i keeps a separator from opening the list.
        if (i > 0 && marker == -1 && previous == 0)
            rows.push_back({0, -1});
        else if (i > 0 && marker != -1 && previous == 1 && marker != 1)
            rows.push_back({0, 1});
        rows.push_back({i + 1, marker});
        previous = marker;
    }
    return rows;
}

int BoardArena::DrawStage(int maps) {
    // The drawn index counts from 0 and the stage from 1: with 7 maps the draw gives 4 to 6 and
    // the stage is 5 to 7.
    if (maps >= 5)
        return Random::Game().Range(4, maps) + 1;
    // Static, so the warning appears once per run of the program although every opening that gets
    // this far draws a stage.
    static bool logged = false;
    if (!logged) {
        logged = true;
        LW_LOG_WARN("arena: " + std::to_string(maps) +
                    " tournament maps, fewer than the 5 a room's stage is drawn from; any of them is drawn");
    }
    // Without any map the draw is skipped, as its range would be empty, and stage 1 is returned.
    return maps >= 1 ? Random::Game().Range(0, maps) + 1 : 1;
}

std::string BoardArena::RoomLine(int room, int count) {
    // A negative room number means there is no room, and the notice replaces the whole line.
    if (room < 0)
        return LanguageManager::GetText("notice_noRoomArena");
    // The colour covers the whole fraction, not just the count: 4 members of the required 10 show
    // "4/10" in red, and 10 or more turn it green.
    const std::string members = TextFormat::ColorTag(
        TextFormat::Format("{0}/{1}", {std::to_string(count), std::to_string(ArenaSetup::minCountOnRoom)}),
        count < ArenaSetup::minCountOnRoom ? kBoardArenaRed : kBoardArenaGreen);
    return LanguageManager::GetText("room") + ": " + TextFormat::ColorTag(std::to_string(room), kBoardArenaCyan) +
           TextFormat::Format(" ({0} {1})", {members, TextIcon::person});
}

void BoardArena::OnBegin() {
    Begin(false);
}

void BoardArena::OnClose() {
    // Raised before the cancel, so an answer that still arrives during or after it is already out
    // of date for Guard.
    ++m_opening;
    m_scope.Cancel();
    StopCoroutine(m_countdown);
    StopCoroutine(m_cancelTimer);
    m_playing = false;
}

// Common entry for the player's openings and the automatic ones. Raising m_opening makes the
// answers of the previous opening stale before new requests go out; m_openings only counts.
void BoardArena::Begin(bool automatic) {
    ++m_opening;
    ++m_openings;
    m_scope.Cancel();
    m_playing = false;
    // An automatic opening keeps the wait that IECountdown has built up; resetting it here would
    // undo the doubling.
    if (!automatic)
        m_rerunWait = kRerunSeconds;
    // IECountdown measures the gap between openings from this moment, so the time spent on
    // requests counts towards the wait.
    m_lastOpening = Time::realtime();
    ResetView();
    if (ServiceManager::IsSignInService()) {
        AfterSignIn();
        return;
    }
    GameService::SignInService(Guard([](BoardArena& board) { board.AfterSignIn(); }),
                               Guard([](BoardArena& board) { board.CloseBoard(); }));
}

void BoardArena::ResetView() {
    StopCoroutine(m_countdown);
    if (ArenaRankSort* sort = rankSort.Get())
        sort->SetRank(1);
    if (ArenaRankUI* bg = rankUIBG.Get()) {
        bg->Active(true);
        bg->Highlight(true);
        bg->SetRank(1);
    }
    ArenaShow(noticeNoData, true);
    ArenaSetText(roomText, "***");
    ArenaSetText(noticeText, "");
    ArenaSetText(durationText, "");
    BoardArenaProgress(progress, 1);
    ShowPlay(false);
    // Rows are hidden rather than destroyed, which leaves them in their pools for BuildList to
    // draw on.
    for (auto* pool : {&poolsPlayerItem, &poolsBarrierItem})
        for (const ObjectHandle& h : *pool)
            ArenaShow(h, false);
}

void BoardArena::AfterSignIn() {
    // Stops the timer of an earlier opening first, so two of them never run towards the cancel
    // button together.
    StopCoroutine(m_cancelTimer);
    // Started before the version request, so the player gets a way out even if that request or a
    // later one hangs.
    m_cancelTimer = StartCoroutine(IEActiveCancel());
    GameVersion::GetVersion(Guard([](BoardArena& board, std::optional<std::string> stored) {
                                if (AskUpdateWhenOutdated(stored)) {
                                    board.CloseBoard();
                                    return;
                                }
                                board.CheckServer();
                            }),
                            m_scope.Token());
}

// The steps that follow use ArenaBoardSource() without testing it again, so the source has to stay
// in place for the rest of the opening.
void BoardArena::CheckServer() {
    IArenaBoardSource* source = ArenaBoardSource();
    if (!source) {
        LW_LOG_ERROR("arena: no league to ask");
        ShowDisconnected();
        return;
    }
    source->CheckServer(Guard([](BoardArena& board, bool open) {
                            if (!open) {
                                board.CloseBoard();
                                GameNotice::PushNoticeKey("notice_maintenanceSystem");
                                return;
                            }
                            board.SettleAndCollect();
                        }),
                        m_scope.Token());
}

// Time comes first because settlement depends on it. Settling precedes collecting so that a room
// settled now can yield its result in this same opening.
void BoardArena::SettleAndCollect() {
    ArenaBoardSource()->RefreshTime(
        Guard([](BoardArena& board, bool known) {
            if (!known) {
                board.ShowDisconnected();
                return;
            }
            GameSetup::gameMode = GameMode::arena;
            // The answer of Settle is ignored: a failed settlement still goes on to Collect, and
            // the room is read as it stands.
            ArenaBoardSource()->Settle(board.Guard([](BoardArena& b, bool) { b.Collect(); }), board.m_scope.Token());
        }),
        m_scope.Token());
}

void BoardArena::Collect() {
    // Having no result is a normal case. Both ways lead on to PostFirstEntry, also when
    // GrantResult could not store the reward.
    ArenaBoardSource()->Collect(Guard([](BoardArena& board, std::optional<ArenaBoardResult> result) {
                                    if (result)
                                        board.GrantResult(*result);
                                    board.PostFirstEntry();
                                }),
                                m_scope.Token());
}

// When no reward is due the gift list stays empty, nothing is reported to the source, and the
// panel still shows the result.
void BoardArena::GrantResult(const ArenaBoardResult& result) {
    std::vector<std::unique_ptr<Gift>> gifts;
    if (result.rewardDue) {
        if (const ArenaReward* reward = ResourcesData::GetArenaReward())
            gifts = reward->GetGift(result.rank, result.top);
        else
            LW_LOG_ERROR("arena: the content has no reward table; the result of rank " + std::to_string(result.rank) +
                         " gives nothing");
    }
    // The gifts and the note that they were given land in one commit, so a
    // game stopped between them neither loses the reward nor grants it twice.
    PrefBatch batch;
    // The gifts must be used while the batch is open, otherwise their writes would not belong to
    // the commit below.
    for (const auto& gift : gifts)
        UseGift(*gift, "arena");
    if (IArenaBoardSource* source = ArenaBoardSource(); source && result.rewardDue)
        source->RewardGranted(result);
    // On failure the panel stays shut, so the player is not shown a reward that was not kept.
    if (!batch.Commit()) {
        LW_LOG_ERROR("arena: the reward could not be stored; it stays due");
        return;
    }
    // Ownership of the gifts passes to the panel here, so nothing after this may read the list.
    if (BoardRewardArena* panel = boardReward.Get())
        panel->Setup(result.rank, result.rankPlus, result.top, std::move(gifts));
}

void BoardArena::PostFirstEntry() {
    // This stage is only a proposal for a room that may be created. The room read afterwards
    // carries its own map, which ShowRoom keeps in stageSelected and Play writes over this value.
    GameSetup::stageSelect = DrawStage(ResourcesData::GetCountStageTournament());
    ArenaBoardSource()->PostFirstEntry(
        GameSetup::stageSelect, Guard([](BoardArena& board, bool posted) {
            if (!posted) {
                board.ShowDisconnected();
                return;
            }
            ArenaBoardSource()->GetRoomCurrent(
                board.Guard([](BoardArena& b, const ArenaBoardRoom& room) { b.ShowRoom(room); }),
                board.m_scope.Token());
        }),
        m_scope.Token());
}

void BoardArena::ShowRoom(const ArenaBoardRoom& room) {
    std::optional<DateTime> now = ArenaBoardSource()->NowUtc();
    if (!room.present || !now) {
        ShowDisconnected();
        return;
    }
    // Has to be set before BuildList, which reads rankCurrent to decide on the markers.
    ArenaSetup::rankCurrent = room.rank;
    stageSelected = room.map;
    BuildList(room.entriesBestFirst);
    if (ArenaRankSort* sort = rankSort.Get())
        sort->SetRank(room.rank);
    if (ArenaRankUI* bg = rankUIBG.Get())
        bg->SetRank(room.rank);
    ArenaSetText(roomText, RoomLine(room.room, int(room.entriesBestFirst.size())));

    // The duration is in hours. One hour is 36,000,000,000 ticks, more than 32 bits hold, so the
    // product is formed in 64 bits.
    const DateTime end = room.timeCreated.AddTicks(int64_t(room.duration) * DateTime::TicksPerHour);
    DateTime target = end;
    // At exactly the end the period still counts as running. The countdown then has nothing to
    // count and goes straight to its re-run wait.
    if (*now > end) {
        ShowPlay(false);
        ArenaSetText(noticeText, LanguageManager::GetText("notice_summaryArena"));
        target = end.AddTicks(int64_t(ArenaSetup::timeDelay) * DateTime::TicksPerHour);
    } else {
        ShowPlay(true);
        ArenaSetText(noticeText, LanguageManager::GetText("endIn"));
    }
    StopCoroutine(m_countdown);
    m_countdown = StartCoroutine(IECountdown(*now, target));
    // Only a shown room calls the cancel button off; the disconnected state leaves its timer
    // running.
    DeactiveCancel();
}

void BoardArena::BuildList(const std::vector<ArenaBoardEntry>& entries) {
    ArenaShow(noticeNoData, entries.empty());
    GameObject* parent = playerItemParent.Get();
    if (!parent)
        return;
    // Positions in the rows start at 1 and follow the order of the entries, hence the index
    // position - 1 below.
    const std::vector<ListRow> rows = BuildRows(int(entries.size()), ArenaSetup::rankCurrent);
    int slot = 0;
    for (const ListRow& row : rows) {
        const bool member = row.position > 0;
        GameObject* object = PoolingObject::LookUpFromPool(member ? poolsPlayerItem : poolsBarrierItem,
                                                           member ? playerItemSource.Get() : barrierItemSource.Get());
        // A row without an object is skipped before slot is raised, so the rows after it close up
        // instead of leaving a gap.
        if (!object)
            continue;
        object->SetParent(parent, false);
        object->transform().SetLocalScale({1, 1, 1});
        if (member) {
            if (ArenaPlayerItem* item = object->GetComponent<ArenaPlayerItem>())
                item->Setup(row.position, row.marker, entries[size_t(row.position - 1)], slot, rowHeight, spacing);
        } else if (ArenaBarrierItem* item = object->GetComponent<ArenaBarrierItem>()) {
            item->Setup(row.marker, slot, rowHeight, spacing);
        }
        ++slot;
    }
    // The height follows the rows actually placed, separators included: 13 rows at the default 76
    // + 6 make 1066.
    if (RectTransform* content = parent->GetComponent<RectTransform>())
        content->sizeDelta.y = float(slot) * (rowHeight + spacing);
}

void BoardArena::ShowDisconnected() {
    // The countdown is what starts automatic openings, so stopping it means none follows from this
    // state.
    StopCoroutine(m_countdown);
    ArenaShow(noticeNoData, true);
    ArenaSetText(noticeText, LanguageManager::GetText("notice_arenaDisconnected"));
    ArenaSetText(durationText, "");
    BoardArenaProgress(progress, 1);
    ShowPlay(false);
}

void BoardArena::ShowPlay(bool shown) {
    ArenaShow(buttonPlay, shown);
}

// The clock starts from the source's time and advances one second per wait, so the device's own
// date is not consulted.
Routine BoardArena::IECountdown(DateTime start, DateTime end) {
    DateTime clock = start;
    const double total = double(end.ticks() - start.ticks());
    bool counted = false;
    while (clock < end) {
        counted = true;
        const double left = double(end.ticks() - clock.ticks());
        // The bar shows the share still left: 900 of 3600 seconds gives 0.25.
        BoardArenaProgress(progress, total > 0 ? float(std::clamp(left / total, 0.0, 1.0)) : 0.f);
        ArenaSetText(durationText, Extensions::GetDisplay(BoardArenaSpan(end.ticks() - clock.ticks())));
        clock = clock.AddTicks(DateTime::TicksPerSecond);
        co_await WaitForSecondsRealtime{1};
    }
    // A countdown that found its end already past (settlement keeps failing,
    // a period of 0 hours) would run the opening again and again: each such
    // re-run waits twice as long as the one before.
    if (!counted)
        m_rerunWait = std::min(kRerunMaxSeconds, m_rerunWait * 2);
    // For example, the first countdown that finds its end past raises the wait from 30 to 60
    // seconds. If the opening took 5 seconds, 55 remain to be waited. Further ones go to 120, 240
    // and then stay at 480.
    const double since = Time::realtime() - m_lastOpening;
    const double wait = (counted ? kRerunSeconds : m_rerunWait) - since;
    if (wait > 0)
        co_await WaitForSecondsRealtime{float(wait)};
    if (counted)
        m_rerunWait = kRerunSeconds;
    Begin(true);
}

void BoardArena::Play() {
    const std::optional<std::string> id = GameDatas::playerID();
    if (!id || id->empty() || m_playing)
        return;
    // Blocks a second press while the requests are under way. Each way out of the chain below
    // clears it again.
    m_playing = true;
    const std::string own = *id;
    AccountAPI::GetListBanned(Guard([own](BoardArena& board, std::optional<std::vector<std::string>> banned) {
                                  // An unreadable ban list stops the player as well; it is not
                                  // taken as an empty one.
                                  if (!banned) {
                                      board.m_playing = false;
                                      GameNotice::PushNoticeKey("notice_arenaDisconnected");
                                      return;
                                  }
                                  if (std::find(banned->begin(), banned->end(), own) != banned->end()) {
                                      board.m_playing = false;
                                      GameNotice::PushNoticeKey("notice_banned");
                                      return;
                                  }
                                  Profile::PushProfile(Profile::GetMine(), board.Guard([](BoardArena& b, bool) {
                                      b.m_playing = false;
                                      // The GameSetup values are written only now, right before
                                      // the next board opens, because the opening had left its own
                                      // drawn stage there.
                                      GameSetup::stageSelect = b.stageSelected;
                                      GameSetup::gameMode = GameMode::arena;
                                      GameSetup::gameLevel = GameLevel::normal;
                                      if (Board_UIs* boards = Board_UIs::Instance())
                                          boards->OpenAndReturnBoard(BoardSelectStageTournament::kName);
                                  }),
                                                       board.m_scope.Token());
                              }),
                              m_scope.Token());
}

void BoardArena::Clean() {
    GameSetup::gameMode = GameMode::none;
}

// Only this way out resets the mode. The refusals and CancelProcess call CloseBoard directly and
// leave gameMode as it is.
void BoardArena::Close() {
    Clean();
    CloseBoard();
}

void BoardArena::CloseBoard() {
    if (Board_UIs* boards = Board_UIs::Instance())
        boards->CloseBoard(kName);
}

// Requests are stopped at the version reader, at the source and through this board's own token
// before the overlay is hidden and the board closes.
void BoardArena::CancelProcess() {
    GameVersion::CancelProcess();
    if (IArenaBoardSource* source = ArenaBoardSource())
        source->CancelAll();
    m_scope.Cancel();
    GameLayout::ShowProcess(false);
    CloseBoard();
}

void BoardArena::OpenInformation() {
    PopupManager::OpenPopup<BoardInformationArena>(BoardInformationArena::kName);
}

Routine BoardArena::IEActiveCancel() {
    // Game time, unlike the real-time waits of the countdown, so a stopped time scale also holds
    // this timer.
    co_await WaitForSeconds{kCancelAfterSeconds};
    ActiveCancel();
}

void BoardArena::ActiveCancel() {
    // The overlay keeps the callback and may outlive the board, hence a handle instead of a plain
    // pointer.
    Handle<BoardArena> self(this);
    GameLayout::CallButtonProcessing(LanguageManager::GetText("cancel"), [self] {
        if (BoardArena* board = self.Get())
            board->CancelProcess();
    });
}

void BoardArena::DeactiveCancel() {
    // The timer goes first; otherwise it could bring the button back after it was removed.
    StopCoroutine(m_cancelTimer);
    GameLayout::CancelButtonProcessing();
}

} // namespace lw

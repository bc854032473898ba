#pragma once
// The arena board ("BoardArena", from the menu's arena button and again
// after an arena battle): each opening walks the league's cycle and then
// shows the player's room.
//
// Opening (OnBegin), each step only when the one before went on:
//  1. The view is reset: rank 1 on the strip, no rows, "***" for the room,
//     the play control hidden.
//  2. Sign-in when the player is not signed in; a refusal closes the board.
//  3. The overlay's cancel button is scheduled 12 s (game time) ahead, one
//     timer per board; the version record is read: an older app asks for
//     the update ("notice_updateGame") and the board closes.
//  4. The server switch: off (or unreadable) closes the board with
//     "notice_maintenanceSystem".
//  5. One bounded refresh of the cloud's time. The mode becomes arena; the
//     player's expired room is settled and the result collected. A
//     collected result's reward (the old rank's, at its position) is granted
//     at once, in one store commit, the source is told, and the reward
//     panel opens.
//  6. A stage is drawn for a room this opening may create (5 to the number
//     of tournament maps; with fewer than 5 maps, any of them, logged once)
//     and the first entry is posted; a failure shows the disconnected state.
//  7. The room is read; without one, the disconnected state.
//  8. ArenaSetup::rankCurrent becomes the room's rank. The rows (BuildRows: best first, medals, the promotion separator
//     between positions 10 and 11 unless the room is of the top rank, the
//     demotion separator between 40 and 41 unless of the lowest), the strip
//     on the player's rank with its name, the room line "room: N (c/10 👤)"
//     with c red below 10, and the countdown: to the period's end with Play
//     shown, or, once the period is over, through the summary hour with Play
//     hidden. The cancel button is called off.
// Disconnected state: `noticeNoData`, "notice_arenaDisconnected", no
// countdown, Play hidden; the scheduled cancel button still comes.
// Nothing shared is decided without the cloud's time: without it the board
// shows the disconnected state.
//
// The countdown ends by running the opening again; automatic re-runs are at
// least kRerunSeconds apart (counted from the opening before), doubling up
// to kRerunMaxSeconds while the countdown finds its end already past.
//
// Play: with a player id, reads the ban list ("notice_banned" for a banned
// player, "notice_arenaDisconnected" when it cannot be read), pushes the
// player's profile (its answer does not matter) and opens
// "BoardSelectStageTournament" with the room's stage, the arena mode and
// the normal difficulty. Clean sets the mode to none; Close (the close
// control) cleans and closes. CancelProcess (the cancel button) stops every
// request and closes the board. OpenInformation shows the rules popup.
//
// Covering or closing the board (OnClose) drops every answer still to come.
// Frame loop only.

#include "data/DateTime.h"
#include "meta/ArenaBoardSource.h"
#include "meta/ArenaRankUI.h"
#include "meta/BoardRewardArena.h"
#include "online/CancelScope.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Routine.h"
#include "platform/Templates.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "shell/IBoard.h"

#include <optional>
#include <vector>

namespace lw {

class BoardArena final : public Component, public IBoard {
public:
    static constexpr const char* kName = "BoardArena";
    static constexpr float kCancelAfterSeconds = 12;
    static constexpr double kRerunSeconds = 30;
    static constexpr double kRerunMaxSeconds = 480;
    ObjectHandle playerItemSource;
    ObjectHandle barrierItemSource;
    ObjectHandle playerItemParent;
    ObjectHandle noticeNoData;
    Handle<ArenaRankSort> rankSort;
    Handle<Text> roomText;
    Handle<Text> noticeText;
    Handle<Text> durationText;
    Handle<Slider> progress;
    Handle<BoardRewardArena> boardReward;
    ObjectHandle buttonPlay;
    Handle<ArenaRankUI> rankUIBG;
    float rowHeight = 76;
    float spacing = 6;
    std::vector<ObjectHandle> poolsPlayerItem;
    std::vector<ObjectHandle> poolsBarrierItem;
    int stageSelected = 0;

    // One row of the list: a member at `position` (from 1) or a separator
    // (position 0); marker +1 promoted, -1 demoted, 0 neither.
    struct ListRow {
        int position = 0;
        int marker = 0;
        bool operator==(const ListRow&) const = default;
    };
    // The rows of `count` members, best first, in a room of rank `rank`.
    static std::vector<ListRow> BuildRows(int count, int rank);
    // The stage of a room this opening may create: 5 to `maps` when there
    // are at least 5 tournament maps, else 1 to `maps` (1 without any).
    static int DrawStage(int maps);
    // The room line for room `room` with `count` members.
    static std::string RoomLine(int room, int count);

    void OnBegin() override;
    void OnClose() override;
    void Play();
    void Clean();
    void Close();
    void CancelProcess();
    void OpenInformation();

    // How many openings ran (the player's and the automatic ones).
    int openings() const { return m_openings; }

    static void Reflect(Fields<BoardArena>& f) {
        f.Field("playerItemSource", &BoardArena::playerItemSource)
            .Field("barrierItemSource", &BoardArena::barrierItemSource)
            .Field("playerItemParent", &BoardArena::playerItemParent)
            .Field("noticeNoData", &BoardArena::noticeNoData)
            .Field("rankSort", &BoardArena::rankSort)
            .Field("roomText", &BoardArena::roomText)
            .Field("noticeText", &BoardArena::noticeText)
            .Field("durationText", &BoardArena::durationText)
            .Field("progress", &BoardArena::progress)
            .Field("boardReward", &BoardArena::boardReward)
            .Field("buttonPlay", &BoardArena::buttonPlay)
            .Field("rankUIBG", &BoardArena::rankUIBG)
            .Field("rowHeight", &BoardArena::rowHeight)
            .Field("spacing", &BoardArena::spacing);
    }

private:
    void Begin(bool automatic);
    void ResetView();
    void AfterSignIn();
    void CheckServer();
    void SettleAndCollect();
    void Collect();
    void GrantResult(const ArenaBoardResult& result);
    void PostFirstEntry();
    void ShowRoom(const ArenaBoardRoom& room);
    void BuildList(const std::vector<ArenaBoardEntry>& entries);
    void ShowDisconnected();
    void ShowPlay(bool shown);
    void CloseBoard();
    void ActiveCancel();
    void DeactiveCancel();
    // Runs `step` when the answer still belongs to this opening of a live board.
    template <class F> auto Guard(F step);

    Routine IEActiveCancel();
    Routine IECountdown(DateTime start, DateTime end);

    CancelScope m_scope;
    unsigned m_opening = 0;
    int m_openings = 0;
    bool m_playing = false;
    RoutineHandle m_cancelTimer;
    RoutineHandle m_countdown;
    double m_lastOpening = -1e9;
    double m_rerunWait = kRerunSeconds;
};

} // namespace lw

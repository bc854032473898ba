#pragma once
// The tabs of the tournament board: NormalTournament (tab 1) and
// LegendTournament (tab 2), one flow for both, with the kind's own records,
// prizes and way into the battle.
//
// Opening (OnBegin), each step only when the one before went on:
//  1. Reset: the tab's routines stop, every answer still to come is
//     dropped, the rows are hidden, the no-data notice hidden, the texts
//     emptied, the progress full and Play grey; the kind
//     becomes the tab's (GameTournamentSetup) and the mode tournament.
//  2. Sign-in when the player is not signed in: success opens the tab
//     again, a refusal closes the board.
//  3. The overlay's cancel button is scheduled kCancelAfterSeconds (game
//     time) ahead, called off once the period is shown; it stops every
//     request and closes the board (CancelProcess). The version record: an
//     older app asks for the update
//     ("notice_updateGame") and the board closes.
//  4. The server switch: off (or unreadable) closes the board with
//     "notice_maintenanceSystem".
//  5. The kind's bundle. Without a usable setup (none stored, a failed
//     read, one that does not parse or ends before it starts) the board
//     closes with "notice_canNotConnectToServer".
//  6. The rows best first (PlayerRankItem), `noticeNoData` exactly when
//     there is none; the legend tab shows its imposed heroes; the claim
//     button takes presses exactly when the tops hold the player's rank.
//  7. The cloud's time, under the busy overlay, waited for at most
//     kTimeWaitSeconds of real time; without it the overlay goes, the board
//     closes with "notice_canNotConnectToServer" and nothing is rotated.
//  8. The period at that time: "notice_tournament_startIn" with the time to
//     the start (waiting), "notice_tournament_goingOn" (running), or
//     "notice_tournament_ended", a space and the time left until its
//     rotation is due (ended). Play is grey ("_EffectAmount" 1) unless the
//     period runs and the tab has a way in. Not running: progress full, no
//     duration. Running: the countdown (IECountTime) from that time, one
//     step per real second, with the remaining share and time; when it
//     reaches the end the period is ended and Play grey.
//  9. Ended more than 30 minutes ago: the rotation is asked for (the
//     cloud's rules decide who rotates); when this tab rotated it opens again.
//
// Play: only while the period runs (by the countdown and the cloud's time)
// with a player id and a way in; the ban list is read ("notice_banned" for
// a banned player, "notice_canNotConnectToServer" when it cannot be read),
// the profile pushed (its answer does not matter), the difficulty set to
// normal and the stage to the period's; then the normal tab opens
// "BoardSelectStageTournament" and the legend tab sets the battle's heroes
// to the imposed ones and loads "GamePlay".
// ClaimReward: takes the player's top once. A rank: its prizes are granted
// in one store commit, gems and crystals fly to their counters, and
// "BoardNoticeRewardTournament" shows the rank and the prizes. Nothing to
// claim: "notice_rewardClaimed". A failed read or take:
// "notice_canNotConnectToServer", nothing granted.
// OpenBoardReward: "BoardRewardTournament" with the kind's prizes and the
// period's five best entries.
// Stop (the board was covered or closed) ends the routines and drops the
// answers to come.
// Frame loop only.

#include "data/DateTime.h"
#include "data/HeroID.h"
#include "data/TournamentType.h"
#include "meta/HeroRankDisplayItem.h"
#include "meta/ITab.h"
#include "online/CancelScope.h"
#include "online/TournamentAPI.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Routine.h"
#include "platform/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "shell/ImageMaterial.h"

#include <vector>

namespace lw {

class TournamentTab : public Component, public ITab {
public:
    static constexpr float kTimeWaitSeconds = 10;
    static constexpr float kCancelAfterSeconds = 12;

    ObjectHandle playerRankItemSource;
    ObjectHandle playerRankItemParent;
    std::vector<ObjectHandle> playerRankItemObjs;
    ObjectHandle noticeNoData;
    Handle<Slider> progress;
    Handle<Text> durationText;
    Handle<Text> noticeText;
    Handle<ImageMaterial> buttonPlayUI;
    Handle<Button> buttonClaim;
    float rowHeight = 76;
    float spacing = 6;

    // The latest entries, best first.
    std::vector<PlayerRankStruct> playerDatas;
    int stage = 0;
    bool started = false;
    bool ended = false;

    bool canPlay() const { return started && !ended; }
    virtual TournamentType type() const = 0;

    void OnBegin() override;
    void Stop();
    void Play();
    void ClaimReward();
    void OpenBoardReward();
    void CancelProcess();

    // How many openings reached the bundle (step 5).
    int downloads() const { return m_downloads; }

protected:
    template <class T> static void ReflectTab(Fields<T>& f) {
        f.Field("playerRankItemSource", &T::playerRankItemSource)
            .Field("playerRankItemParent", &T::playerRankItemParent)
            .Field("noticeNoData", &T::noticeNoData)
            .Field("progress", &T::progress)
            .Field("durationText", &T::durationText)
            .Field("noticeText", &T::noticeText)
            .Field("buttonPlayUI", &T::buttonPlayUI)
            .Field("buttonClaim", &T::buttonClaim)
            .Field("rowHeight", &T::rowHeight)
            .Field("spacing", &T::spacing);
    }
    virtual void ResetKind() {}
    virtual void GenerateKind(const TournamentSetup&) {}
    // Whether the tab can take the player into its battle (the legend tab needs a hero).
    virtual bool HasWayIn() const { return true; }
    // The last step of Play, with the battle entry set.
    virtual void Enter() = 0;

private:
    void AfterSignIn();
    void CheckServer();
    void OnGetData(TournamentData data);
    void GeneratePlayers();
    void SetupReward(const std::map<std::string, int>& tops);
    void OnGetTime(const DateTime& now);
    void ShowPlayState();
    void Granted(int rank);
    void CloseBoard();
    void DeactiveCancel();
    template <class F> auto Guard(F step);

    Routine IEActiveCancel();
    Routine IEGetTime();
    Routine IECountTime(DateTime start, DateTime end);

    CancelScope m_scope;
    unsigned m_opening = 0;
    int m_downloads = 0;
    TournamentData m_data;
    RoutineHandle m_countTime;
    RoutineHandle m_getTime;
    RoutineHandle m_cancelTimer;
    bool m_timeAnswered = false;
    bool m_playing = false;
    bool m_claiming = false;
};

class NormalTournament final : public TournamentTab {
public:
    TournamentType type() const override { return TournamentType::normal; }
    static void Reflect(Fields<NormalTournament>& f) { ReflectTab(f); }

protected:
    void Enter() override;
};

class LegendTournament final : public TournamentTab {
public:
    // One slot per imposed hero.
    std::vector<Handle<HeroRankDisplayItem>> heroesDisplay;
    // The period's imposed heroes that this build defines, in the setup's order.
    std::vector<HeroID> heroesUsed;

    TournamentType type() const override { return TournamentType::legend; }
    static void Reflect(Fields<LegendTournament>& f) {
        ReflectTab(f);
        f.Field("heroesDisplay", &LegendTournament::heroesDisplay);
    }

protected:
    void ResetKind() override;
    void GenerateKind(const TournamentSetup& setup) override;
    bool HasWayIn() const override { return !heroesUsed.empty(); }
    void Enter() override;
};

} // namespace lw

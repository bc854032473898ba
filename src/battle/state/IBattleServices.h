#pragma once
// What the battle flow asks of the subsystems that are built after it or
// beside it: the scene's boards and popups, music and sounds, analytics,
// rewarded videos, the quest counter of stage wins, and the upload of a
// tournament or arena result.
//
// By default the shell serves what it has: boards through the scene's
// Board_UIs (an unregistered board name shows the "comingSoon" notice),
// popups through GameNotice, scene changes through LoadingManager, music and
// sounds through AudioManager, analytics events through Analytics(). For
// the rest, until their subsystems install the real services, a stand-in
// records each call in the event log as a "service_call" event ({"service",
// "call", ...}): the end boards' Setup (which also fills the board when the
// scene's registry holds it), the interstitial, the quest counter; it has no
// rewarded video loaded, answers a confirm popup with its cancel action at
// once when the scene has no confirm popup (none can be waited for), and
// stores no upload: both upload calls answer false at once, so the battle
// shows the failure result rather than claiming a stored score. Tests
// install fakes.
//
// Callbacks may run inside the call or on a later frame, always on the
// frame loop; callers must accept both.

#include "data/HeroID.h"
#include "data/TournamentType.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lw {

class AudioSource;
class Gift;
class GameObject;

// A tournament entry (the online layer's PlayerRankStruct): the player, the
// heroes taken in with their skins, the wave reached, the wallet and the
// time played (seconds of game time).
struct TournamentRankData {
    std::string id;
    std::string playerName;
    int vipLevel = 0;
    int countryCode = 0;
    std::vector<std::pair<HeroID, int>> heroesRankUsed;
    int wave = 0;
    int gem = 0;
    int crystal = 0;
    double time = 0;
};

// An arena room entry (the online layer's Arena.RankData.Room.PlayerData):
// the tournament entry without gems and crystals.
struct ArenaRoomPlayerData {
    std::string id;
    std::string playerName;
    int vipLevel = 0;
    int countryCode = 0;
    std::vector<std::pair<HeroID, int>> heroesRankUsed;
    int wave = 0;
    double time = 0;
};

class IBattleServices {
public:
    virtual ~IBattleServices() = default;

    // Opens a board of the scene's registry and returns its object; null
    // when the registry has no board of that name (or there is none).
    virtual GameObject* OpenAndReturnBoard(std::string_view boardName);
    virtual void CloseBoard(std::string_view boardName);
    // Told the result the open victory board shows (the stars, the gifts
    // granted and the one-time gifts of the stage); the board itself reads
    // it from the battle controller.
    virtual void SetupBoardVictory(int stars, const std::vector<std::unique_ptr<Gift>>& gifts,
                                   const std::vector<std::unique_ptr<Gift>>& giftsOneTime);
    // Told the result the open tournament or arena result board shows.
    virtual void SetupBoardUpdateTournament(bool success, int wave, double durationSeconds);
    // A confirm popup with the given text; exactly one of the actions runs.
    virtual void PushConfirm(const std::string& text, std::function<void()> ok, std::function<void()> cancel);
    // A notice popup by localisation key.
    virtual void PushNotice(std::string_view key);
    // Reloads the battle scene (through the loading screen).
    virtual void ReloadScene();
    // Leaves the battle for the menu (through the loading screen).
    virtual void LoadMenu();

    // Plays a music track by name, fading out the one before; an empty name
    // fades the music out. Returns the track's length in seconds (0 when
    // unknown or stopped).
    virtual float PlayMusicStatic(std::string_view track);
    // Plays a sound by key (the one way the battle plays its sounds);
    // returns the source playing it, null when nothing plays (no such key,
    // the key's overlap window, no audio).
    virtual AudioSource* PlaySound(std::string_view soundKey);
    // Pauses and resumes every sound and the music.
    virtual void PauseAudio();
    virtual void UnPauseAudio();

    virtual void LogEventPlayGame(int stage);
    virtual void LogEventWinGame(int stage);
    virtual void LogEventDefeatGame(int stage, int wave);
    virtual void LogEventWatchVideo(std::string_view videoID);

    // The paced interstitial ad between battles (end boards, replay, quit).
    virtual void ShowInterstitial();

    virtual bool IsLoadedVideoRewarded();
    // Shows a rewarded video; onComplete runs once the reward is earned, and
    // never when no video could be shown.
    virtual void WatchRewardedVideo(std::function<void()> onComplete);

    // Uploads a tournament result of that kind; the callback gets whether it
    // was stored (or a better one was kept).
    virtual void UploadMineData(const TournamentRankData& data, TournamentType tournamentType,
                                std::function<void(bool)> callback);
    // Posts an arena result into the player's room.
    virtual void PostData(const ArenaRoomPlayerData& data, std::function<void(bool)> callback);
};

IBattleServices& BattleServices();
// Installs the services (not owned; null restores the stand-in).
void SetBattleServices(IBattleServices* services);

} // namespace lw

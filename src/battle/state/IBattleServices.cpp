/*
 * Connects the battle to boards, popups, scene loading, audio, ads and analytics through default
 * methods of the interface itself. Some forward to the shell or a platform facade, some only write
 * a service_call event, and those with a callback and nothing to forward to answer it at once.
 * Callers reach them through BattleServices(), which returns the installed implementation or else
 * a built-in one that runs these defaults.
 */
#include "battle/state/IBattleServices.h"

#include "data/Gift.h"
#include "data/IShellServices.h"
#include "platform/EventLog.h"
#include "platform/GameObject.h"
#include "platform/services/AdsFacade.h"
#include "platform/services/Analytics.h"
#include "shell/AudioManager.h"
#include "shell/Board_UIs.h"
#include "shell/GameNotice.h"
#include "shell/LanguageManager.h"
#include "shell/LoadingManager.h"
#include "shell/PopupManager.h"

namespace lw {
namespace {

using PlainJson = nlohmann::json;

// `fields` must be a JSON object, as a string subscript throws on an array. It is taken by value
// so that the two extra keys can be added and the whole moved into the event.
void Record(const char* service, const char* call, PlainJson fields = PlainJson::object()) {
    fields["service"] = service;
    fields["call"] = call;
    EventLog::Record("service_call", std::move(fields));
}

PlainJson GiftList(const std::vector<std::unique_ptr<Gift>>& gifts) {
    // Created as an array explicitly, so that no gifts are recorded as [] and not as null. Null
    // entries are left out.
    PlainJson list = PlainJson::array();
    for (const auto& g : gifts)
        if (g)
            list.push_back({{"gift", g->name}, {"count", g->count}});
    return list;
}

// Overrides nothing, so each method of IBattleServices needs a body: a pure virtual one would make
// this class abstract and StandIn would not compile.
class BattleServicesStandIn final : public IBattleServices {};

BattleServicesStandIn& StandIn() {
    static BattleServicesStandIn s;
    return s;
}

// Returns a reference to the pointer itself so that SetBattleServices can assign through it; null
// means that none is installed.
IBattleServices*& Installed() {
    static IBattleServices* services = nullptr;
    return services;
}

} // namespace

// Callers have to expect null: without a Board_UIs the request goes to the shell services, and no
// board object comes back.
GameObject* IBattleServices::OpenAndReturnBoard(std::string_view boardName) {
    if (Board_UIs* boards = Board_UIs::Instance())
        return boards->OpenAndReturnBoard(boardName);
    ShellServices().OpenAndReturnBoard(boardName);
    return nullptr;
}

void IBattleServices::CloseBoard(std::string_view boardName) {
    if (Board_UIs* boards = Board_UIs::Instance())
        boards->CloseBoard(std::string(boardName));
}

// Only records the result. The gifts are read through const references and stay owned by the
// caller.
void IBattleServices::SetupBoardVictory(int stars, const std::vector<std::unique_ptr<Gift>>& gifts,
                                        const std::vector<std::unique_ptr<Gift>>& giftsOneTime) {
    Record("BoardVictory", "Setup",
           {{"stars", stars}, {"gifts", GiftList(gifts)}, {"oneTime", GiftList(giftsOneTime)}});
}

void IBattleServices::SetupBoardUpdateTournament(bool success, int wave, double durationSeconds) {
    Record("BoardUpdateTournament", "Setup", {{"success", success}, {"wave", wave}, {"time", durationSeconds}});
}

void IBattleServices::ShowInterstitial() {
    Record("InterstitialAds", "Show");
    AdsFacade().ShowInterstitial();
}

void IBattleServices::PushConfirm(const std::string& text, std::function<void()> ok, std::function<void()> cancel) {
    // With the popup in place, both callbacks pass to GameNotice. Otherwise the question counts as
    // declined: `cancel` runs before this call returns and `ok` is dropped, so a caller waiting
    // for an answer still gets one.
    if (PopupManager::FindPopup("ConfirmPopup")) {
        GameNotice::PushConfirm(text, std::move(ok), std::move(cancel));
        return;
    }
    Record("GameNotice", "PushConfirm", {{"text", text}});
    if (cancel)
        cancel();
}

void IBattleServices::PushNotice(std::string_view key) {
    GameNotice::PushNoticeKey(key);
}

void IBattleServices::ReloadScene() {
    LoadingManager::Reload();
}

void IBattleServices::LoadMenu() {
    LoadingManager::LoadScene("GameMenu");
}

// Returns the clip's length, or 0 when the track is empty, no pack is found or the pack has no
// clip; a caller that times something by it must accept 0. A pack that is not found is passed on
// as null, the same call an empty track makes.
float IBattleServices::PlayMusicStatic(std::string_view track) {
    if (track.empty()) {
        AudioManager::PlayMusicStatic(static_cast<const AudioPackClip*>(nullptr));
        return 0;
    }
    const AudioPackClip* pack = AudioManager::FindPack(track);
    AudioManager::PlayMusicStatic(pack);
    return pack && pack->audioClip ? pack->audioClip->length() : 0.0f;
}

AudioSource* IBattleServices::PlaySound(std::string_view soundKey) {
    return AudioManager::PlaySoundStatic(soundKey);
}

void IBattleServices::PauseAudio() {
    AudioManager::Pause();
}

void IBattleServices::UnPauseAudio() {
    AudioManager::UnPause();
}

void IBattleServices::LogEventPlayGame(int stage) {
    Analytics().LogEvent("play_game", {{"stage", std::to_string(stage)}});
}

void IBattleServices::LogEventWinGame(int stage) {
    Analytics().LogEvent("win_game", {{"stage", std::to_string(stage)}});
}

void IBattleServices::LogEventDefeatGame(int stage, int wave) {
    // The stage goes into the event name, unlike in the two events above: losing stage 3 logs
    // lose_game_stage_3 with the wave as its parameter.
    Analytics().LogEvent("lose_game_stage_" + std::to_string(stage), {{"wave", std::to_string(wave)}});
}

void IBattleServices::LogEventWatchVideo(std::string_view videoID) {
    Analytics().LogEvent("watch_video_reward", {{"videoID", std::string(videoID)}});
}

bool IBattleServices::IsLoadedVideoRewarded() {
    return AdsFacade().IsLoadedVideoRewarded();
}

void IBattleServices::WatchRewardedVideo(std::function<void()> onComplete) {
    Record("WatchAds", "WatchRewardedVideo");
    // The services in place when the facade answers tell the player, not necessarily these.
    AdsFacade().WatchRewardedVideo(std::move(onComplete), [] { BattleServices().PushNotice("notice_noVideo"); });
}

// Records the data and reports false. The callback runs inside this call, so the caller's state
// must be ready for the answer before it asks.
void IBattleServices::UploadMineData(const TournamentRankData& data, TournamentType tournamentType,
                                     std::function<void(bool)> callback) {
    Record("TournamentAPI", "UploadMineData",
           {{"wave", data.wave}, {"time", data.time}, {"tournamentType", int(tournamentType)}, {"id", data.id}});
    if (callback)
        callback(false);
}

// Answers like UploadMineData: false, before returning.
void IBattleServices::PostData(const ArenaRoomPlayerData& data, std::function<void(bool)> callback) {
    Record("ArenaAPI", "PostData", {{"wave", data.wave}, {"time", data.time}, {"id", data.id}});
    if (callback)
        callback(false);
}

// Resolved on each call, so a reference kept across SetBattleServices may point to the previous
// implementation.
IBattleServices& BattleServices() {
    IBattleServices* s = Installed();
    return s ? *s : StandIn();
}

// Stores the bare pointer without taking ownership: the object has to outlive its use here, and
// its owner should install null, which brings the defaults back, before destroying it.
void SetBattleServices(IBattleServices* services) {
    Installed() = services;
}

} // namespace lw

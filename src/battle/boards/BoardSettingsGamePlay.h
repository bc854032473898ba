#pragma once
// The battle's pause board ("BoardSettings", a BoardSettingsBase): resume, replay and quit with
// their confirmations, the sound and music sliders, and a small gold top-up
// for rewarded videos.
//
// Contract
// - Start: the title "stage" (localised, {0} = the stage), the reward texts
//   "+500 <gold>" and "+1500 <gold>".
// - OnBegin: the sliders show the stored volumes (their catchers store the
//   player's changes).
// - Setup(): the video counter "{watch_video} {n}/2"; the video button is
//   interactable while fewer than 2 videos were claimed in this battle, the
//   gold pack's while it has not been granted.
// - WatchVideo: with fewer than 2 claims, a rewarded video through the
//   battle's services; its reward adds 500 gold, counts the claim, runs
//   Setup, flies the gold pop and logs "get_gold_in_game". A reward that
//   arrives after the second claim pays nothing. No video: nothing changes.
// - GoldPack: once per battle, a rewarded video whose reward adds 1500 gold,
//   marks the pack granted, runs Setup and flies the gold pop.
// - PlayAgain / Quit: a confirmation ("notice_MissCollectEquipment" when
//   equipment was picked up in this battle, else "notice_PlayAgain" /
//   "notice_QuitGamePlay"); on OK the interstitial, then the battle again /
//   the menu. Declining leaves the battle paused under the board.
// - MoreGame, MoreGame2: store pages, opened without a shell.
// Frame loop only.

#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "shell/BoardSettingsBase.h"

namespace lw {

class BoardSettingsGamePlay final : public BoardSettingsBase {
public:
    static constexpr int goldBonusAds = 500;
    static constexpr int maxWatchVideo = 2;
    static constexpr int goldPack = 1500;

    Handle<Text> titleText;
    Handle<Text> goldBonusAdsText;
    Handle<Text> goldPackText;
    Handle<Text> watchAdsText;
    Handle<Button> buttonWatchAds;
    Handle<Button> buttonGoldPack;
    int countWatchVideo = 0;
    bool goldPackGranted = false;

    void Setup();
    // The board's resume button: the controller resumes the battle, which
    // closes this board.
    void Resume();
    void WatchVideo();
    void GoldPack();
    void PlayAgain();
    void Quit();
    // MoreGame (the base's): this game's store page.
    void MoreGame2();

    void OnBegin() override;
    void Start() override;

    static void Reflect(Fields<BoardSettingsGamePlay>& f) {
        BoardSettingsBase::ReflectBase(f);
        f.Field("titleText", &BoardSettingsGamePlay::titleText)
            .Field("goldBonusAdsText", &BoardSettingsGamePlay::goldBonusAdsText)
            .Field("goldPackText", &BoardSettingsGamePlay::goldPackText)
            .Field("watchAdsText", &BoardSettingsGamePlay::watchAdsText)
            .Field("buttonWatchAds", &BoardSettingsGamePlay::buttonWatchAds)
            .Field("buttonGoldPack", &BoardSettingsGamePlay::buttonGoldPack);
    }

private:
    void ClaimVideo();
    void ClaimGoldPack();
    void Confirm(const char* keyWithout, bool replay);
};

} // namespace lw

/*
 * Runs the pause board: fills its texts, pays gold for rewarded videos and asks before the battle
 * is left. WatchVideo and GoldPack just request a video; the gold is paid by ClaimVideo and
 * ClaimGoldPack, called from the reward callback. Each claim updates its counter or flag before
 * calling Setup, so the buttons are redrawn from the new state. PlayAgain and Quit share Confirm
 * and differ in the text key and in where the callback leads.
 */
#include "battle/boards/BoardSettingsGamePlay.h"

#include "battle/flow/GamePlay_Controller.h"
#include "battle/state/GamePlay_Data.h"
#include "battle/state/GamePlay_EquipmentCollection.h"
#include "battle/state/IBattleServices.h"
#include "data/GameSetup.h"
#include "data/TextIcon.h"
#include "platform/GameObject.h"
#include "platform/render/Links.h"
#include "shell/EffectManager.h"
#include "shell/LanguageManager.h"
#include "shell/Link.h"

#include <string>

namespace lw {

void BoardSettingsGamePlay::Start() {
    if (Text* t = titleText.Get())
        t->text = LanguageManager::GetTextFormat("stage", {std::to_string(GameSetup::stageSelect)});
    // The reward amounts are constants, so they are written once here, while Setup rewrites the
    // changing video counter.
    if (Text* t = goldBonusAdsText.Get())
        t->text = "+" + std::to_string(goldBonusAds) + " " + TextIcon::gold;
    if (Text* t = goldPackText.Get())
        t->text = "+" + std::to_string(goldPack) + " " + TextIcon::gold;
}

void BoardSettingsGamePlay::OnBegin() {
    BoardSettingsBase::OnBegin();
    Setup();
}

void BoardSettingsGamePlay::Setup() {
    if (Text* t = watchAdsText.Get())
        t->text = LanguageManager::GetText("watch_video") + " " + std::to_string(countWatchVideo) + "/" +
                  std::to_string(maxWatchVideo);
    // After one claim the counter reads 1/2 and the button still works; after the second it reads
    // 2/2 and the button locks.
    if (Button* b = buttonWatchAds.Get())
        b->interactable = countWatchVideo < maxWatchVideo;
    if (Button* b = buttonGoldPack.Get())
        b->interactable = !goldPackGranted;
}

void BoardSettingsGamePlay::Resume() {
    if (GamePlay_Controller* c = GamePlay_Controller::Instance())
        c->ResumeGame();
}

void BoardSettingsGamePlay::WatchVideo() {
    if (countWatchVideo >= maxWatchVideo)
        return;
    // The reward can arrive after the board is destroyed; the handle then gives null and the
    // callback does nothing.
    Handle<BoardSettingsGamePlay> self(this);
    BattleServices().WatchRewardedVideo([self] {
        if (BoardSettingsGamePlay* b = self.Get())
            b->ClaimVideo();
    });
}

void BoardSettingsGamePlay::ClaimVideo() {
    // The count rises on a claim, not on a request, so two videos may be under way at once. With
    // one claim made, the first reward brings the count to 2 and the other stops here.
    if (countWatchVideo >= maxWatchVideo)
        return;
    GamePlay_Data::ChangeMoney(goldBonusAds);
    ++countWatchVideo;
    Setup();
    if (Button* b = buttonWatchAds.Get())
        EffectManager::GoldPop(b->gameObject());
    BattleServices().LogEventWatchVideo("get_gold_in_game");
}

// What pays for the pack is not settled; a rewarded video stands in.
void BoardSettingsGamePlay::GoldPack() {
    if (goldPackGranted)
        return;
    Handle<BoardSettingsGamePlay> self(this);
    BattleServices().WatchRewardedVideo([self] {
        if (BoardSettingsGamePlay* b = self.Get())
            b->ClaimGoldPack();
    });
}

void BoardSettingsGamePlay::ClaimGoldPack() {
    // The flag is set by the first reward, so a second request made before it would otherwise pay
    // the pack twice.
    if (goldPackGranted)
        return;
    GamePlay_Data::ChangeMoney(goldPack);
    goldPackGranted = true;
    Setup();
    if (Button* b = buttonGoldPack.Get())
        EffectManager::GoldPop(b->gameObject());
}

// keyWithout is the text key used when no equipment was collected; otherwise the equipment notice
// replaces it, for replay and quit alike.
void BoardSettingsGamePlay::Confirm(const char* keyWithout, bool replay) {
    const bool collected = !GamePlay_EquipmentCollection::GetData().empty();
    const std::string text = LanguageManager::GetText(collected ? "notice_MissCollectEquipment" : keyWithout);
    // The callback captures just the replay flag, by value, so it does not depend on this board
    // still existing.
    BattleServices().PushConfirm(text,
                                 [replay] {
                                     BattleServices().ShowInterstitial();
                                     if (replay)
                                         BattleServices().ReloadScene();
                                     else
                                         BattleServices().LoadMenu();
                                 },
                                 {});
}

void BoardSettingsGamePlay::PlayAgain() {
    Confirm("notice_PlayAgain", true);
}

void BoardSettingsGamePlay::Quit() {
    Confirm("notice_QuitGamePlay", false);
}

void BoardSettingsGamePlay::MoreGame2() {
    OpenUrl(Link::urlMarrowgate5());
}

} // namespace lw

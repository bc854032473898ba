/*
 * Decides whether an ad may be shown and hands it to MediationAds. A rewarded video is wrapped in
 * a pause of game time and audio under the busy overlay, which starts before the show and ends
 * once when the ad reports its end. Interstitial and app-open ads are started without that pause.
 * Outcomes go to the event log.
 */
#include "online/WatchAds.h"

#include "data/DateTime.h"
#include "data/GameDatas.h"
#include "online/MediationAds.h"
#include "online/Reachability.h"
#include "platform/EventLog.h"
#include "shell/AudioManager.h"
#include "shell/GameLayout.h"
#include "shell/GameNotice.h"
#include "shell/LanguageManager.h"
#include "shell/TimeGame.h"

#include <memory>

namespace lw {
namespace {

// The flag behind InAdsPause, changed only by the begin and end functions below.
bool& Paused() {
    static bool paused = false;
    return paused;
}

void BeginAdsPause() {
    Paused() = true;
    GameLayout::ShowProcess(true);
    TimeGame::SetTimeScaleAds(0);
    AudioManager::Pause();
    EventLog::Record("ads_pause", {{"on", true}});
}

// Undoes each step of BeginAdsPause; a step added to one needs its counterpart in the other, or
// the game stays frozen or silent after an ad.
void EndAdsPause() {
    Paused() = false;
    GameLayout::ShowProcess(false);
    TimeGame::SetTimeScaleAds(1);
    AudioManager::UnPause();
    EventLog::Record("ads_pause", {{"on", false}});
}

} // namespace

bool WatchAds::InAdsPause() {
    return Paused();
}

bool WatchAds::IsLoadedVideoRewardedMediation() {
    MediationAds* m = MediationAds::Instance();
    // A missing manager counts as not ready, so callers need no null check of their own.
    return m && m->IsReadyRewardedVideo();
}

bool WatchAds::IsLoadedVideoInterstitialMediation() {
    MediationAds* m = MediationAds::Instance();
    return m && m->IsReadyInterstitialVideo();
}

bool WatchAds::IsLoadedVideoRewarded() {
    return IsLoadedVideoRewardedMediation();
}

bool WatchAds::IsLoadedVideoInterstitial() {
    return IsLoadedVideoInterstitialMediation();
}

void WatchAds::WatchRewardedVideo(std::function<void()> onComplete, std::function<void()> onNotLoaded) {
    // Players with either entitlement get the reward at once, without watching anything.
    if (GameDatas::removeAdsForever() || GameDatas::HasPremium()) {
        EventLog::Record("watch_ads", {{"kind", "rewarded"}, {"outcome", "entitled"}});
        if (onComplete)
            onComplete();
        return;
    }
    if (!IsLoadedVideoRewardedMediation()) {
        EventLog::Record("watch_ads", {{"kind", "rewarded"}, {"outcome", "notLoaded"}});
        if (onNotLoaded)
            onNotLoaded();
        return;
    }
    ShowVideoRewardedMediation(std::move(onComplete));
}

// Offline or with no ad ready it returns without calling onComplete, so the reward is not given
// and the game is not paused.
void WatchAds::ShowVideoRewardedMediation(std::function<void()> onComplete) {
    if (!Reachability::IsReachable()) {
        EventLog::Record("watch_ads", {{"kind", "rewarded"}, {"outcome", "offline"}});
        GameNotice::PushNoticeKey("notice_noInternet");
        return;
    }
    MediationAds* m = MediationAds::Instance();
    if (!m || !m->IsReadyRewardedVideo())
        return;
    EventLog::Record("watch_ads", {{"kind", "rewarded"}, {"outcome", "shown"}});
    // Paused before the show, so that an ending reported from within the call still has a pause to
    // undo.
    BeginAdsPause();
    // One ending per show: the close, or a display failure before it.
    auto ended = std::make_shared<bool>(false);
    m->ShowRewardedVideo(
        [onComplete = std::move(onComplete)](bool rewarded) {
            // Closing the ad early gives no reward; resuming the game is left to the second
            // callback, which does not depend on it.
            if (rewarded && onComplete)
                onComplete();
        },
        [ended] {
            // A second report of the end is ignored, so it cannot lift a pause begun by a later
            // ad.
            if (*ended)
                return;
            *ended = true;
            EndAdsPause();
        });
}

void WatchAds::WatchInterstitialVideo() {
    if (GameDatas::removeAdsForever() || !IsLoadedVideoInterstitialMediation())
        return;
    ShowVideoInterstitialMediation();
}

void WatchAds::ShowVideoInterstitialMediation() {
    if (!Reachability::IsReachable())
        return;
    MediationAds* m = MediationAds::Instance();
    if (!m || !m->IsReadyInterstitialVideo())
        return;
    GameDatas::SetTimeWatchInterstitial(DateTime::UtcNow());
    // Counted before the show, so the event carries the new number: after 4 earlier ads it records
    // 5.
    GameDatas::SetCountWatchInterstitial(GameDatas::countWatchInterstitial() + 1);
    EventLog::Record("watch_ads", {{"kind", "interstitial"}, {"count", GameDatas::countWatchInterstitial()}});
    m->ShowInterstitialVideo();
}

// True means the ad was handed to the manager, not that it was watched to its end.
bool WatchAds::WatchAppOpen() {
    MediationAds* m = MediationAds::Instance();
    if (!m || !m->IsReadyAppOpenVideo())
        return false;
    EventLog::Record("watch_ads", {{"kind", "appOpen"}});
    m->ShowAppOpenVideo();
    return true;
}

} // namespace lw

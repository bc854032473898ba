#pragma once
// The persistent owner of the game's connection to the ad network: keeps one
// ad of each kind loaded (rewarded video, interstitial, app-open), retries
// failed loads on a budget, turns the rewarded video's notices into its
// caller's two callbacks, and reports every paid impression to attribution
// and analytics (GameAnalytics::TrackAdRevenue). The game reaches it only
// through WatchAds.
//
// Contract
// - One instance per run, on "MediationAds-System", made by CreateInstance
//   (a run-on-load hook); a later copy destroys itself when it wakes. The
//   network and unit ids are the ones installed with SetNetwork before it
//   starts; without a network every kind stays unready.
// - Every show gets its own show id, and the network tags each notice with
//   it: a late notice of an earlier show never reaches a later show's
//   callbacks.
// - A rewarded show ends in exactly one onClose, run by whichever comes
//   first of the close notice or a display failure (a network may never
//   report the close after a failure); a later close of that show is
//   ignored. onComplete runs at most once per show: true when the reward
//   was received, false on a display failure. Both run at the end of the
//   frame in which the network reported, on the frame loop.
// - A rewarded show the network never ends is ended by the game: after
//   kRewardedShowTimeout seconds of real time it completes without a reward
//   and closes (logged); so does every show still open when this manager
//   is destroyed. A caller's onClose therefore always runs once.
// - A failed load spends one unit of its kind's budget (3 to start with)
//   and loads again 10 s of scaled game time later; nothing is scheduled
//   once the budget is spent. The interstitial and app-open budgets return
//   to 3 on each successful load; the rewarded budget is never restored.
//   Interstitial and app-open ads load again after a display failure or a
//   close; a rewarded video loads again after its close.
// - EventID::AdsChanged (no value) is posted when a rewarded video has
//   loaded, when a reward was received and when a rewarded video failed to
//   show.
// - Frame loop only.

#include "platform/Component.h"
#include "platform/Routine.h"
#include "platform/ads/AdNetwork.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace lw {

class MediationAds final : public Component {
public:
    static constexpr const char* kObjectName = "MediationAds-System";
    static constexpr float kReloadDelaySeconds = 10;
    static constexpr int kReloadBudget = 3;
    static constexpr float kRewardedShowTimeout = 120;

    int countReloadReward = kReloadBudget;
    int countReloadInterstitial = kReloadBudget;
    int countReloadAppOpen = kReloadBudget;

    static MediationAds* Instance();
    static void CreateInstance();

    // The network and the build's identifiers used by the instance made
    // next (null: none).
    static void SetNetwork(std::shared_ptr<IAdNetwork> network, AdUnitIds ids);
    static IAdNetwork* Network();

    // Drops the network (uninstall): every kind is unready from now on and
    // no notice arrives any more.
    void ReleaseNetwork();

    bool IsReadyRewardedVideo() const;
    bool IsReadyInterstitialVideo() const;
    bool IsReadyAppOpenVideo() const;

    // Returns the show's id.
    uint64_t ShowRewardedVideo(std::function<void(bool)> onComplete, std::function<void()> onClose);
    uint64_t ShowInterstitialVideo();
    uint64_t ShowAppOpenVideo();

    // Reports a paid impression as the network's revenue notice does.
    static void TrackAdRevenue(const AdInfo& adInfo);

    void LoadRewardedAd();
    void LoadInterstitialAd();
    void LoadAppOpenAd();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    struct RewardedShow {
        uint64_t id = 0;
        std::function<void(bool)> onComplete;
        std::function<void()> onClose;
        bool completed = false;
        bool closed = false;
    };

    void OnInitialized();
    void Listen();
    RewardedShow* FindShow(uint64_t showId);
    void CompleteShow(uint64_t showId, bool rewarded);
    void CloseShow(uint64_t showId);
    void OnLoadFailed(AdKind kind);
    void AtEndOfFrame(std::function<void()> action);
    Routine IEAtEndOfFrame(std::function<void()> action);
    Routine IEShowTimeout(uint64_t showId);

    std::shared_ptr<IAdNetwork> m_network;
    AdUnitIds m_ids;
    uint64_t m_nextShowId = 1;
    std::vector<RewardedShow> m_shows;
};

} // namespace lw

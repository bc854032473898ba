/*
 * Connects one ad network to the game: start-up asks the network to initialise, then installs a
 * listener and requests an ad of each kind. The listener's notices drive everything after that,
 * either reloading a kind or settling a rewarded show. Rewarded shows are records in m_shows,
 * found by id and settled through CompleteShow and CloseShow, whose flags let several sources
 * report the same ending. Rewarded notices other than a load are put off to the end of the frame,
 * and callbacks that may outlive the manager reach it through a Handle that they test first.
 */
#include "online/MediationAds.h"

#include "data/EventDispatcher.h"
#include "online/GameAnalytics.h"
#include "platform/Engine.h"
#include "platform/EventLog.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/SceneInstance.h"

namespace lw {
namespace {

struct MediationAdsInstalled {
    std::shared_ptr<IAdNetwork> network;
    AdUnitIds ids;
};

// Held outside the component because the network is chosen before an instance exists.
MediationAdsInstalled& TheMediationAdsInstall() {
    static MediationAdsInstalled r;
    return r;
}

// A closed show is kept a while for a reward that a network reports after
// the close; beyond this many the oldest are forgotten.
constexpr size_t kKeptShows = 8;

} // namespace

MediationAds* MediationAds::Instance() {
    return SceneInstance<MediationAds>::Get();
}

void MediationAds::CreateInstance() {
    SceneInstance<MediationAds>::Create(kObjectName);
}

// Awake copies these values, so a call made after it leaves the running instance on its old
// network.
void MediationAds::SetNetwork(std::shared_ptr<IAdNetwork> network, AdUnitIds ids) {
    TheMediationAdsInstall().network = std::move(network);
    TheMediationAdsInstall().ids = std::move(ids);
}

// Borrowed pointer: null without an instance, without an installed network or after
// ReleaseNetwork.
IAdNetwork* MediationAds::Network() {
    MediationAds* m = Instance();
    return m ? m->m_network.get() : nullptr;
}

void MediationAds::Awake() {
    // A second copy fails the claim and takes no network, so it can't disturb the listener of the
    // first.
    if (!SceneInstance<MediationAds>::Claim(this))
        return;
    m_network = TheMediationAdsInstall().network;
    m_ids = TheMediationAdsInstall().ids;
}

void MediationAds::OnDestroy() {
    // Only the instance that holds the claim goes on; a rejected copy must not end shows or clear
    // the listener.
    if (!SceneInstance<MediationAds>::Clear(this))
        return;
    // Detached first, so that no notice comes in while the open shows are being ended.
    if (m_network)
        m_network->SetListener({});
    // Nothing will end these shows any more; their callers must not stay paused.
    std::vector<uint64_t> open;
    // The ids are gathered before any callback runs, because a callback may start a show and
    // change m_shows during the loop.
    for (const RewardedShow& s : m_shows)
        if (!s.closed)
            open.push_back(s.id);
    for (uint64_t id : open) {
        // Has no effect on a show that already completed: a reward already given stands, and only
        // the close is still delivered.
        CompleteShow(id, false);
        CloseShow(id);
    }
}

void MediationAds::Start() {
    if (!m_network) {
        LW_LOG_WARN("ads: no ad network is installed; no ad will be shown");
        return;
    }
    LW_LOG_INFO("ads: initialising the mediation service");
    Handle<MediationAds> self(this);
    // Initialisation may finish after this object is gone; the handle then gives null and nothing
    // is loaded.
    m_network->Initialize(m_ids, [self] {
        if (MediationAds* m = self.Get())
            m->OnInitialized();
    });
}

void MediationAds::OnInitialized() {
    // The listener must be in place before the first load, or a result reported at once would be
    // lost.
    Listen();
    LoadRewardedAd();
    LoadInterstitialAd();
    LoadAppOpenAd();
}

// Builds the whole set of notices and installs it in one call. Interstitial and app-open notices
// are handled on the spot and ignore the show id, since those kinds keep no record; rewarded ones
// use it to find theirs.
void MediationAds::Listen() {
    Handle<MediationAds> self(this);
    AdNetworkListener l;
    l.loaded = [self](AdKind kind) {
        MediationAds* m = self.Get();
        if (!m)
            return;
        switch (kind) {
        case AdKind::rewarded:
            LW_LOG_INFO("loaded");
            EventDispatcher::PostEvent(EventID::AdsChanged);
            break;
        case AdKind::interstitial:
            LW_LOG_INFO("interstitial loaded!");
            m->countReloadInterstitial = kReloadBudget;
            break;
        case AdKind::appOpen:
            LW_LOG_INFO("appOpen loaded!");
            m->countReloadAppOpen = kReloadBudget;
            break;
        }
    };
    l.loadFailed = [self](AdKind kind, const std::string& error) {
        MediationAds* m = self.Get();
        if (!m)
            return;
        if (kind == AdKind::rewarded) {
            LW_LOG_INFO("fail load (" + error + ")");
            // Even the retry is put off to the end of the frame, so the budget is spent there and
            // not inside the network's notice.
            m->AtEndOfFrame([self] {
                if (MediationAds* ads = self.Get())
                    ads->OnLoadFailed(AdKind::rewarded);
            });
            return;
        }
        LW_LOG_INFO(kind == AdKind::interstitial ? "interstitial load failed!" : "appOpen load failed!");
        m->OnLoadFailed(kind);
    };
    l.displayFailed = [self](AdKind kind, uint64_t showId) {
        MediationAds* m = self.Get();
        if (!m)
            return;
        if (kind == AdKind::rewarded) {
            LW_LOG_INFO("fail show");
            m->AtEndOfFrame([self, showId] {
                MediationAds* ads = self.Get();
                if (!ads)
                    return;
                // The result goes out before the close, so the caller knows the outcome by the
                // time it resumes. If the show had already completed, this false is ignored.
                ads->CompleteShow(showId, false);
                EventDispatcher::PostEvent(EventID::AdsChanged);
                ads->CloseShow(showId);
            });
            return;
        }
        if (kind == AdKind::interstitial) {
            LW_LOG_INFO("interstitial display failed!");
            m->LoadInterstitialAd();
        } else {
            LW_LOG_INFO("appOpen display failed!");
            m->LoadAppOpenAd();
        }
    };
    l.hidden = [self](AdKind kind, uint64_t showId) {
        MediationAds* m = self.Get();
        if (!m)
            return;
        if (kind == AdKind::rewarded) {
            LW_LOG_INFO("hidden");
            m->AtEndOfFrame([self, showId] {
                MediationAds* ads = self.Get();
                if (!ads)
                    return;
                // Closes without completing: the reward notice may still be on its way, and
                // CompleteShow accepts it after the close. A video closed without a reward
                // therefore runs onClose alone, and onComplete is not called with false.
                ads->CloseShow(showId);
                ads->LoadRewardedAd();
            });
            return;
        }
        if (kind == AdKind::interstitial) {
            LW_LOG_INFO("interstitial hidden!");
            m->LoadInterstitialAd();
        } else {
            LW_LOG_INFO("appOpen hidden!");
            m->LoadAppOpenAd();
        }
    };
    l.rewarded = [self](AdKind kind, uint64_t showId) {
        MediationAds* m = self.Get();
        if (!m || kind != AdKind::rewarded)
            return;
        LW_LOG_INFO("received rewarded");
        m->AtEndOfFrame([self, showId] {
            MediationAds* ads = self.Get();
            if (!ads)
                return;
            // Marks the show completed, so a later failure or time-out can't turn the reward into
            // a false.
            ads->CompleteShow(showId, true);
            EventDispatcher::PostEvent(EventID::AdsChanged);
        });
    };
    // Needs no handle, as TrackAdRevenue is static and touches no instance state.
    l.revenuePaid = [](AdKind, uint64_t, const AdInfo& info) { TrackAdRevenue(info); };
    m_network->SetListener(std::move(l));
}

// The listener is cleared before the pointer is dropped because the install record may still hold
// the network and keep it alive. Rewarded shows still open aren't ended here; their time-out or
// OnDestroy does that.
void MediationAds::ReleaseNetwork() {
    if (m_network)
        m_network->SetListener({});
    m_network.reset();
}

bool MediationAds::IsReadyRewardedVideo() const {
    return m_network && m_network->IsInitialized() && m_network->IsReady(AdKind::rewarded);
}

bool MediationAds::IsReadyInterstitialVideo() const {
    return m_network && m_network->IsInitialized() && m_network->IsReady(AdKind::interstitial);
}

bool MediationAds::IsReadyAppOpenVideo() const {
    return m_network && m_network->IsInitialized() && m_network->IsReady(AdKind::appOpen);
}

uint64_t MediationAds::ShowRewardedVideo(std::function<void(bool)> onComplete, std::function<void()> onClose) {
    // The three kinds share one counter, so an id is never used twice within an instance: a
    // rewarded show may get 1 and the next interstitial 2.
    uint64_t id = m_nextShowId++;
    if (m_shows.size() >= kKeptShows)
        m_shows.erase(m_shows.begin());
    // Recorded before the network is asked, so that its notices find the show. The two flags start
    // as not completed and not closed.
    m_shows.push_back({id, std::move(onComplete), std::move(onClose), false, false});
    EventLog::Record("ads_show", {{"kind", "rewarded"}, {"show", id}});
    if (m_network) {
        m_network->Show(AdKind::rewarded, id);
        StartCoroutine(IEShowTimeout(id));
    } else
        AtEndOfFrame([this, id] {
            // With no network the caller still gets both callbacks, false and then the close, but
            // only at the end of the frame, after it has received the id.
            CompleteShow(id, false);
            CloseShow(id);
        });
    return id;
}

// No record or time-out is made: the caller gets only an id, even without a network, and the
// listener's part is to load the next ad.
uint64_t MediationAds::ShowInterstitialVideo() {
    uint64_t id = m_nextShowId++;
    EventLog::Record("ads_show", {{"kind", "interstitial"}, {"show", id}});
    if (m_network)
        m_network->Show(AdKind::interstitial, id);
    return id;
}

uint64_t MediationAds::ShowAppOpenVideo() {
    uint64_t id = m_nextShowId++;
    EventLog::Record("ads_show", {{"kind", "appOpen"}, {"show", id}});
    if (m_network)
        m_network->Show(AdKind::appOpen, id);
    return id;
}

void MediationAds::TrackAdRevenue(const AdInfo& adInfo) {
    GameAnalytics::TrackAdRevenue(adInfo);
}

void MediationAds::LoadRewardedAd() {
    if (m_network)
        m_network->Load(AdKind::rewarded);
}

void MediationAds::LoadInterstitialAd() {
    LW_LOG_INFO("start load interstitial ");
    if (m_network)
        m_network->Load(AdKind::interstitial);
}

void MediationAds::LoadAppOpenAd() {
    LW_LOG_INFO("start load appOpen ");
    if (m_network)
        m_network->Load(AdKind::appOpen);
}

// The pointer lasts only until m_shows next changes, so look the show up again after any wait or
// callback. Null means the id is not on record, as with a forgotten show or one of another kind.
MediationAds::RewardedShow* MediationAds::FindShow(uint64_t showId) {
    for (RewardedShow& s : m_shows)
        if (s.id == showId)
            return &s;
    return nullptr;
}

Routine MediationAds::IEShowTimeout(uint64_t showId) {
    // Real time, so a game paused with its time scale at zero still gets out. The 120 seconds run
    // from the request, not from the moment the video appears.
    co_await WaitForSecondsRealtime{kRewardedShowTimeout};
    // Looked up only after the wait, since the vector may have moved its elements meanwhile.
    RewardedShow* show = FindShow(showId);
    if (!show || show->closed)
        co_return;
    LW_LOG_WARN("ads: the rewarded video " + std::to_string(showId) + " never ended; ending it without a reward");
    EventLog::Record("ads_rewarded_timeout", {{"show", showId}});
    CompleteShow(showId, false);
    CloseShow(showId);
}

// Settles the result once: the first call wins and later ones return early. It tests `completed`
// but not `closed`, which is what lets a reward count after the close.
void MediationAds::CompleteShow(uint64_t showId, bool rewarded) {
    RewardedShow* show = FindShow(showId);
    if (!show || show->completed)
        return;
    // The flag is set and the callback moved out before it runs. The callback may start another
    // show, which can reallocate m_shows and leave `show` dangling, so `show` isn't touched
    // afterwards.
    show->completed = true;
    EventLog::Record("ads_rewarded_complete", {{"show", showId}, {"rewarded", rewarded}});
    std::function<void(bool)> onComplete = std::move(show->onComplete);
    show->onComplete = nullptr;
    if (onComplete)
        onComplete(rewarded);
}

void MediationAds::CloseShow(uint64_t showId) {
    RewardedShow* show = FindShow(showId);
    if (!show || show->closed)
        return;
    // Same order as in CompleteShow: flag first, callback moved to a local, and no use of `show`
    // once it has run.
    show->closed = true;
    EventLog::Record("ads_rewarded_close", {{"show", showId}});
    std::function<void()> onClose = std::move(show->onClose);
    show->onClose = nullptr;
    if (onClose)
        onClose();
}

void MediationAds::OnLoadFailed(AdKind kind) {
    // A reference, so that the decrement below reaches the member. From 3, three failures in a row
    // leave 2, 1 and 0 and each plans a retry; the fourth plans none.
    int& budget = kind == AdKind::rewarded       ? countReloadReward
                  : kind == AdKind::interstitial ? countReloadInterstitial
                                                 : countReloadAppOpen;
    if (budget <= 0) {
        EventLog::Record("ads_reload", {{"kind", AdKindName(kind)}, {"scheduled", false}});
        return;
    }
    --budget;
    EventLog::Record("ads_reload", {{"kind", AdKindName(kind)}, {"scheduled", true}, {"left", budget}});
    Handle<MediationAds> self(this);
    Invoke(
        [self, kind] {
            MediationAds* m = self.Get();
            if (!m)
                return;
            if (kind == AdKind::rewarded)
                m->LoadRewardedAd();
            else if (kind == AdKind::interstitial)
                m->LoadInterstitialAd();
            else
                m->LoadAppOpenAd();
        },
        kReloadDelaySeconds);
}

void MediationAds::AtEndOfFrame(std::function<void()> action) {
    StartCoroutine(IEAtEndOfFrame(std::move(action)));
}

// The action is taken by value so that it lives in the coroutine's frame; a reference would dangle
// once AtEndOfFrame had returned.
Routine MediationAds::IEAtEndOfFrame(std::function<void()> action) {
    co_await WaitEndOfFrame{};
    action();
}

} // namespace lw

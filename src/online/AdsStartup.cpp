/*
 * Builds the remote configuration, analytics, attribution, notification and ad services from the
 * settings, registers them with the platform, and takes them down again. One event journal is
 * shared by analytics, attribution and the pump that sends it, and one ad network is handed to
 * MediationAds. Platform code reaches the game's ads through two small adapters. Objects that live
 * in a scene are made by hooks that run on scene load, so the install only prepares what those
 * hooks will use.
 */
#include "online/OnlineInstall.h"

#include "data/GameSettings.h"
#include "online/AdsServicesSettings.h"
#include "online/GameAnalytics.h"
#include "online/GameOnlineServices.h"
#include "online/InterstitialAds.h"
#include "online/MediationAds.h"
#include "online/NotificationBehavior.h"
#include "online/WatchAds.h"
#include "platform/Assets.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/SceneInstance.h"
#include "platform/SceneManager.h"
#include "platform/ads/ScriptedAdNetwork.h"
#include "platform/ads/StandInAdNetwork.h"
#include "platform/render/Renderer.h"
#include "platform/services/AdsFacade.h"
#include "platform/services/AppOpenAds.h"
#include "platform/services/DesktopNotifications.h"
#include "platform/services/DocumentRemoteConfig.h"
#include "platform/services/EventJournal.h"
#include "platform/services/JournalAnalytics.h"
#include "platform/services/JournalAttribution.h"
#include "platform/services/Notifications.h"
#include "platform/services/RemoteConfig.h"
#include "shell/StartConfig.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace lw {
namespace {

// The start screen's app-open step asks through the platform's seam; the
// ad's end is not waited for (the start button shows at once), so `done`
// answers at once.
class MediationAppOpenAds final : public IAppOpenAds {
public:
    // Without a MediationAds object the answer is simply not ready.
    bool IsReady() const override {
        MediationAds* m = MediationAds::Instance();
        return m && m->IsReadyAppOpenVideo();
    }
    void Show(std::function<void(AdEnd)> done) override {
        bool shown = WatchAds::WatchAppOpen();
        // Closed reports here that the ad was started, not that the player has closed it.
        if (done)
            done(shown ? AdEnd::Closed : AdEnd::NotShown);
    }
};

// Forwards the platform's ad requests to the game's own ad classes, so that the platform needs no
// knowledge of them.
class WatchAdsFacade final : public IAdsFacade {
public:
    bool IsLoadedVideoRewarded() override { return WatchAds::IsLoadedVideoRewarded(); }
    void WatchRewardedVideo(std::function<void()> onComplete, std::function<void()> onNotLoaded) override {
        WatchAds::WatchRewardedVideo(std::move(onComplete), std::move(onNotLoaded));
    }
    void ShowInterstitial() override { InterstitialAds::Show(); }
};

// Sends the analytics journal's batches while the game runs.
class ServicesPump final : public Component {
public:
    static constexpr const char* kObjectName = "Services-System";
    static ServicesPump* Instance() { return SceneInstance<ServicesPump>::Get(); }
    void Awake() override { SceneInstance<ServicesPump>::Claim(this); }
    void OnDestroy() override { SceneInstance<ServicesPump>::Clear(this); }
    void Update() override {
        // Uninstalling empties this pointer while the component may still be updated, and the pump
        // then idles.
        if (journal)
            journal->Pump();
    }
    std::shared_ptr<EventJournal> journal;
};

struct AdsInstall {
    // Shared ownership: the journal lives until the last of its users lets go of it.
    std::shared_ptr<EventJournal> journal;
    std::shared_ptr<IAdNetwork> network;
    // Lets UninstallAdsServices do nothing when there was no install, or on a second call.
    bool installed = false;
};

AdsInstall& R() {
    // A static inside the function is built on first use, so the start-up order of source files
    // does not matter.
    static AdsInstall r;
    return r;
}

std::string InData(const char* relative) {
    return (std::filesystem::path(Assets::DataDir()) / relative).string();
}

std::shared_ptr<IAdNetwork> MakeNetwork(const AdsServicesSettings& s) {
    bool windowed = Renderer::mode() == RenderMode::Windowed;
    bool standIn = s.adNetwork == AdNetworkChoice::standIn || (s.adNetwork == AdNetworkChoice::automatic && windowed);
    if (standIn)
        return std::make_shared<StandInAdNetwork>(s.standInSeconds);
    auto scripted = std::make_shared<ScriptedAdNetwork>();
    std::string script;
    // An object is the script itself and a text is the path of one. Any other type, such as the
    // null of an absent setting, leaves the network without a script.
    if (s.adScript.is_object()) {
        script = s.adScript.dump();
    } else if (s.adScript.is_string()) {
        std::ifstream in(s.adScript.get<std::string>(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        script = text.str();
        if (!in)
            LW_LOG_ERROR("ads: the ad script " + s.adScript.get<std::string>() + " cannot be read");
    }
    if (!script.empty())
        if (std::optional<std::string> fault = scripted->LoadScript(script))
            LW_LOG_ERROR("ads: the ad script is refused: " + *fault);
    return scripted;
}

void CreatePump() {
    // Runs on scene loads, so it must not make a second pump. With no journal, as after an
    // uninstall, it makes none.
    if (ServicesPump::Instance() || !R().journal)
        return;
    auto* pump = CreateObject(ServicesPump::kObjectName)->AddComponent<ServicesPump>();
    pump->journal = R().journal;
}

// The build's tokens come from the uncommitted settings file; the bundled
// asset's (empty) tokens are filled from it.
void FillTokens(const AdsServicesSettings& s) {
    // The changes go into a copy, which is published in one step and only if something was filled
    // in.
    GameSettings settings = GameSettings::instance();
    bool changed = false;
    // A token that the asset already has wins over the one in the settings file.
    if (settings.tokenFirstOpen.empty() && !s.tokenFirstOpen.empty()) {
        settings.tokenFirstOpen = s.tokenFirstOpen;
        changed = true;
    }
    if (settings.tokenStageRaised.empty() && !s.tokenStageRaised.empty()) {
        settings.tokenStageRaised = s.tokenStageRaised;
        changed = true;
    }
    if (changed)
        GameSettings::SetInstance(settings);
}

} // namespace

void InstallAdsServices() {
    AdsServicesSettings s = AdsServicesSettings::Load();
    AdsInstall& r = R();
    r.installed = true;

    SetRemoteConfig(
        std::make_unique<DocumentRemoteConfig>(s.remoteConfigSource, InData("RemoteConfig/activated.json")));

    // Made before analytics and attribution, which each take a share of it, so that both write to
    // the same journal.
    r.journal = std::make_shared<EventJournal>(InData("Analytics/events.jsonl"), s.analyticsCollector);
    SetAnalytics(std::make_unique<JournalAnalytics>(r.journal));
    SetAttribution(std::make_unique<JournalAttribution>(r.journal));
    SetNotifications(std::make_unique<DesktopNotifications>(InData("Notifications/schedule.json"), s.notifier));

    r.network = MakeNetwork(s);
    MediationAds::SetNetwork(r.network, s.ads);
    SetAppOpenAds(std::make_unique<MediationAppOpenAds>());
    SetAdsFacade(std::make_unique<WatchAdsFacade>());

    FillTokens(s);
    GameOnlineServices::instance().attributionLogEvent = &GameAnalytics::AttributionLogEvent;
    // The value is read at each call and not once at install, so a later change to it shows.
    GameOnlineServices::instance().reducePriceUnlockHero = [] { return ConfigValues::percentageReducePriceUnlockHero; };

    // The hooks come last, when the network and the journal they use are in place.
    SceneManager::AddRunOnLoad(&MediationAds::CreateInstance);
    SceneManager::AddRunOnLoad(&NotificationBehavior::CreateInstance);
    SceneManager::AddRunOnLoad(&CreatePump);
}

void UninstallAdsServices() {
    AdsInstall& r = R();
    if (!r.installed)
        return;
    r.installed = false;
    // The network goes while the engine is still there (a stand-in ad on
    // screen is an object of it).
    if (MediationAds* m = MediationAds::Instance())
        m->ReleaseNetwork();
    // The network is destroyed when its last share goes, so the registered one is cleared along
    // with this file's own.
    MediationAds::SetNetwork(nullptr, {});
    r.network.reset();
    // The pump object may outlive this call, so its share of the journal is taken away separately.
    if (ServicesPump* pump = ServicesPump::Instance())
        pump->journal.reset();
    r.journal.reset();
    GameOnlineServices::instance().attributionLogEvent = nullptr;
    GameOnlineServices::instance().reducePriceUnlockHero = nullptr;
    // The services go in the reverse order of their installation.
    SetAdsFacade(nullptr);
    SetAppOpenAds(nullptr);
    SetNotifications(nullptr);
    SetAttribution(nullptr);
    SetAnalytics(nullptr);
    SetRemoteConfig(nullptr);
}

} // namespace lw

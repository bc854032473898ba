/*
 * Turns the services settings document into a checked AdsServicesSettings. Load picks the source,
 * the file named by the environment variable first and the bundled asset otherwise, and hands the
 * parsed JSON to FromJson, which fills the struct section by section. A missing section leaves its
 * fields at the struct's defaults, and a rejected value is logged without stopping the rest from
 * being read.
 */
#include "online/AdsServicesSettings.h"
#include "platform/JsonReader.h"

#include "platform/Assets.h"
#include "platform/Log.h"
#include "platform/services/JournalAttribution.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace lw {
namespace {

using PlainJson = nlohmann::json;

// An absent key and a value of the wrong type both give an empty text, but just the second is
// logged, since a setting may be left out. The object test is needed because a section can hold
// anything, such as "ads": 3.
std::string TextField(const PlainJson& object, const char* key) {
    if (!object.is_object() || !object.contains(key))
        return "";
    if (!object[key].is_string()) {
        LW_LOG_ERROR(std::string("services settings: '") + key + "' is not a text");
        return "";
    }
    return object[key].get<std::string>();
}

// The caller works out `ok` on the same text. An empty value passes silently as unset; a filled
// one that failed its test is dropped, and the log names the field but not the value.
std::string Checked(std::string value, bool ok, const char* what) {
    if (value.empty() || ok)
        return value;
    LW_LOG_ERROR(std::string("services settings: ") + what + " is malformed; it is left unset");
    return "";
}

// The host must be followed by the end of the text, a port or a path. A prefix test alone would
// also accept a longer host name that merely begins with "localhost".
bool IsLoopback(std::string_view address) {
    for (std::string_view host : {"http://127.0.0.1", "http://localhost", "http://[::1]"})
        if (address.starts_with(host) &&
            (address.size() == host.size() || address[host.size()] == ':' || address[host.size()] == '/'))
            return true;
    return false;
}

} // namespace

bool AdsServicesSettings::IsSdkKey(std::string_view key) {
    if (key.size() != 86)
        return false;
    // Plain character ranges do not depend on the locale, as isalnum would, and stay defined for
    // bytes above 127.
    for (char c : key)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-'))
            return false;
    return true;
}

bool AdsServicesSettings::IsUnitId(std::string_view id) {
    if (id.size() != 16)
        return false;
    // Upper-case digits are refused, so an otherwise fitting id with an 'A' in it counts as
    // malformed.
    for (char c : id)
        if (!((c >= 'a' && c <= 'f') || (c >= '0' && c <= '9')))
            return false;
    return true;
}

bool AdsServicesSettings::IsServiceAddress(std::string_view address) {
    return address.starts_with("https://") || IsLoopback(address);
}

AdsServicesSettings AdsServicesSettings::FromJson(const PlainJson& json) {
    AdsServicesSettings s;
    if (!json.is_object())
        return s;
    PlainJson remote = json.value("remoteConfig", PlainJson::object());
    s.remoteConfigSource = TextField(remote, "source");
    // Just plain HTTP is tested here, not IsServiceAddress, because this setting may also be a
    // file path, which has to pass.
    if (s.remoteConfigSource.starts_with("http://") && !IsLoopback(s.remoteConfigSource)) {
        LW_LOG_ERROR("services settings: the remote configuration must be fetched over HTTPS; it is left unset");
        s.remoteConfigSource.clear();
    }

    PlainJson ads = json.value("ads", PlainJson::object());
    s.ads.sdkKey = Checked(TextField(ads, "sdkKey"), IsSdkKey(TextField(ads, "sdkKey")), "the ads SDK key");
    s.ads.rewardID = Checked(TextField(ads, "rewardID"), IsUnitId(TextField(ads, "rewardID")), "rewardID");
    s.ads.interstitialID =
        Checked(TextField(ads, "interstitialID"), IsUnitId(TextField(ads, "interstitialID")), "interstitialID");
    s.ads.appOpenID = Checked(TextField(ads, "appOpenID"), IsUnitId(TextField(ads, "appOpenID")), "appOpenID");
    // An unknown word is logged and leaves the choice at automatic, the same as an absent one.
    std::string network = TextField(ads, "network");
    if (network == "scripted")
        s.adNetwork = AdNetworkChoice::scripted;
    else if (network == "standIn")
        s.adNetwork = AdNetworkChoice::standIn;
    else if (!network.empty() && network != "automatic")
        LW_LOG_ERROR("services settings: unknown ad network '" + network + "'");
    // Kept as raw JSON; whether it is the script itself or a path is decided where the network is
    // made.
    if (ads.is_object() && ads.contains("script"))
        s.adScript = ads["script"];
    // The default stays when the value does not read as a number. A negative one becomes 0: -3
    // gives 0.
    if (float seconds = 0;
        ads.is_object() && ads.contains("standInSeconds") && json_value::Float(ads["standInSeconds"], seconds))
        s.standInSeconds = std::max(0.f, seconds);

    PlainJson purchases = json.value("purchases", PlainJson::object());
    std::string store = TextField(purchases, "store");
    if (store == "scripted")
        s.purchaseStore = PurchaseStoreChoice::scripted;
    else if (store == "standIn")
        s.purchaseStore = PurchaseStoreChoice::standIn;
    else if (store == "none")
        s.purchaseStore = PurchaseStoreChoice::none;
    else if (!store.empty() && store != "automatic")
        LW_LOG_ERROR("services settings: unknown purchase store '" + store + "'");
    if (purchases.is_object() && purchases.contains("script"))
        s.purchaseScript = purchases["script"];

    PlainJson analytics = json.value("analytics", PlainJson::object());
    s.analyticsCollector = TextField(analytics, "collector");
    // Empty is tested first because it means no collector, which IsServiceAddress would refuse.
    if (!s.analyticsCollector.empty() && !IsServiceAddress(s.analyticsCollector)) {
        LW_LOG_ERROR("services settings: the analytics collector must be an HTTPS address; it is left unset");
        s.analyticsCollector.clear();
    }

    PlainJson attribution = json.value("attribution", PlainJson::object());
    s.tokenFirstOpen = Checked(TextField(attribution, "tokenFirstOpen"),
                               JournalAttribution::IsToken(TextField(attribution, "tokenFirstOpen")), "tokenFirstOpen");
    s.tokenStageRaised =
        Checked(TextField(attribution, "tokenStageRaised"),
                JournalAttribution::IsToken(TextField(attribution, "tokenStageRaised")), "tokenStageRaised");

    PlainJson notifications = json.value("notifications", PlainJson::object());
    // The key's presence matters: when it is absent the optional stays unset, and when it is there
    // the optional is set, even to an empty text.
    if (notifications.is_object() && notifications.contains("notifier"))
        s.notifier = TextField(notifications, "notifier");

    PlainJson profiles = json.value("profiles", PlainJson::object());
    s.flagHost = TextField(profiles, "flagHost");
    // Stricter than the collector's rule: a loopback HTTP address is not accepted here.
    if (!s.flagHost.empty() && !s.flagHost.starts_with("https://")) {
        LW_LOG_ERROR("services settings: the flag host must be an HTTPS address; no flags are fetched");
        s.flagHost.clear();
    }
    return s;
}

AdsServicesSettings AdsServicesSettings::Load() {
    // An unset variable and an empty one both fall through to the bundled asset.
    if (const char* path = std::getenv("LANEWARDEN_SERVICES"); path && *path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        // A file that cannot be opened gives null, which is not an object, so it shares the error
        // below and FromJson then returns the defaults.
        PlainJson json = in ? ParseOutsideJson<PlainJson>(text.str()) : PlainJson();
        if (!json.is_object())
            LW_LOG_ERROR(std::string("services settings: ") + path + " is missing or not a JSON object");
        return FromJson(json);
    }
    if (!Assets::Exists(kAsset)) {
        LW_LOG_INFO("services settings: no settings/Services.json; the local services run with their defaults");
        return {};
    }
    std::optional<PlainJson> json = Assets::LoadJson(kAsset);
    if (!json || !json->is_object()) {
        LW_LOG_ERROR("services settings: settings/Services.json is not a JSON object");
        return {};
    }
    return FromJson(*json);
}

} // namespace lw

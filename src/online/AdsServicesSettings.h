#pragma once
// The build settings of the remote configuration, the ads, analytics,
// attribution and reminders, read from "settings/Services.json" among the
// assets (or the file LANEWARDEN_SERVICES names). The file holds the
// build's keys, unit ids and tokens, so it is not committed:
// "settings/Services.template.json" shows its shape. A missing file gives
// the defaults: no remote source, the local ad network, no collector, no
// tokens.
//
// Checked where read (a bad value is logged and left empty): the SDK key is
// 86 characters of letters, digits, '_' and '-'; a unit id is 16 lower-case
// hexadecimal digits; a token is 6 lower-case letters or digits; addresses
// are "https://" (or "http://" for a loopback server).

#include "platform/ads/AdNetwork.h"

#include <nlohmann/json.hpp>

#include <string>

namespace lw {

enum class AdNetworkChoice { automatic = 0, scripted = 1, standIn = 2 };
// automatic: in a developer build the stand-in store screen in a window and
// the script headless; in any other build no store (every purchase answers
// unavailable).
enum class PurchaseStoreChoice { automatic = 0, scripted = 1, standIn = 2, none = 3 };

struct AdsServicesSettings {
    static constexpr const char* kAsset = "settings/Services.json";

    // An address, or a file path of a configuration document; empty: none.
    std::string remoteConfigSource;
    AdUnitIds ads;
    // automatic: the stand-in ad in a window, the script headless.
    AdNetworkChoice adNetwork = AdNetworkChoice::automatic;
    // The scripted network's script: a file path, or the script itself.
    nlohmann::json adScript;
    float standInSeconds = 5;
    // "purchases": {"store": "automatic" | "scripted" | "standIn" | "none",
    // "script": a list of answers, or a file path of one}.
    PurchaseStoreChoice purchaseStore = PurchaseStoreChoice::automatic;
    nlohmann::json purchaseScript;
    std::string analyticsCollector;
    std::string tokenFirstOpen;
    std::string tokenStageRaised;
    // None: look for "notify-send"; empty text: log only.
    std::optional<std::string> notifier;
    // Where country flags of avatars come from ("https://...", followed by
    // "png/225/country-squared/<code>.png"); empty: no flags are fetched.
    std::string flagHost;

    static AdsServicesSettings FromJson(const nlohmann::json& json);
    static AdsServicesSettings Load();

    static bool IsSdkKey(std::string_view key);
    static bool IsUnitId(std::string_view id);
    static bool IsServiceAddress(std::string_view address);
};

} // namespace lw

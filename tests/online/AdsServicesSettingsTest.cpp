/*
 * Feeds small JSON objects through AdsServicesSettings::FromJson and applies a predicate to each
 * resulting settings object. A refused value does not stop the parse: a string member stays empty
 * and a choice stays at automatic. Each case builds its own settings, so the cases share nothing
 * but one constant and their order does not matter.
 */
#include "online/AdsServicesSettings.h"

#include <gtest/gtest.h>

namespace lw {
namespace {

using PlainJson = nlohmann::json;

// The accepted key case needs exactly this length; its counterpart "abc" must leave the key empty.
// Being at namespace scope, the string can be read by the lambdas without a capture.
const std::string kKey(86, 'K');

TEST(AdsServicesSettingsTest, WellFormedValuesAreTakenAndMalformedOnesLeftUnset) {
    // The std::function member gives the generic lambdas one concrete type, so they can sit in the
    // same list.
    struct Case {
        const char* what;
        PlainJson json;
        std::function<bool(const AdsServicesSettings&)> holds;
    };
    // Nested braces make JSON objects: a list whose elements are all pairs starting with a string
    // becomes an object, so {{"ads", {{"network", "other"}}}} is {"ads":{"network":"other"}}.
    // Several refused values differ from an accepted one in a single respect. In the unit id case
    // both stand in one object, which shows that the upper-case id is dropped without harming the
    // lower-case one beside it.
    for (const Case& c : {
             Case{"an HTTPS source",
                  {{"remoteConfig", {{"source", "https://cfg.example/r.json"}}}},
                  [](const auto& s) { return s.remoteConfigSource == "https://cfg.example/r.json"; }},
             Case{"a loopback source over HTTP",
                  {{"remoteConfig", {{"source", "http://127.0.0.1:8787/config"}}}},
                  [](const auto& s) { return s.remoteConfigSource == "http://127.0.0.1:8787/config"; }},
             Case{"plain HTTP elsewhere",
                  {{"remoteConfig", {{"source", "http://cfg.example/r.json"}}}},
                  [](const auto& s) { return s.remoteConfigSource.empty(); }},
             Case{"a host that only starts like the loopback",
                  {{"remoteConfig", {{"source", "http://localhost.evil/x"}}}},
                  [](const auto& s) { return s.remoteConfigSource.empty(); }},
             Case{"a file source",
                  {{"remoteConfig", {{"source", "/srv/remote.json"}}}},
                  [](const auto& s) { return s.remoteConfigSource == "/srv/remote.json"; }},
             Case{"an SDK key of 86 characters",
                  {{"ads", {{"sdkKey", kKey}}}},
                  [](const auto& s) { return s.ads.sdkKey == kKey; }},
             Case{
                 "a short SDK key", {{"ads", {{"sdkKey", "abc"}}}}, [](const auto& s) { return s.ads.sdkKey.empty(); }},
             Case{"unit ids of 16 hexadecimal digits",
                  {{"ads", {{"rewardID", "0123456789abcdef"}, {"interstitialID", "0123456789ABCDEF"}}}},
                  [](const auto& s) { return s.ads.rewardID == "0123456789abcdef" && s.ads.interstitialID.empty(); }},
             Case{"the scripted network",
                  {{"ads", {{"network", "scripted"}}}},
                  [](const auto& s) { return s.adNetwork == AdNetworkChoice::scripted; }},
             Case{"an unknown network",
                  {{"ads", {{"network", "other"}}}},
                  [](const auto& s) { return s.adNetwork == AdNetworkChoice::automatic; }},
             Case{"the scripted purchase store with its script",
                  {{"purchases", {{"store", "scripted"}, {"script", {"cancelled"}}}}},
                  [](const auto& s) {
                      // A braced list holding one string is not a pair, so it becomes the array
                      // ["cancelled"].
                      return s.purchaseStore == PurchaseStoreChoice::scripted && s.purchaseScript.is_array();
                  }},
             Case{"no purchase store",
                  {{"purchases", {{"store", "none"}}}},
                  [](const auto& s) { return s.purchaseStore == PurchaseStoreChoice::none; }},
             Case{"an unknown purchase store",
                  {{"purchases", {{"store", "shop"}}}},
                  [](const auto& s) { return s.purchaseStore == PurchaseStoreChoice::automatic; }},
             Case{"an HTTPS collector",
                  {{"analytics", {{"collector", "https://c.example/e"}}}},
                  [](const auto& s) { return s.analyticsCollector == "https://c.example/e"; }},
             Case{"a collector of another scheme",
                  {{"analytics", {{"collector", "ftp://c.example/e"}}}},
                  [](const auto& s) { return s.analyticsCollector.empty(); }},
             Case{"tokens",
                  {{"attribution", {{"tokenFirstOpen", "ab12cd"}, {"tokenStageRaised", "AB12CD"}}}},
                  [](const auto& s) { return s.tokenFirstOpen == "ab12cd" && s.tokenStageRaised.empty(); }},
             Case{"a value of the wrong type",
                  {{"ads", {{"rewardID", 12}}}},
                  [](const auto& s) { return s.ads.rewardID.empty(); }},
             Case{"no notifier given", PlainJson::object(), [](const auto& s) { return !s.notifier.has_value(); }},
             Case{"log-only notifications",
                  {{"notifications", {{"notifier", ""}}}},
                  [](const auto& s) { return s.notifier == std::string(); }},
         }) {
        // EXPECT rather than ASSERT lets the remaining cases run after a failure, and the streamed
        // text tells which one failed.
        EXPECT_TRUE(c.holds(AdsServicesSettings::FromJson(c.json))) << c.what;
    }
}

} // namespace
} // namespace lw

/*
 * Turns game happenings into events for the installed analytics client, and passes attribution
 * tokens and ad revenue to the attribution client. Each method builds its event and sends it at
 * once; nothing is kept or returned.
 */
#include "online/GameAnalytics.h"

#include "platform/services/Analytics.h"
#include "platform/services/Attribution.h"

#include <string>

namespace lw {

void GameAnalytics::LogEventWatchVideo(std::string_view videoID) {
    Analytics().LogEvent("watch_video_reward", {{"videoID", std::string(videoID)}});
}

void GameAnalytics::LogEventPlayGame(int stage) {
    Analytics().LogEvent("play_game", {{"stage", std::to_string(stage)}});
}

void GameAnalytics::LogEventWinGame(int stage) {
    Analytics().LogEvent("win_game", {{"stage", std::to_string(stage)}});
}

// The stage goes into the event name and the wave into the parameter: stage 3, wave 7 sends
// "lose_game_stage_3" with wave "7".
void GameAnalytics::LogEventDefeatGame(int stage, int wave) {
    Analytics().LogEvent("lose_game_stage_" + std::to_string(stage), {{"wave", std::to_string(wave)}});
}

void GameAnalytics::LogEventClickButton(std::string_view buttonName) {
    Analytics().LogEvent("click_on_button", {{"button", std::string(buttonName)}});
}

void GameAnalytics::AttributionLogEvent(std::string_view tokenID) {
    Attribution().LogEvent(tokenID);
}

// One impression is reported to both clients from the same AdInfo. The currency is fixed text in
// both, so adInfo.revenue has to be in US dollars already; no conversion happens here.
void GameAnalytics::TrackAdRevenue(const AdInfo& adInfo) {
    AttributionAdRevenue revenue;
    revenue.source = kAttributionSource;
    revenue.revenue = adInfo.revenue;
    revenue.currency = "USD";
    revenue.network = adInfo.networkName;
    revenue.unit = adInfo.adUnitIdentifier;
    revenue.placement = adInfo.placement;
    Attribution().TrackAdRevenue(revenue);
    Analytics().LogEvent("ad_impression", {{"ad_platform", std::string(kAdPlatform)},
                                           {"ad_source", adInfo.networkName},
                                           {"ad_unit_name", adInfo.adUnitIdentifier},
                                           {"ad_format", adInfo.adFormat},
                                           {"value", adInfo.revenue},
                                           {"currency", std::string("USD")}});
}

} // namespace lw

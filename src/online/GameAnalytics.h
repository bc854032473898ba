#pragma once
// The game's named analytics events and its attribution events, sent
// through the installed analytics and attribution clients (Analytics(),
// Attribution()). Fire-and-forget; frame loop only.
//
// Events: "watch_video_reward" {"videoID"}, "play_game" {"stage"},
// "win_game" {"stage"}, "lose_game_stage_<stage>" {"wave"},
// "click_on_button" {"button"}, and per paid ad impression "ad_impression"
// {"ad_platform", "ad_source", "ad_unit_name", "ad_format", "value" (a
// floating-point number), "currency"}; numbers are decimal text unless said.

#include "platform/ads/AdNetwork.h"

#include <string_view>

namespace lw {

class GameAnalytics {
public:
    static constexpr const char* kAdPlatform = "LocalMediation";
    static constexpr const char* kAttributionSource = "local_mediation";

    static void LogEventWatchVideo(std::string_view videoID);
    static void LogEventPlayGame(int stage);
    static void LogEventWinGame(int stage);
    static void LogEventDefeatGame(int stage, int wave);
    static void LogEventClickButton(std::string_view buttonName);
    // One attribution event by its token.
    static void AttributionLogEvent(std::string_view tokenID);
    // A paid ad impression: to the attribution service and as "ad_impression".
    static void TrackAdRevenue(const AdInfo& adInfo);
};

} // namespace lw

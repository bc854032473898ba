#pragma once
// The game's event log: one JSON object per event, stamped with the frame
// number and the scaled time ({"frame":12,"t":0.2,"type":"scene_loaded",...}).
// `--events` prints it on stdout line by line; tests capture it in memory.
//
// Recording builds JSON, so callers on per-frame paths check Enabled() first.

#include <nlohmann/json.hpp>

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace lw {

class EventLog {
public:
    static bool Enabled();
    // Adds the event; `fields` must be a JSON object (or null for none).
    static void Record(std::string_view type, nlohmann::json fields = nullptr);

    static void SetStdout(bool on);
    static void SetCapture(bool on);
    static const std::vector<nlohmann::json>& Captured();
    static void ClearCaptured();
    // Events of one type, in order.
    static std::vector<nlohmann::json> OfType(std::string_view type);

    // The frame stamp source, set by the engine.
    static void SetClock(std::function<void(uint64_t& frame, double& t)> clock);
};

} // namespace lw

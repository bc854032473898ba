/*
 * Builds a JSON object for each event and passes it to up to two sinks, a stdout line and an
 * in-memory list. The functions share one process-wide state that holds both switches, the list
 * and the clock. With both switches off, recording returns before it asks the clock.
 */
#include "platform/EventLog.h"

#include <iostream>

namespace lw {
namespace {
struct State {
    bool toStdout = false;
    bool capture = false;
    std::vector<nlohmann::json> captured;
    std::function<void(uint64_t&, double&)> clock;
};
// Built on first use, so code that runs during static initialization can already record or set the
// clock.
State& S() {
    static State s;
    return s;
}
} // namespace

bool EventLog::Enabled() {
    return S().toStdout || S().capture;
}

void EventLog::Record(std::string_view type, nlohmann::json fields) {
    State& s = S();
    if (!s.toStdout && !s.capture)
        return;
    // Both stamps stay 0 until a clock is set.
    uint64_t frame = 0;
    double t = 0;
    if (s.clock)
        s.clock(frame, t);
    // Ordered, so that every line starts with frame, t and type.
    nlohmann::ordered_json e = nlohmann::ordered_json::object();
    e["frame"] = frame;
    // Rounded to the millisecond so that logs compare line by line.
    e["t"] = double(int64_t(t * 1000.0 + (t >= 0 ? 0.5 : -0.5))) / 1000.0;
    e["type"] = std::string(type);
    // A field named like a stamp replaces that stamp's value but keeps its place in the order.
    if (fields.is_object())
        for (auto& [k, v] : fields.items())
            e[k] = v;
    if (s.toStdout) {
        // Invalid UTF-8 becomes the replacement character here; the default handler would throw.
        std::string line = e.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        std::fwrite(line.data(), 1, line.size(), stdout);
        std::fputc('\n', stdout);
    }
    // The conversion to plain json sorts the keys, so captured events lose the stamp-first order.
    if (s.capture)
        s.captured.push_back(nlohmann::json(e));
}

void EventLog::SetStdout(bool on) {
    S().toStdout = on;
}
void EventLog::SetCapture(bool on) {
    S().capture = on;
}
const std::vector<nlohmann::json>& EventLog::Captured() {
    return S().captured;
}
void EventLog::ClearCaptured() {
    S().captured.clear();
}

std::vector<nlohmann::json> EventLog::OfType(std::string_view type) {
    std::vector<nlohmann::json> out;
    for (auto& e : S().captured)
        if (e.value("type", "") == type)
            out.push_back(e);
    return out;
}

void EventLog::SetClock(std::function<void(uint64_t&, double&)> clock) {
    S().clock = std::move(clock);
}

} // namespace lw

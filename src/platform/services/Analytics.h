#pragma once
// The analytics service: named events with ordered parameters.
//
// Contract
// - Analytics() is usable before any set-up: until the online layer
//   installs the hosted client, a stand-in records each event in the event
//   log ("service_call") and keeps the last kStandInQueue of them; installing
//   a client hands it the kept events in order.
// - Fire-and-forget: nothing comes back.
// - Frame loop only.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace lw {

using AnalyticsParameter = std::pair<std::string, std::variant<int64_t, double, std::string>>;

class IAnalytics {
public:
    virtual ~IAnalytics() = default;
    virtual void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters = {}) = 0;
};

class StandInAnalytics final : public IAnalytics {
public:
    static constexpr size_t kStandInQueue = 64;
    struct Event {
        std::string name;
        std::vector<AnalyticsParameter> parameters;
    };
    void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters = {}) override;
    std::vector<Event> TakeQueued();
    const std::vector<Event>& queued() const { return m_queued; }

private:
    std::vector<Event> m_queued;
};

IAnalytics& Analytics();
// Installs the client (null: a fresh stand-in); a client gets the events
// that the stand-in kept.
void SetAnalytics(std::unique_ptr<IAnalytics> analytics);

} // namespace lw

#pragma once
// The install-attribution service: events named by the tokens that the
// service issues (the first launch, each rise of the current stage).
//
// Contract
// - Attribution() is usable before any set-up, from the first object's
//   creation on: until the online layer installs the hosted client, a
//   stand-in records each event in the event log ("service_call") and keeps
//   the last kStandInQueue of them; installing a client hands it the kept
//   events in order, so nothing sent during start-up is lost.
// - Fire-and-forget: nothing comes back.
// - Frame loop only.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace lw {

// One paid ad impression as the attribution service takes it.
struct AttributionAdRevenue {
    std::string source;
    double revenue = 0;
    std::string currency;
    std::string network;
    std::string unit;
    std::string placement;
};

class IAttribution {
public:
    virtual ~IAttribution() = default;
    virtual void LogEvent(std::string_view token) = 0;
    // Reports ad revenue; a client without revenue reporting records the
    // call in the event log ("service_call") and drops it.
    virtual void TrackAdRevenue(const AttributionAdRevenue& revenue);
};

class StandInAttribution final : public IAttribution {
public:
    static constexpr size_t kStandInQueue = 64;
    void LogEvent(std::string_view token) override;
    // The kept events, oldest first; taking them empties the queue.
    std::vector<std::string> TakeQueued();
    const std::vector<std::string>& queued() const { return m_queued; }

private:
    std::vector<std::string> m_queued;
};

IAttribution& Attribution();
// Installs the client (null: a fresh stand-in); a client gets the events
// that the stand-in kept.
void SetAttribution(std::unique_ptr<IAttribution> attribution);

} // namespace lw

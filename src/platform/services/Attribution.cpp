#include "platform/services/Attribution.h"

#include "platform/EventLog.h"

namespace lw {
namespace {

std::unique_ptr<IAttribution>& AttributionInstalled() {
    static std::unique_ptr<IAttribution> a;
    return a;
}

} // namespace

void IAttribution::TrackAdRevenue(const AttributionAdRevenue& revenue) {
    EventLog::Record("service_call", {{"service", "Attribution"},
                                      {"call", "TrackAdRevenue"},
                                      {"source", revenue.source},
                                      {"revenue", revenue.revenue}});
}

void StandInAttribution::LogEvent(std::string_view token) {
    EventLog::Record("service_call", {{"service", "Attribution"}, {"call", "LogEvent"}, {"token", std::string(token)}});
    // Drops the oldest token when 64 are kept, so a long wait costs the earliest ones.
    if (m_queued.size() >= kStandInQueue)
        m_queued.erase(m_queued.begin());
    m_queued.emplace_back(token);
}

std::vector<std::string> StandInAttribution::TakeQueued() {
    std::vector<std::string> out;
    out.swap(m_queued);
    return out;
}

IAttribution& Attribution() {
    std::unique_ptr<IAttribution>& a = AttributionInstalled();
    if (!a)
        a = std::make_unique<StandInAttribution>();
    return *a;
}

void SetAttribution(std::unique_ptr<IAttribution> attribution) {
    std::vector<std::string> queued;
    // The cast gives null for a hosted client or an empty holder, and then nothing is replayed.
    // The queue has to be emptied before the assignment destroys its owner.
    if (auto* standIn = dynamic_cast<StandInAttribution*>(AttributionInstalled().get()))
        queued = standIn->TakeQueued();
    AttributionInstalled() = std::move(attribution);
    if (AttributionInstalled())
        for (const std::string& token : queued)
            AttributionInstalled()->LogEvent(token);
}

} // namespace lw

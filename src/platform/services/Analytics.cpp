#include "platform/services/Analytics.h"

#include "platform/EventLog.h"

namespace lw {
namespace {

std::unique_ptr<IAnalytics>& AnalyticsInstalled() {
    static std::unique_ptr<IAnalytics> a;
    return a;
}

} // namespace

void StandInAnalytics::LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
    if (EventLog::Enabled()) {
        nlohmann::json params = nlohmann::json::array();
        // Each parameter becomes a two-element array, as in [["stage", 3]], so order and repeated
        // keys survive.
        for (const auto& [key, value] : parameters)
            std::visit([&](const auto& v) { params.push_back({key, v}); }, value);
        EventLog::Record("service_call", {{"service", "Analytics"},
                                          {"call", "LogEvent"},
                                          {"name", std::string(name)},
                                          {"parameters", std::move(params)}});
    }
    // Once 64 events are kept the oldest makes room: after 65 calls the queue holds events 2 to
    // 65.
    if (m_queued.size() >= kStandInQueue)
        m_queued.erase(m_queued.begin());
    m_queued.push_back({std::string(name), parameters});
}

std::vector<StandInAnalytics::Event> StandInAnalytics::TakeQueued() {
    std::vector<Event> out;
    out.swap(m_queued);
    return out;
}

IAnalytics& Analytics() {
    std::unique_ptr<IAnalytics>& a = AnalyticsInstalled();
    if (!a)
        a = std::make_unique<StandInAnalytics>();
    return *a;
}

void SetAnalytics(std::unique_ptr<IAnalytics> analytics) {
    std::vector<StandInAnalytics::Event> queued;
    if (auto* standIn = dynamic_cast<StandInAnalytics*>(AnalyticsInstalled().get()))
        queued = standIn->TakeQueued();
    AnalyticsInstalled() = std::move(analytics);
    if (AnalyticsInstalled())
        for (const StandInAnalytics::Event& e : queued)
            AnalyticsInstalled()->LogEvent(e.name, e.parameters);
}

} // namespace lw

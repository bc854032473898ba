#include "platform/services/Analytics.h"

#include "platform/EventLog.h"

namespace lw {
namespace {

std::unique_ptr<IAnalytics>& Installed() {
    static std::unique_ptr<IAnalytics> a;
    return a;
}

} // namespace

void StandInAnalytics::LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
    if (EventLog::Enabled()) {
        nlohmann::json params = nlohmann::json::array();
        for (const auto& [key, value] : parameters)
            std::visit([&](const auto& v) { params.push_back({key, v}); }, value);
        EventLog::Record("service_call", {{"service", "Analytics"},
                                          {"call", "LogEvent"},
                                          {"name", std::string(name)},
                                          {"parameters", std::move(params)}});
    }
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
    std::unique_ptr<IAnalytics>& a = Installed();
    if (!a)
        a = std::make_unique<StandInAnalytics>();
    return *a;
}

void SetAnalytics(std::unique_ptr<IAnalytics> analytics) {
    std::vector<StandInAnalytics::Event> queued;
    if (auto* standIn = dynamic_cast<StandInAnalytics*>(Installed().get()))
        queued = standIn->TakeQueued();
    Installed() = std::move(analytics);
    if (Installed())
        for (const StandInAnalytics::Event& e : queued)
            Installed()->LogEvent(e.name, e.parameters);
}

} // namespace lw

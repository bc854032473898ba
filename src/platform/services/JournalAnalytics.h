#pragma once
// The analytics client of this build: events are checked, recorded in the
// event log ("analytics_event") and kept in an EventJournal (a JSON-lines
// file in the data folder, and a collector when one is set).
//
// Checks (an event that fails one is refused whole, logged as an error,
// and neither recorded nor kept): the name and every parameter name start
// with a letter and hold only letters, digits and '_', at most kMaxNameLength
// characters; at most kMaxParameters parameters, no name twice; a text value
// has at most kMaxTextLength bytes; a floating-point value is finite.
//
// A line: {"id", "time", "kind": "analytics", "name", "parameters": {name:
// value, ...}} with the parameters in the order given.

#include "platform/services/Analytics.h"
#include "platform/services/EventJournal.h"

#include <optional>

namespace lw {

class JournalAnalytics final : public IAnalytics {
public:
    static constexpr size_t kMaxNameLength = 40;
    static constexpr size_t kMaxParameters = 25;
    static constexpr size_t kMaxTextLength = 100;

    explicit JournalAnalytics(std::shared_ptr<EventJournal> journal) : m_journal(std::move(journal)) {}

    void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters = {}) override;

    // Why the event would be refused, or none.
    static std::optional<std::string> Check(std::string_view name, const std::vector<AnalyticsParameter>& parameters);
    static bool IsEventName(std::string_view name);

private:
    std::shared_ptr<EventJournal> m_journal;
};

} // namespace lw

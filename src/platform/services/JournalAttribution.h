#pragma once
// The install-attribution client of this build: an event token must be 6
// lower-case letters or digits (anything else, an unset token included, is
// refused and logged, and nothing is sent). A good event is recorded in the
// event log ("attribution_event") and kept in the EventJournal as {"id",
// "time", "kind": "attribution", "token"}. Ad revenue goes the same way as
// {"kind": "attribution_revenue", "source", "revenue", "currency", "network",
// "unit", "placement"}.

#include "platform/services/Attribution.h"
#include "platform/services/EventJournal.h"

namespace lw {

class JournalAttribution final : public IAttribution {
public:
    explicit JournalAttribution(std::shared_ptr<EventJournal> journal) : m_journal(std::move(journal)) {}

    void LogEvent(std::string_view token) override;
    void TrackAdRevenue(const AttributionAdRevenue& revenue) override;

    static bool IsToken(std::string_view token);

private:
    std::shared_ptr<EventJournal> m_journal;
};

} // namespace lw

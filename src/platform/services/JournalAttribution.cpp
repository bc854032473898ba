/*
 * Checks attribution events and ad revenue, then passes them to the event log when it is enabled
 * and to the shared journal when there is one. A refused call returns before reaching either. The
 * journal adds the id and time to each line.
 */
#include "platform/services/JournalAttribution.h"

#include "platform/EventLog.h"
#include "platform/Log.h"

#include <cmath>

namespace lw {

bool JournalAttribution::IsToken(std::string_view token) {
    // The length is exact, so "abc123" passes while "abc12" and "ABC123" do not.
    if (token.size() != 6)
        return false;
    for (char c : token)
        if (!(c >= 'a' && c <= 'z') && !(c >= '0' && c <= '9'))
            return false;
    return true;
}

void JournalAttribution::LogEvent(std::string_view token) {
    if (!IsToken(token)) {
        // An empty token means that none is configured and only warns; a malformed one is logged
        // as an error.
        if (token.empty())
            LW_LOG_WARN("attribution: no event token is configured; nothing sent");
        else
            LW_LOG_ERROR("attribution: '" + std::string(token) + "' is not an event token; nothing sent");
        return;
    }
    if (EventLog::Enabled())
        EventLog::Record("attribution_event", {{"token", std::string(token)}});
    if (!m_journal)
        return;
    nlohmann::ordered_json line;
    line["kind"] = "attribution";
    line["token"] = std::string(token);
    m_journal->Append(std::move(line));
}

void JournalAttribution::TrackAdRevenue(const AttributionAdRevenue& r) {
    // Zero is accepted. The finite test is needed beside the comparison, because NaN < 0 is false
    // and would let NaN through.
    if (!std::isfinite(r.revenue) || r.revenue < 0) {
        LW_LOG_ERROR("attribution: an ad revenue that is not a finite amount is not sent");
        return;
    }
    // The log gets three fields; currency, unit and placement go only to the journal.
    if (EventLog::Enabled())
        EventLog::Record("attribution_revenue", {{"source", r.source}, {"revenue", r.revenue}, {"network", r.network}});
    if (!m_journal)
        return;
    nlohmann::ordered_json line;
    line["kind"] = "attribution_revenue";
    line["source"] = r.source;
    line["revenue"] = r.revenue;
    line["currency"] = r.currency;
    line["network"] = r.network;
    line["unit"] = r.unit;
    line["placement"] = r.placement;
    m_journal->Append(std::move(line));
}

} // namespace lw

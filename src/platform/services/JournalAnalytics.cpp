/*
 * Checks an analytics event, then writes it to the event log and to the shared journal. Check
 * returns the first fault it finds as text, and LogEvent stops there, so neither place receives
 * part of a refused event. The event log and the journal are independent: either can be absent
 * while the other still gets the event.
 */
#include "platform/services/JournalAnalytics.h"

#include "platform/EventLog.h"
#include "platform/Log.h"

#include <cmath>

namespace lw {

bool JournalAnalytics::IsEventName(std::string_view name) {
    if (name.empty() || name.size() > kMaxNameLength)
        return false;
    // Plain ASCII ranges keep the result independent of the locale and refuse accented letters.
    // "level_2" is a name, "2nd_level" is not.
    auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    if (!letter(name[0]))
        return false;
    for (char c : name)
        if (!letter(c) && !(c >= '0' && c <= '9') && c != '_')
            return false;
    return true;
}

std::optional<std::string> JournalAnalytics::Check(std::string_view name,
                                                   const std::vector<AnalyticsParameter>& parameters) {
    if (!IsEventName(name))
        return "the event name '" + std::string(name) + "' is not a plain name";
    if (parameters.size() > kMaxParameters)
        return "event '" + std::string(name) + "' has more than " + std::to_string(kMaxParameters) + " parameters";
    for (size_t i = 0; i < parameters.size(); ++i) {
        const auto& [key, value] = parameters[i];
        if (!IsEventName(key))
            return "event '" + std::string(name) + "': the parameter name '" + key + "' is not a plain name";
        // Compares each name with those before it. The limit checked above keeps this small: 25
        // parameters need at most 300 comparisons.
        for (size_t j = 0; j < i; ++j)
            if (parameters[j].first == key)
                return "event '" + std::string(name) + "': the parameter '" + key + "' is given twice";
        // The size counts bytes, so in UTF-8 an accented letter uses up two of the hundred.
        if (const std::string* text = std::get_if<std::string>(&value); text && text->size() > kMaxTextLength)
            return "event '" + std::string(name) + "': the value of '" + key + "' is too long";
        // JSON has no form for infinity or NaN, so such a number could not be written to the
        // journal as a number.
        if (const double* number = std::get_if<double>(&value); number && !std::isfinite(*number))
            return "event '" + std::string(name) + "': the value of '" + key + "' is not a finite number";
    }
    return std::nullopt;
}

void JournalAnalytics::LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
    if (std::optional<std::string> fault = Check(name, parameters)) {
        LW_LOG_ERROR("analytics: " + *fault + "; not sent");
        return;
    }
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    for (const auto& [key, value] : parameters)
        std::visit([&](const auto& v) { params[key] = v; }, value);
    // The log's copy is converted to the plain json type, which sorts members by name; the journal
    // line keeps the order given.
    if (EventLog::Enabled())
        EventLog::Record("analytics_event", {{"name", std::string(name)}, {"parameters", nlohmann::json(params)}});
    if (!m_journal)
        return;
    nlohmann::ordered_json line;
    line["kind"] = "analytics";
    line["name"] = std::string(name);
    line["parameters"] = std::move(params);
    m_journal->Append(std::move(line));
}

} // namespace lw

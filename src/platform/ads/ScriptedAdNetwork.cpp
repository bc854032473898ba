/*
 * Plays ads from a script of outcomes instead of showing them. LoadScript reads JSON keyed by ad
 * kind, each with optional "load" and "show" lists, and passes them to the base class's load
 * script and to m_showScript. Later each Show of a ready unit reaches Present, which takes the
 * next show outcome and queues the matching notices through PostSequence.
 */
#include "platform/ads/ScriptedAdNetwork.h"
#include "platform/JsonReader.h"

#include "platform/EventLog.h"

#include <nlohmann/json.hpp>

namespace lw {
namespace {

// Must stay in the order of AdShowOutcome's values: ShowOutcomeNamed casts an index into this
// table to the enum, and Present indexes the table with the enum.
constexpr const char* kShowNames[] = {"completed", "closedEarly", "displayFailed", "displayFailedThenHidden",
                                      "hiddenThenRewarded"};

std::optional<AdShowOutcome> ShowOutcomeNamed(std::string_view name) {
    for (size_t i = 0; i < std::size(kShowNames); ++i)
        if (name == kShowNames[i])
            return AdShowOutcome(i);
    return std::nullopt;
}

} // namespace

void ScriptedAdNetwork::SetShowScript(AdKind kind, std::vector<AdShowOutcome> outcomes) {
    m_showScript[size_t(kind)] = std::deque<AdShowOutcome>(outcomes.begin(), outcomes.end());
}

// Returns the error text, or nullopt when the script was taken.
std::optional<std::string> ScriptedAdNetwork::LoadScript(std::string_view json) {
    nlohmann::json doc = ParseOutsideJson(json);
    if (!doc.is_object())
        return "the ad script is not a JSON object";
    // Everything is gathered here first and applied only after the whole document has passed, so
    // an error leaves the earlier scripts as they were. The optional tells a missing list from an
    // empty one: {"rewarded": {"load": []}} clears the rewarded load script, while its show script
    // and the other kinds keep theirs.
    std::array<std::optional<std::vector<AdLoadOutcome>>, 3> loads;
    std::array<std::optional<std::vector<AdShowOutcome>>, 3> shows;
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        std::optional<AdKind> kind;
        for (AdKind k : {AdKind::rewarded, AdKind::interstitial, AdKind::appOpen})
            if (it.key() == AdKindName(k))
                kind = k;
        if (!kind)
            return "unknown ad kind '" + it.key() + "'";
        if (!it.value().is_object())
            return "the script of '" + it.key() + "' is not an object";
        size_t k = size_t(*kind);
        for (auto part = it.value().begin(); part != it.value().end(); ++part) {
            if (!part.value().is_array())
                return it.key() + "." + part.key() + " is not a list";
            if (part.key() == "load") {
                loads[k].emplace();
                for (const auto& entry : part.value()) {
                    if (entry == "ready")
                        loads[k]->push_back(AdLoadOutcome::ready);
                    else if (entry == "fail")
                        loads[k]->push_back(AdLoadOutcome::fail);
                    else
                        return "unknown load outcome in " + it.key() + ": " + entry.dump();
                }
            } else if (part.key() == "show") {
                shows[k].emplace();
                for (const auto& entry : part.value()) {
                    // get<std::string> throws on a value that is not a string, so the type is
                    // tested first; a number such as 3 then ends in the error below.
                    std::optional<AdShowOutcome> outcome =
                        entry.is_string() ? ShowOutcomeNamed(entry.get<std::string>()) : std::nullopt;
                    if (!outcome)
                        return "unknown show outcome in " + it.key() + ": " + entry.dump();
                    shows[k]->push_back(*outcome);
                }
            } else {
                return "unknown script part '" + part.key() + "' in " + it.key();
            }
        }
    }
    for (AdKind kind : {AdKind::rewarded, AdKind::interstitial, AdKind::appOpen}) {
        if (loads[size_t(kind)])
            SetLoadScript(kind, *loads[size_t(kind)]);
        if (shows[size_t(kind)])
            SetShowScript(kind, *shows[size_t(kind)]);
    }
    return std::nullopt;
}

void ScriptedAdNetwork::Present(AdKind kind, uint64_t showId) {
    std::deque<AdShowOutcome>& script = m_showScript[size_t(kind)];
    // Stands when the script is empty or used up, so an unscripted show completes.
    AdShowOutcome outcome = AdShowOutcome::completed;
    if (!script.empty()) {
        outcome = script.front();
        script.pop_front();
    }
    EventLog::Record(
        "ad_network",
        {{"call", "Present"}, {"kind", AdKindName(kind)}, {"show", showId}, {"outcome", kShowNames[int(outcome)]}});
    bool rewarded = kind == AdKind::rewarded;
    switch (outcome) {
    case AdShowOutcome::completed:
        if (rewarded)
            PostSequence({Revenue(kind, showId), Rewarded(kind, showId), Hidden(kind, showId)});
        else
            PostSequence({Revenue(kind, showId), Hidden(kind, showId)});
        break;
    // The ad was displayed, so it still pays; only the reward is left out. For the other kinds
    // this equals completed.
    case AdShowOutcome::closedEarly:
        PostSequence({Revenue(kind, showId), Hidden(kind, showId)});
        break;
    case AdShowOutcome::displayFailed:
        PostSequence({DisplayFailed(kind, showId)});
        break;
    // One show id gets two end notices here, and no revenue since nothing was displayed.
    case AdShowOutcome::displayFailedThenHidden:
        PostSequence({DisplayFailed(kind, showId), Hidden(kind, showId)});
        break;
    // The reward arrives after hidden, so a caller that forgets the show at hidden would lose it.
    // Kinds without a reward get the same notices as completed.
    case AdShowOutcome::hiddenThenRewarded:
        if (rewarded)
            PostSequence({Revenue(kind, showId), Hidden(kind, showId), Rewarded(kind, showId)});
        else
            PostSequence({Revenue(kind, showId), Hidden(kind, showId)});
        break;
    }
}

} // namespace lw

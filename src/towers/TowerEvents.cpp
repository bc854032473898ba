/*
 * Turns tower changes and actions into event log entries, naming the point by its game object and
 * the kind by the tower's database. Both recorders return before building any field while the log
 * is off, so callers need not check first.
 */
#include "towers/TowerEvents.h"

#include "data/EnumNames.h"
#include "platform/EventLog.h"
#include "platform/GameObject.h"
#include "towers/Tower.h"
#include "towers/TowerPoint.h"

namespace lw {

namespace {
// A null tower and a tower without a database both give "none".
std::string TowerEventsKindName(const Tower* tower) {
    const TowerDatabase* db = tower ? tower->database() : nullptr;
    return db ? std::string(EnumName(db->towerID)) : std::string("none");
}
} // namespace

void TowerEvents::Record(std::string_view type, const TowerPoint& point, const Tower* tower, int gold) {
    if (!EventLog::Enabled())
        return;
    // A null tower is accepted here: its level is logged as empty text.
    EventLog::Record(type, {{"point", point.gameObject()->name},
                            {"kind", TowerEventsKindName(tower)},
                            {"level", tower ? tower->Level().Text() : std::string()},
                            {"gold", gold}});
}

void TowerEvents::RecordAction(const TowerPoint& point, const Tower* tower, std::string_view action,
                               const TowerPoint* linked) {
    if (!EventLog::Enabled())
        return;
    // Without a linked point the "linked" field is left out, not written empty.
    if (linked) {
        EventLog::Record("tower_action", {{"point", point.gameObject()->name},
                                          {"kind", TowerEventsKindName(tower)},
                                          {"action", action},
                                          {"linked", linked->gameObject()->name}});
        return;
    }
    EventLog::Record("tower_action",
                     {{"point", point.gameObject()->name}, {"kind", TowerEventsKindName(tower)}, {"action", action}});
}

} // namespace lw

/*
 * Turns a unit's spawn and its end into event log entries. Init writes the spawn; Start hooks the
 * health's knock-down, and Expired serves the life-span component, both ending in Died.
 */
#include "allies/AllyEvents.h"

#include "battle/core/Base_Healthy.h"
#include "platform/EventLog.h"
#include "platform/GameObject.h"

#include <string>

namespace lw {

bool FieldCodec<AllySpawnedBy>::Read(const nlohmann::json& j, AllySpawnedBy& out, const RefMap&) {
    if (!j.is_string())
        return false;
    std::optional<AllySpawnedBy> by = EnumFromName<AllySpawnedBy>(j.get_ref<const std::string&>());
    if (!by)
        return false;
    // Written only after the name is matched, so a failed read leaves `out` as it was.
    out = *by;
    return true;
}

void AllyEvents::Start() {
    if (Base_Healthy* h = gameObject()->GetComponent<Base_Healthy>()) {
        Handle<AllyEvents> self(this);
        // Subscribed in Start and not in Init, which runs at every spawn and would stack up
        // listeners on a reused unit, logging one fall several times.
        h->onKnockedDown.Add([self] {
            if (AllyEvents* e = self.Get())
                e->Died("fallen");
        });
    }
}

void AllyEvents::Init() {
    if (!EventLog::Enabled())
        return;
    Vector3 at = transform().position();
    EventLog::Record("ally_spawned",
                     {{"ally", gameObject()->name}, {"by", std::string(EnumName(by))}, {"x", at.x}, {"y", at.y}});
}

void AllyEvents::Expired(GameObject* unit) {
    if (AllyEvents* e = unit ? unit->GetComponent<AllyEvents>() : nullptr)
        e->Died("expired");
}

void AllyEvents::Died(const char* cause) {
    if (!EventLog::Enabled())
        return;
    Vector3 at = transform().position();
    EventLog::Record("ally_died", {{"ally", gameObject()->name}, {"cause", cause}, {"x", at.x}, {"y", at.y}});
}

} // namespace lw

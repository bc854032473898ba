#pragma once
// The allied units' entries in the event log: "ally_spawned" at every spawn
// (ally: the template's name, by: who brought it, x, y) and "ally_died" when
// it falls (knocked down) or its life span runs out (cause "fallen" or
// "expired"; ally, x, y). Every ally spawn passes through the spawn protocol
// and every fall through the health's knock-down, so this component, on
// each allied unit's template, is the one place both are written; units with
// a life span report their end through Expired.
//
// Contract
// - `by` is content: one of "item", "golem", "tower", "hero", "captain",
//   "stage" (the only spawner of the template's units); another name fails
//   the template's load.
// - Heroes and pets keep their own entries and carry no AllyEvents.
// - Nothing is built while the log is off. Frame loop only.

#include "battle/core/IObjectInit.h"
#include "data/EnumNames.h"
#include "platform/Component.h"
#include "platform/Templates.h"

#include <array>
#include <cstdint>

namespace lw {

enum class AllySpawnedBy : int32_t { item = 0, golem = 1, tower = 2, hero = 3, captain = 4, stage = 5 };

template <> struct EnumNames<AllySpawnedBy> {
    static constexpr std::array<EnumEntry<AllySpawnedBy>, 6> entries{{
        {AllySpawnedBy::item, "item"},
        {AllySpawnedBy::golem, "golem"},
        {AllySpawnedBy::tower, "tower"},
        {AllySpawnedBy::hero, "hero"},
        {AllySpawnedBy::captain, "captain"},
        {AllySpawnedBy::stage, "stage"},
    }};
};

// Read by name ("tower"); a name outside the list fails the read.
template <> struct FieldCodec<AllySpawnedBy> {
    static bool Read(const nlohmann::json& j, AllySpawnedBy& out, const RefMap& refs);
    static void Copy(AllySpawnedBy& d, const AllySpawnedBy& s, const RefMap&) { d = s; }
};

class AllyEvents : public Component, public IObjectInit {
public:
    AllySpawnedBy by = AllySpawnedBy::tower;

    // "ally_spawned".
    void Init() override;
    // "ally_died" with cause "expired", for the unit's life-span component;
    // nothing when the unit carries no AllyEvents.
    static void Expired(GameObject* unit);

    void Start() override;

    static void Reflect(Fields<AllyEvents>& f) { f.Field("by", &AllyEvents::by); }

private:
    void Died(const char* cause);
};

} // namespace lw

#pragma once
// The common parts of a test unit, put together the way unit templates are:
// its spawn protocol, stats, body, box and health (and the status effects).
// No test framework here: the benchmarks build their crowds with it too.

#include "battle/core/Base_Affect.h"
#include "battle/core/Base_Data.h"
#include "battle/core/Base_Healthy.h"
#include "battle/core/Body.h"
#include "battle/core/ObjectInit.h"
#include "data/EnemyData.h"
#include "platform/Collider2D.h"
#include "platform/GameObject.h"

#include <memory>
#include <string>

namespace lw::test {

// A unit on an inactive root object at `at`; the caller adds its own parts
// and brings it into play.
inline GameObject* UnitObject(const std::string& name, int layer, Vector3 at, std::shared_ptr<EnemyData> stats,
                              Vector2 box = {0.4f, 0.4f}, bool withAffect = true) {
    GameObject* o = CreateObject(name, nullptr, false);
    o->SetLayer(layer);
    o->transform().SetPosition(at);
    o->AddComponent<ObjectInit>();
    o->AddComponent<Base_Data>()->data = std::move(stats);
    o->AddComponent<Body>();
    o->AddComponent<BoxCollider2D>()->size = box;
    o->AddComponent<Base_Healthy>();
    if (withAffect)
        o->AddComponent<Base_Affect>();
    return o;
}

inline std::shared_ptr<EnemyData> HpStats(float maxHp) {
    auto stats = std::make_shared<EnemyData>();
    stats->maxHp = maxHp;
    return stats;
}

// Activates the unit and spawns it, as the spawner does.
inline GameObject* IntoPlay(GameObject* unit) {
    unit->SetActive(true);
    unit->GetComponent<ObjectInit>()->Init();
    return unit;
}

} // namespace lw::test

#include "allies/soldiers/Soldier_Data.h"

#include "allies/Ally_Attack.h"
#include "battle/core/Base_Healthy.h"
#include "platform/GameObject.h"

namespace lw {

void Soldier_Data::Awake() {
    // The stats usually come from the barracks at each spawn; a template
    // may still carry its own for a soldier without a tower.
    if (data)
        Base_Data::Awake();
    base_Healthy = Handle<Base_Healthy>(gameObject()->GetComponent<Base_Healthy>());
    ally_Attack = Handle<Ally_Attack>(gameObject()->GetComponent<Ally_Attack>());
}

void Soldier_Data::SetTower(ISoldierRally* rally, ISoldierTower* soldierTower) {
    towerPoint = Handle<ISoldierRally>(rally);
    tower = Handle<ISoldierTower>(soldierTower);
}

void Soldier_Data::Init() {
    const ISoldierTower* t = tower.Get();
    const BaseData* stats = t ? t->SoldierStats() : nullptr;
    if (!stats)
        stats = data.get();
    if (!stats)
        currentData.reset();
    else if (!currentData || !currentData->AssignFrom(*stats))
        currentData = stats->Clone();
    // A pooled soldier copies into the record it already has, so a respawn
    // allocates nothing.
    if (currentData && t)
        currentData->maxHp *= t->soldierHealthRatio();
    if (Base_Healthy* h = base_Healthy.Get())
        h->Init();
}

Vector3 Soldier_Data::standPoint() const {
    const Ally_Attack* a = ally_Attack.Get();
    return a ? a->posStand : transform().position();
}

void Soldier_Data::SetStandPoint(Vector3 point) {
    if (Ally_Attack* a = ally_Attack.Get())
        a->posStand = point;
}

} // namespace lw

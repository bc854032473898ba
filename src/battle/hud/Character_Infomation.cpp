/*
 * Builds the panel's record on request from the Base_Data that Awake caches off the same object; a
 * click hands this component itself over, not a ready record.
 */
#include "battle/hud/Character_Infomation.h"

#include "battle/core/Base_Data.h"
#include "battle/hud/CharacterInformation.h"
#include "data/AttackData.h"
#include "platform/GameObject.h"

namespace lw {

void Character_Infomation::Awake() {
    base_Data = Handle<Base_Data>(gameObject()->GetComponent<Base_Data>());
}

CharacterInfo Character_Infomation::GetInformation() const {
    CharacterInfo info;
    const Base_Data* d = base_Data.Get();
    const AttackData* stats = d ? d->current<AttackData>() : nullptr;
    // Missing data or stats yield the default record, so callers need no null check.
    if (!stats)
        return info;
    info.damage = stats->damage;
    // A timeAttack of 0.5 gives 2; zero or less gives 0 instead of a division.
    info.speedAttack = stats->timeAttack > 0 ? 1 / stats->timeAttack : 0;
    info.range = stats->range;
    info.maxHp = stats->maxHp;
    return info;
}

void Character_Infomation::OnPointerClick(PointerEventData&) {
    CharacterInformation::ShowInfo(*this);
}

} // namespace lw

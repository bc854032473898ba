/*
 * Sizes a range circle from the attack stats of a parent each time it is enabled.
 */
#include "battle/hud/RangeDisplay.h"

#include "battle/core/Base_Data.h"
#include "data/AttackData.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

namespace lw {

void RangeDisplay::Awake() {
    base_Data = Handle<Base_Data>(gameObject()->GetComponentInParent<Base_Data>(true));
}

void RangeDisplay::OnEnable() {
    Base_Data* d = base_Data.Get();
    // Read afresh at each enable, so a changed range shows the next time. Without stats the scale
    // stays as it was.
    const AttackData* attack = d ? d->current<AttackData>() : nullptr;
    if (!attack) {
        LW_LOG_ERROR("range circle without attack stats: " + gameObject()->Path());
        return;
    }
    SetRange(attack->range);
}

void RangeDisplay::SetRange(float value) {
    transform().SetLocalScale({value, value, value});
}

} // namespace lw

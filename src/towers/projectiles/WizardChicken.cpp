/*
 * Starts the chicken effect on a non-null target; one without IChicken is left unchanged.
 */
#include "towers/projectiles/WizardChicken.h"

#include "battle/core/IChicken.h"
#include "platform/GameObject.h"

namespace lw {

void WizardChicken::Apply(GameObject* target) {
    if (IChicken* chicken = target->GetComponent<IChicken>())
        chicken->ToChicken(timeAction);
}

} // namespace lw

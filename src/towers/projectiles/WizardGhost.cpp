/*
 * Starts the hypnosis on a non-null target; one without IHypnosis is left unchanged.
 */
#include "towers/projectiles/WizardGhost.h"

#include "battle/core/IHypnosis.h"
#include "platform/GameObject.h"

namespace lw {

void WizardGhost::Apply(GameObject* target) {
    if (IHypnosis* hypnosis = target->GetComponent<IHypnosis>())
        hypnosis->Hypnosis(timeAction);
}

} // namespace lw

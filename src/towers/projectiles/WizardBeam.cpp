/*
 * Applies a status effect to a target and then ties a beam between root and target. Fire drives
 * both steps and leaves the effect to the subclass's Apply. The beam follows the ends kept in
 * m_ends, so these are set before Connect.
 */
#include "towers/projectiles/WizardBeam.h"

#include "battle/core/IChicken.h"
#include "battle/core/IHypnosis.h"
#include "platform/GameObject.h"
#include "towers/projectiles/ProjectileAim.h"

namespace lw {

void WizardBeam::Awake() {
    if (!line)
        line = Handle<Line>(gameObject()->GetComponent<Line>());
}

void WizardBeam::Fire(GameObject* root, GameObject* target) {
    if (!target || target->IsDestroyed()) {
        gameObject()->SetActive(false);
        return;
    }
    // Apply is reached only with a live target, so the subclasses use it without a check.
    Apply(target);
    m_ends.Set(root, ProjectileAim::AimOf(target), transform().position());
    ProjectileBeam::Connect(line.Get(), this);
}

void WizardChicken::Apply(GameObject* target) {
    if (IChicken* chicken = target->GetComponent<IChicken>())
        chicken->ToChicken(timeAction);
}

void WizardGhost::Apply(GameObject* target) {
    if (IHypnosis* hypnosis = target->GetComponent<IHypnosis>())
        hypnosis->Hypnosis(timeAction);
}

} // namespace lw

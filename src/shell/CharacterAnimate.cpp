/*
 * Chooses between the idle and run states each frame, from the speed and hit points of components
 * looked up once at wake.
 */
#include "shell/CharacterAnimate.h"

#include "platform/GameObject.h"

namespace lw {

void CharacterAnimate::Awake() {
    BaseAnimate::Awake();
    base_Motor = Handle<IMotorSpeed>(gameObject()->GetComponentInParent<IMotorSpeed>(true));
    base_Healthy = Handle<IHealthPoints>(gameObject()->GetComponentInParent<IHealthPoints>(true));
}

void CharacterAnimate::Update() {
    if (IHealthPoints* health = base_Healthy.Get(); health && health->GetCurrentHp() <= 0)
        return;
    IMotorSpeed* motor = base_Motor.Get();
    // A negative speed also counts as running; an empty state name leaves the current animation
    // alone.
    const std::string& name = motor && motor->GetCurrentSpeed() != 0 ? stateRun : stateIdle;
    if (!name.empty())
        SetAnimationName(name);
}

} // namespace lw

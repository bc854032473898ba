/*
 * Chooses the body animation from the motor's state and stops choosing once hp is 0 or less, so
 * that idle or run does not replace what plays then.
 */
#include "allies/heroes/wukong/WukongAnimate.h"

#include "allies/heroes/wukong/Wukong_Motor.h"
#include "platform/GameObject.h"

namespace lw {

void WukongAnimate::Awake() {
    CharacterAnimate::Awake();
    wukong_Motor = Handle<Wukong_Motor>(gameObject()->GetComponentInParent<Wukong_Motor>(true));
}

void WukongAnimate::Update() {
    if (IHealthPoints* health = base_Healthy.Get(); health && health->GetCurrentHp() <= 0)
        return;
    Wukong_Motor* motor = wukong_Motor.Get();
    // Speed is tested before flight, so stateFly also needs a speed other than 0; Wukong_Motor
    // reports speedMultiply() while flying. Without a motor he idles.
    const std::string& name = !motor || motor->GetCurrentSpeed() == 0 ? stateIdle
                              : motor->isFly()                        ? stateFly
                                                                      : stateRun;
    if (!name.empty())
        SetAnimationName(name);
}

} // namespace lw

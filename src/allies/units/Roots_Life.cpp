/*
 * Runs a countdown from each spawn and knocks the roots down when it ends.
 */
#include "allies/units/Roots_Life.h"

#include "battle/core/Base_Healthy.h"
#include "platform/GameObject.h"
#include "shell/BaseAnimate.h"

namespace lw {

void Roots_Life::Awake() {
    base_Healthy = Handle<Base_Healthy>(gameObject()->GetComponent<Base_Healthy>());
    animate = Handle<BaseAnimate>(gameObject()->GetComponentInChildren<BaseAnimate>(true));
}

void Roots_Life::Init() {
    if (BaseAnimate* a = animate.Get())
        a->ForceAnimation(stateApear, 2, 1);
    // Leaves a single count running: with 20 s, a second Init at 15 s would otherwise fell the
    // roots 5 s later.
    StopAllCoroutines();
    StartCoroutine(IELife());
}

Routine Roots_Life::IELife() {
    co_await WaitForSeconds{timeLife};
    Base_Healthy* h = base_Healthy.Get();
    if (h && h->IsLife())
        h->KnockedDown();
}

} // namespace lw

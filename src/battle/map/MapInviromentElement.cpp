/*
 * Makes a decoration alternate between a looping idle and one play of its action, in a routine
 * that Start launches only if Awake found a skeleton animation.
 */
#include "battle/map/MapInviromentElement.h"

#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/anim/SkeletonAnimation.h"

namespace lw {

void MapInviromentElement::Awake() {
    skeletonAnimation = Handle<SkeletonAnimation>(gameObject()->GetComponent<SkeletonAnimation>());
}

void MapInviromentElement::Start() {
    if (skeletonAnimation.Get())
        StartCoroutine(IEAction());
}

Routine MapInviromentElement::IEAction() {
    while (true) {
        SkeletonAnimation* s = skeletonAnimation.Get();
        if (!s)
            co_return;
        s->state().SetAnimation(0, stateIdle, true);
        // A new random pause each round keeps decorations from moving in step.
        co_await WaitForSeconds{Random::Cosmetic().Range(kIdleMin, kIdleMax)};
        // Fetched again, as the component may have been destroyed during the wait.
        s = skeletonAnimation.Get();
        if (!s)
            co_return;
        TrackEntry* action = s->state().SetAnimation(0, stateAction, false);
        // An unknown action still waits, so a faulty decoration does not spin.
        float length = action ? action->animationDuration() : 0.f;
        co_await WaitForSeconds{length > 0 ? length : kIdleMin};
    }
}

} // namespace lw

/*
 * Looks up the animation once in Awake, inactive children included, and replays the door on each
 * Action(); without an animation or a state name the call does nothing.
 */
#include "towers/TowerTrooperElement_Action.h"

#include "platform/GameObject.h"
#include "platform/anim/TrackEntry.h"
#include "shell/BaseAnimate.h"

namespace lw {

void TowerTrooperElement_Action::Awake() {
    TowerElement_Attack::Awake();
    skeletonAnimation = Handle<BaseAnimate>(gameObject()->GetComponentInChildren<BaseAnimate>(true));
}

void TowerTrooperElement_Action::Action() {
    BaseAnimate* a = skeletonAnimation.Get();
    if (!a || stateAction.empty())
        return;
    TrackEntry* e = a->ForceAnimation(stateAction, 1, 1);
    if (!e)
        return;
    // The delay is the entry's own length, so the fade follows the full door movement.
    if (TrackEntry* out = a->AddEmptyAnimation(1, e->animationDuration()))
        out->mixDuration = kMixOut;
}

} // namespace lw

/*
 * Ties each animation component type to the name it is registered under, which has to happen
 * before a lookup by that name can succeed.
 */
#include "platform/Templates.h"
#include "platform/anim/Animator.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SkeletonGraphic.h"

namespace lw {

void RegisterAnimationComponents() {
    ComponentRegistry::Register<SkeletonAnimation>("SkeletonAnimation");
    ComponentRegistry::Register<SkeletonGraphic>("SkeletonGraphic");
    ComponentRegistry::Register<Animator>("Animator");
}

} // namespace lw

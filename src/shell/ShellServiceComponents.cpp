#include "shell/ShellServiceComponents.h"

#include "platform/Templates.h"
#include "platform/ui/UIMethods.h"
#include "shell/AudioManager.h"
#include "shell/BaseAnimate.h"
#include "shell/ButtonSounds.h"
#include "shell/CharacterAnimate.h"
#include "shell/ClipAnimator.h"
#include "shell/ObjectAnimatorDisable.h"
#include "shell/SkeletonAnimationSounds.h"
#include "shell/Sounder.h"

namespace lw {

void RegisterShellServiceComponents() {
    ComponentRegistry::Register<AudioManager>("AudioManager");
    ComponentRegistry::Register<Sounder>("Sounder");
    ComponentRegistry::Register<ButtonSounds>("ButtonSounds");
    ComponentRegistry::Register<SkeletonAnimationSounds>("SkeletonAnimationSounds");

    ComponentRegistry::Register<BaseAnimate>("BaseAnimate");
    ComponentRegistry::Register<CharacterAnimate>("CharacterAnimate");
    ComponentRegistry::Register<ClipAnimator>("ClipAnimator");

    ComponentRegistry::Register<ObjectAnimatorDisable>("ObjectAnimatorDisable");

    UIMethods::Register<ButtonSounds>("OnClick", &ButtonSounds::OnClick);
    UIMethods::Register<ObjectAnimatorDisable>("OnEnd", &ObjectAnimatorDisable::OnEnd);
}

} // namespace lw

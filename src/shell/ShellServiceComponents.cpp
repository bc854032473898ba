/*
 * Registers a second group of components by name, then binds the methods that widget events may
 * call on some of them. The two halves do different work: a component entry lets a template create
 * the class, and a method entry lets an event reach one function of it. A class whose methods are
 * not called from template events appears only in the first half. Nothing is returned or kept
 * here.
 */
#include "shell/ShellServiceComponents.h"

#include "platform/Templates.h"
#include "platform/ui/UIMethods.h"
#include "shell/AudioManager.h"
#include "shell/BaseAnimate.h"
#include "shell/BorderHightlight.h"
#include "shell/ButtonKeyBoard.h"
#include "shell/ButtonSounds.h"
#include "shell/CanvasGroupExtension.h"
#include "shell/CharacterAnimate.h"
#include "shell/ClipAnimator.h"
#include "shell/GameDebug.h"
#include "shell/GameObjectRenderer.h"
#include "shell/ImageColor.h"
#include "shell/ImageMaterial.h"
#include "shell/ImageSprite.h"
#include "shell/ImageUI.h"
#include "shell/ObjectAnimatorDisable.h"
#include "shell/ParticleDisableCallback.h"
#include "shell/ParticleInteract.h"
#include "shell/ScrollRectFixed.h"
#include "shell/ScrollRectPhase.h"
#include "shell/ScrollRectSnap.h"
#include "shell/ScrollRectSnapItem.h"
#include "shell/Shiny.h"
#include "shell/SkeletonAnimationSounds.h"
#include "shell/SliderValueCatcher.h"
#include "shell/Sounder.h"
#include "shell/TextSizeFilter.h"

namespace lw {

void RegisterShellServiceComponents() {
    // These strings follow the same rule as in RegisterShellComponents: they are the spelling
    // templates use, so they have to stay fixed even if a class is renamed.
    ComponentRegistry::Register<AudioManager>("AudioManager");
    ComponentRegistry::Register<Sounder>("Sounder");
    ComponentRegistry::Register<ButtonSounds>("ButtonSounds");
    ComponentRegistry::Register<SkeletonAnimationSounds>("SkeletonAnimationSounds");

    ComponentRegistry::Register<BaseAnimate>("BaseAnimate");
    ComponentRegistry::Register<CharacterAnimate>("CharacterAnimate");
    ComponentRegistry::Register<ClipAnimator>("ClipAnimator");

    ComponentRegistry::Register<ImageMaterial>("ImageMaterial");
    ComponentRegistry::Register<ImageSprite>("ImageSprite");
    ComponentRegistry::Register<ImageColor>("ImageColor");
    ComponentRegistry::Register<ImageUI>("ImageUI");
    ComponentRegistry::Register<TextSizeFilter>("TextSizeFilter");
    ComponentRegistry::Register<SliderValueCatcher>("SliderValueCatcher");
    ComponentRegistry::Register<CanvasGroupExtension>("CanvasGroupExtension");
    ComponentRegistry::Register<Shiny>("Shiny");
    ComponentRegistry::Register<BorderHightlight>("BorderHightlight");
    ComponentRegistry::Register<ParticleInteract>("ParticleInteract");
    ComponentRegistry::Register<ParticleDisableCallback>("ParticleDisableCallback");
    ComponentRegistry::Register<ObjectAnimatorDisable>("ObjectAnimatorDisable");
    ComponentRegistry::Register<ButtonKeyBoard>("ButtonKeyBoard");
    ComponentRegistry::Register<GameObjectRenderer>("GameObjectRenderer");

    ComponentRegistry::Register<GameDebug>("GameDebug");

    // The snapping and phase components look up a ScrollRectFixed on their own object when they
    // wake, so a template that names either one needs this component beside it for them to have
    // any effect.
    ComponentRegistry::Register<ScrollRectFixed>("ScrollRectFixed");
    ComponentRegistry::Register<ScrollRectPhase>("ScrollRectPhase");
    ComponentRegistry::Register<ScrollRectSnap>("ScrollRectSnap");
    // No method is bound for this one below: it works from LateUpdate and reports through the
    // list's callback.
    ComponentRegistry::Register<ScrollRectSnapItem>("ScrollRectSnapItem");

    // Each entry pairs a class with a method name; the pointer decides what runs, and the string
    // is only how it is found.
    UIMethods::Register<ButtonSounds>("OnClick", &ButtonSounds::OnClick);
    // SetIndex is bound for two classes, here and on the next entry. The type argument tells them
    // apart, so both entries are needed.
    UIMethods::Register<ImageUI>("SetIndex", &ImageUI::SetIndex);
    UIMethods::Register<ImageColor>("SetIndex", &ImageColor::SetIndex);
    // OnEnable runs the same method, so an event bound to it replays the opening scroll without
    // switching the object off and on.
    UIMethods::Register<ScrollRectPhase>("Action", &ScrollRectPhase::Action);
    // Stepping needs a current item, so a button bound to Next or Previos does nothing until
    // SetItem has chosen one.
    UIMethods::Register<ScrollRectSnap>("Next", &ScrollRectSnap::Next);
    // The string repeats the method's own spelling, and templates have to match it letter for
    // letter.
    UIMethods::Register<ScrollRectSnap>("Previos", &ScrollRectSnap::Previos);
    UIMethods::Register<ObjectAnimatorDisable>("OnEnd", &ObjectAnimatorDisable::OnEnd);
}

} // namespace lw

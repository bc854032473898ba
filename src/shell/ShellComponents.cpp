/*
 * Ties component classes to the names that templates use for them, then binds two board methods by
 * name for widget events. RegisterShellComponents is the single entry point: it registers its own
 * list first and ends by calling the second registration function, so one call covers both lists.
 * The code holds no state of its own; what it writes goes into the registries.
 */
#include "shell/ShellComponents.h"

#include "platform/Templates.h"
#include "platform/ui/UIMethods.h"
#include "shell/BezierBehavior.h"
#include "shell/BoardIntroduceHero.h"
#include "shell/ChaseMove.h"
#include "shell/EdgeDrawer.h"
#include "shell/Extensions.h"
#include "shell/GiftPreviewNormal.h"
#include "shell/GoldUnbent.h"
#include "shell/HeroProcess.h"
#include "shell/HeroSkillDescribe.h"
#include "shell/LanguageText.h"
#include "shell/Line.h"
#include "shell/ObjectBouncing.h"
#include "shell/ObjectPooled.h"
#include "shell/ParabolMove.h"
#include "shell/PointerMove.h"
#include "shell/PolygonDrawer.h"
#include "shell/PoolingManager.h"
#include "shell/Position2DRuntime.h"
#include "shell/RangeDrawer.h"
#include "shell/Shadow.h"
#include "shell/ShellServiceComponents.h"
#include "shell/Stars.h"
#include "shell/TargetMove.h"
#include "shell/TrailReset.h"
#include "shell/TwistedMove.h"
#include "shell/WaveMove.h"

namespace lw {

void RegisterShellComponents() {
    // The string is what a template has to spell, and it is independent of the C++ type. Renaming
    // a class leaves templates working as long as its string stays, while changing a string breaks
    // the templates that use it.
    ComponentRegistry::Register<PoolingManager>("PoolingManager");
    ComponentRegistry::Register<ObjectPooled>("ObjectPooled");
    // The class is nested in Extensions, but its registered name leaves that scope out.
    ComponentRegistry::Register<Extensions::GameObjectDisable>("GameObjectDisable");
    ComponentRegistry::Register<Position2DRuntime>("Position2DRuntime");
    ComponentRegistry::Register<EdgeDrawer>("EdgeDrawer");
    ComponentRegistry::Register<LanguageText>("LanguageText");
    ComponentRegistry::Register<PointerMove>("PointerMove");
    ComponentRegistry::Register<TargetMove>("TargetMove");
    ComponentRegistry::Register<ParabolMove>("ParabolMove");
    ComponentRegistry::Register<TwistedMove>("TwistedMove");
    ComponentRegistry::Register<WaveMove>("WaveMove");
    ComponentRegistry::Register<ChaseMove>("ChaseMove");
    ComponentRegistry::Register<ObjectBouncing>("ObjectBouncing");
    ComponentRegistry::Register<GoldUnbent>("GoldUnbent");
    ComponentRegistry::Register<Line>("Line");
    ComponentRegistry::Register<Shadow>("Shadow");
    ComponentRegistry::Register<TrailReset>("TrailReset");
    ComponentRegistry::Register<BezierBehavior>("BezierBehavior");
    ComponentRegistry::Register<RangeDrawer>("RangeDrawer");
    ComponentRegistry::Register<PolygonDrawer>("PolygonDrawer");
    // The widgets and introduction boards both the menu and the battle show.
    ComponentRegistry::Register<Stars>("Stars");
    ComponentRegistry::Register<GiftPreviewNormal>("GiftPreviewNormal");
    ComponentRegistry::Register<HeroProcess>("HeroProcess");
    ComponentRegistry::Register<HeroSkillDescribe>("HeroSkillDescribe");
    ComponentRegistry::Register<BoardIntroduceHero>("BoardIntroduceHero");
    // This class has no header of its own in the list above; it arrives through another of the
    // included headers.
    ComponentRegistry::Register<BoardIntroducePet>("BoardIntroducePet");
    // Registering a component does not expose its methods. A method that a widget event should
    // reach by name needs its own entry, as here.
    UIMethods::Register<BoardIntroduceHero>("ViewHero", &BoardIntroduceHero::ViewHero);
    UIMethods::Register<BoardIntroducePet>("Continue", &BoardIntroducePet::Continue);
    // Has to stay in this function, because callers register the whole shell through this one
    // call.
    RegisterShellServiceComponents();
}

} // namespace lw

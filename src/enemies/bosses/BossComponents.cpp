/*
 * Ties each boss component type to the string it is registered under, in one function that makes a
 * flat run of Register calls. Each string is spelled exactly like its type, so renaming a type
 * means deciding what happens to the string as well: the compiler does not check that the two
 * agree. A new component needs both its header above and a line below.
 */
#include "enemies/bosses/BossComponents.h"

#include "enemies/bosses/BossArrival.h"
#include "enemies/bosses/BossPart_Infomation.h"
#include "enemies/bosses/CharacterElement.h"
#include "enemies/bosses/Eyestone.h"
#include "enemies/bosses/EyestoneAxit.h"
#include "enemies/bosses/EyestoneBubble.h"
#include "enemies/bosses/EyestoneFinders.h"
#include "enemies/bosses/EyestoneHand.h"
#include "enemies/bosses/EyestoneHead.h"
#include "enemies/bosses/EyestoneLaser.h"
#include "enemies/bosses/EyestoneLaserAttack.h"
#include "enemies/bosses/EyestoneLaserWeapon.h"
#include "enemies/bosses/Ghidorad2.h"
#include "enemies/bosses/Ghidorad2_Destroy.h"
#include "enemies/bosses/Ghidorad2_Motor.h"
#include "enemies/bosses/Ghidorad2_Recovery.h"
#include "enemies/bosses/Ghidorad2_Skills.h"
#include "enemies/bosses/MachineOctopus.h"
#include "enemies/bosses/MachineOctopusBubbleRadar.h"
#include "enemies/bosses/MachineOctopusElement_Blow.h"
#include "enemies/bosses/MachineOctopusElement_Bubble.h"
#include "enemies/bosses/MachineOctopusElement_Rocket.h"
#include "enemies/bosses/MachineOctopusElement_Smash.h"
#include "enemies/bosses/MachineOctopusElement_Spawn.h"
#include "enemies/bosses/MachineOctopusFinders.h"
#include "enemies/bosses/Pinett.h"
#include "enemies/bosses/PinettAnimate.h"
#include "enemies/bosses/PinettSnow.h"
#include "enemies/bosses/Pinett_Attack.h"
#include "enemies/bosses/Pinett_Attacks.h"
#include "enemies/bosses/Pinett_BonusOnDestroy.h"
#include "platform/Templates.h"

namespace lw {

void RegisterBossComponents() {
    // These first three are not bound to one boss: arrival at a wave, the information panel's
    // data, and the hit box that forwards to a parent unit.
    ComponentRegistry::Register<BossArrival>("BossArrival");
    ComponentRegistry::Register<BossPart_Infomation>("BossPart_Infomation");
    ComponentRegistry::Register<CharacterElement>("CharacterElement");
    // Despite its name this is not only the octopus's: EyestoneBubble looks for this component on
    // each shot it spawns and skips a shot that lacks it.
    ComponentRegistry::Register<MachineOctopusBubbleRadar>("MachineOctopusBubbleRadar");
    // EyestoneAxit and EyestoneBubble build on EyestoneElement, which has no entry of its own
    // here; the body collects its parts through that base.
    ComponentRegistry::Register<Eyestone>("Eyestone");
    ComponentRegistry::Register<EyestoneAxit>("EyestoneAxit");
    ComponentRegistry::Register<EyestoneBubble>("EyestoneBubble");
    ComponentRegistry::Register<EyestoneHand>("EyestoneHand");
    ComponentRegistry::Register<EyestoneHead>("EyestoneHead");
    ComponentRegistry::Register<EyestoneLaser>("EyestoneLaser");
    // EyestoneAxit takes its finder from its own object in Awake and fires nothing when there is
    // none, so the part and its finder have to be registered together.
    ComponentRegistry::Register<EyestoneAxit_FindTarget>("EyestoneAxit_FindTarget");
    ComponentRegistry::Register<EyestoneHand_FindTarget>("EyestoneHand_FindTarget");
    ComponentRegistry::Register<EyestoneLaser_FindTarget>("EyestoneLaser_FindTarget");
    ComponentRegistry::Register<EyestoneLaserAttack>("EyestoneLaserAttack");
    ComponentRegistry::Register<EyestoneLaserWeapon>("EyestoneLaserWeapon");
    ComponentRegistry::Register<Ghidorad2>("Ghidorad2");
    ComponentRegistry::Register<Ghidorad2_Motor>("Ghidorad2_Motor");
    ComponentRegistry::Register<Ghidorad2_Recovery>("Ghidorad2_Recovery");
    ComponentRegistry::Register<Ghidorad2_Destroy>("Ghidorad2_Destroy");
    // No include above bears this name; the declaration arrives through another header, so
    // removing an include that seems unrelated can break this line.
    ComponentRegistry::Register<Ghidorad2_Skin>("Ghidorad2_Skin");
    ComponentRegistry::Register<Ghidorad2_BlowFireAction>("Ghidorad2_BlowFireAction");
    ComponentRegistry::Register<Ghidorad2_FireGhostAction>("Ghidorad2_FireGhostAction");
    ComponentRegistry::Register<Ghidorad2_SmashAction>("Ghidorad2_SmashAction");
    ComponentRegistry::Register<Ghidorad2_TailAction>("Ghidorad2_TailAction");
    // The four finders pair by name with the four actions above; a new action that searches for
    // targets the same way needs both lines.
    ComponentRegistry::Register<Ghidorad2_BlowFireAction_FindTarget>("Ghidorad2_BlowFireAction_FindTarget");
    ComponentRegistry::Register<Ghidorad2_FireGhostAction_FindTarget>("Ghidorad2_FireGhostAction_FindTarget");
    ComponentRegistry::Register<Ghidorad2_SmashAction_FindTarget>("Ghidorad2_SmashAction_FindTarget");
    ComponentRegistry::Register<Ghidorad2_TailAction_FindTarget>("Ghidorad2_TailAction_FindTarget");
    ComponentRegistry::Register<MachineOctopus>("MachineOctopus");
    ComponentRegistry::Register<Pinett>("Pinett");
    ComponentRegistry::Register<PinettAnimate>("PinettAnimate");
    ComponentRegistry::Register<PinettSnow>("PinettSnow");
    ComponentRegistry::Register<Pinett_Attack>("Pinett_Attack");
    ComponentRegistry::Register<Pinett_BonusOnDestroy>("Pinett_BonusOnDestroy");
    // This attack and the next two also lack headers named after them, unlike Pinett_Attack, which
    // has its own.
    ComponentRegistry::Register<Pinett_GhostAttack>("Pinett_GhostAttack");
    ComponentRegistry::Register<Pinett_RootsAttack>("Pinett_RootsAttack");
    ComponentRegistry::Register<Pinett_SkullAttack>("Pinett_SkullAttack");
    ComponentRegistry::Register<MachineOctopusElement_Blow>("MachineOctopusElement_Blow");
    ComponentRegistry::Register<MachineOctopusElement_Bubble>("MachineOctopusElement_Bubble");
    ComponentRegistry::Register<MachineOctopusElement_Rocket>("MachineOctopusElement_Rocket");
    ComponentRegistry::Register<MachineOctopusElement_Smash>("MachineOctopusElement_Smash");
    ComponentRegistry::Register<MachineOctopusElement_Spawn>("MachineOctopusElement_Spawn");
    // Only the Rocket and Smash elements have a finder entry here; Blow, Bubble and Spawn have
    // none.
    ComponentRegistry::Register<MachineOctopusElement_Rocket_FindTarget>("MachineOctopusElement_Rocket_FindTarget");
    ComponentRegistry::Register<MachineOctopusElement_Smash_FindTarget>("MachineOctopusElement_Smash_FindTarget");
}

} // namespace lw

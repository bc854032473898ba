#include "enemies/bosses/BossComponents.h"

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
#include "enemies/bosses/MachineOctopus.h"
#include "enemies/bosses/MachineOctopusBubbleRadar.h"
#include "enemies/bosses/MachineOctopusElement_Blow.h"
#include "enemies/bosses/MachineOctopusElement_Bubble.h"
#include "enemies/bosses/MachineOctopusElement_Rocket.h"
#include "enemies/bosses/MachineOctopusElement_Smash.h"
#include "enemies/bosses/MachineOctopusElement_Spawn.h"
#include "enemies/bosses/MachineOctopusFinders.h"
#include "platform/Templates.h"

namespace lw {

void RegisterBossComponents() {
    ComponentRegistry::Register<CharacterElement>("CharacterElement");
    ComponentRegistry::Register<MachineOctopusBubbleRadar>("MachineOctopusBubbleRadar");
    ComponentRegistry::Register<Eyestone>("Eyestone");
    ComponentRegistry::Register<EyestoneAxit>("EyestoneAxit");
    ComponentRegistry::Register<EyestoneBubble>("EyestoneBubble");
    ComponentRegistry::Register<EyestoneHand>("EyestoneHand");
    ComponentRegistry::Register<EyestoneHead>("EyestoneHead");
    ComponentRegistry::Register<EyestoneLaser>("EyestoneLaser");
    ComponentRegistry::Register<EyestoneAxit_FindTarget>("EyestoneAxit_FindTarget");
    ComponentRegistry::Register<EyestoneHand_FindTarget>("EyestoneHand_FindTarget");
    ComponentRegistry::Register<EyestoneLaser_FindTarget>("EyestoneLaser_FindTarget");
    ComponentRegistry::Register<EyestoneLaserAttack>("EyestoneLaserAttack");
    ComponentRegistry::Register<EyestoneLaserWeapon>("EyestoneLaserWeapon");
    ComponentRegistry::Register<MachineOctopus>("MachineOctopus");
    ComponentRegistry::Register<MachineOctopusElement_Blow>("MachineOctopusElement_Blow");
    ComponentRegistry::Register<MachineOctopusElement_Bubble>("MachineOctopusElement_Bubble");
    ComponentRegistry::Register<MachineOctopusElement_Rocket>("MachineOctopusElement_Rocket");
    ComponentRegistry::Register<MachineOctopusElement_Smash>("MachineOctopusElement_Smash");
    ComponentRegistry::Register<MachineOctopusElement_Spawn>("MachineOctopusElement_Spawn");
    ComponentRegistry::Register<MachineOctopusElement_Rocket_FindTarget>("MachineOctopusElement_Rocket_FindTarget");
    ComponentRegistry::Register<MachineOctopusElement_Smash_FindTarget>("MachineOctopusElement_Smash_FindTarget");
}

} // namespace lw

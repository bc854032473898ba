/*
 * Attack only starts the clip; its events throw a box from the muzzle onto a sea road drawn at
 * random.
 */
#include "enemies/bosses/MachineOctopusElement_Spawn.h"

#include "battle/map/Map.h"
#include "battle/state/IBattleServices.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/anim/TrackEntry.h"
#include "towers/projectiles/ProjectileSources.h"
#include "towers/projectiles/SecretBox.h"

namespace lw {

void MachineOctopusElement_Spawn::Attack() {
    ForceAttack(stateAttack);
}

void MachineOctopusElement_Spawn::OnAttackEvent(TrackEntry& entry, const SkeletonEvent&) {
    if (stateAttack.empty() || entry.animationName() != stateAttack)
        return;
    const std::vector<Road>* roads = Map::GetWays(WayType::normal, MovementType::sea);
    // The road is settled before anything is spawned, so a map with no such road leaves no stray
    // box and plays no sound.
    if (!roads || roads->empty())
        return;
    const Road& road = (*roads)[size_t(Random::Game().Range(0, int(roads->size())))];
    const GameObject* from = posAttack.Get();
    GameObject* made =
        ProjectileSources::Spawn(boxSource, from ? from->transform().position() : transform().position());
    // An object without SecretBox cannot be thrown, so it is switched off.
    if (SecretBox* box = made ? made->GetComponent<SecretBox>() : nullptr)
        box->Fire(road);
    else if (made)
        made->SetActive(false);
    BattleServices().PlaySound("throw");
}

} // namespace lw

/*
 * Attack starts the clip, and each matching event fires one bubble, whose muzzle and direction
 * both follow from the index of the event's name in eventAttacks.
 */
#include "enemies/bosses/MachineOctopusElement_Bubble.h"

#include "enemies/bosses/MachineOctopusBubbleRadar.h"
#include "platform/GameObject.h"
#include "platform/anim/SkeletonData.h"
#include "platform/anim/TrackEntry.h"
#include "towers/projectiles/ProjectileSources.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lw {

// Splits a 120 degree fan into equal steps, so the last muzzle ends at 120 degrees whatever their
// number. With 2 muzzles, index 0 gives 240 - 60 = 180, straight left, and index 1 gives 120. The
// max keeps a count of zero from dividing by zero.
Vector3 MachineOctopusElement_Bubble::Direction(int a, int muzzles) {
    const double degrees = 240.0 - double(a + 1) * 120.0 / double(std::max(muzzles, 1));
    const double r = degrees * std::numbers::pi / 180.0;
    return Vector3{float(std::cos(r)), float(std::sin(r)), 0};
}

void MachineOctopusElement_Bubble::Attack() {
    ForceAttack(stateAttack);
}

void MachineOctopusElement_Bubble::OnAttackEvent(TrackEntry& entry, const SkeletonEvent& event) {
    if (stateAttack.empty() || entry.animationName() != stateAttack)
        return;
    const auto it = std::find(eventAttacks.begin(), eventAttacks.end(), event.name);
    const size_t a = size_t(it - eventAttacks.begin());
    if (it == eventAttacks.end() || a >= posAttacks.size())
        return;
    const GameObject* muzzle = posAttacks[a].Get();
    GameObject* shot =
        ProjectileSources::Spawn(bubbleSource, muzzle ? muzzle->transform().position() : transform().position());
    MachineOctopusBubbleRadar* bubble = shot ? shot->GetComponent<MachineOctopusBubbleRadar>() : nullptr;
    if (!bubble) {
        // A spawned object without the bubble component cannot be set up, so it is switched off.
        if (shot)
            shot->SetActive(false);
        return;
    }
    bubble->Range = range;
    bubble->timeStun = timeStun;
    bubble->damager = Damager(damage);
    bubble->layerOpponent = layerTarget;
    bubble->direction = Direction(int(a), int(posAttacks.size()));
    bubble->Action();
}

} // namespace lw

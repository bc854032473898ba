#pragma once
// The MachineOctopus's bubble tentacle: one bubble per muzzle, each on its
// own event of the attack clip, in a fan toward the left.
//
// Contract
// - Attack forces stateAttack on track 1.
// - On an event of stateAttack: a is the index of its name in eventAttacks;
//   an event not in the list, or one past the muzzles (posAttacks shorter
//   than eventAttacks), fires nothing. Else a pooled bubbleSource at
//   posAttacks[a] gets Range = range, timeStun, a damager of `damage`,
//   layerOpponent = layerTarget and Direction(a, muzzles), and starts.
// - Direction(a, n) = (cos d, sin d, 0), d = 240 − (a + 1) × 120 / n
//   degrees: 200, 160 and 120 for 3 muzzles.
// Frame loop only.

#include "enemies/bosses/MachineOctopusElement.h"
#include "platform/Math.h"

#include <cstdint>
#include <string>
#include <vector>

namespace lw {

class MachineOctopusElement_Bubble final : public MachineOctopusElement {
public:
    uint32_t layerTarget = 0;
    std::string stateAttack;
    std::vector<std::string> eventAttacks;
    std::vector<ObjectHandle> posAttacks;
    std::string bubbleSource;
    float range = 2;
    float timeStun = 5;
    float damage = 200000;

    static Vector3 Direction(int a, int muzzles);
    void Attack() override;

    static void Reflect(Fields<MachineOctopusElement_Bubble>& f) {
        ReflectBase(f);
        f.Field("layerTarget", &MachineOctopusElement_Bubble::layerTarget)
            .Field("stateAttack", &MachineOctopusElement_Bubble::stateAttack)
            .Field("eventAttacks", &MachineOctopusElement_Bubble::eventAttacks)
            .Field("posAttacks", &MachineOctopusElement_Bubble::posAttacks)
            .Field("bubbleSource", &MachineOctopusElement_Bubble::bubbleSource)
            .Field("range", &MachineOctopusElement_Bubble::range)
            .Field("timeStun", &MachineOctopusElement_Bubble::timeStun)
            .Field("damage", &MachineOctopusElement_Bubble::damage);
    }

protected:
    void OnAttackEvent(TrackEntry& entry, const SkeletonEvent& event) override;
};

} // namespace lw

#pragma once
// The MachineOctopus's spawn tentacle: it throws a box onto a sea road that
// breaks open and lets enemies out there (counted, by "box").
//
// Contract
// - Attack forces stateAttack on track 1.
// - On an event of stateAttack: one of the map's normal sea roads at a
//   uniform index gets a pooled boxSource from posAttack (SecretBox::Fire);
//   "throw". A map without such a road throws nothing.
// Frame loop only.

#include "enemies/bosses/MachineOctopusElement.h"

#include <string>

namespace lw {

class MachineOctopusElement_Spawn final : public MachineOctopusElement {
public:
    std::string stateAttack;
    std::string boxSource;
    ObjectHandle posAttack;

    void Attack() override;

    static void Reflect(Fields<MachineOctopusElement_Spawn>& f) {
        ReflectBase(f);
        f.Field("stateAttack", &MachineOctopusElement_Spawn::stateAttack)
            .Field("boxSource", &MachineOctopusElement_Spawn::boxSource)
            .Field("posAttack", &MachineOctopusElement_Spawn::posAttack);
    }

protected:
    void OnAttackEvent(TrackEntry& entry, const SkeletonEvent& event) override;
};

} // namespace lw

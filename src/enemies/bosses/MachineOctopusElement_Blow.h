#pragma once
// The MachineOctopus's blow tentacle: its blow speeds every enemy on the
// map up.
//
// Contract
// - Attack forces stateAttack on track 1.
// - On an event of stateAttack: blowObj on; every collider within 20 of the
//   map's origin on layerTarget that takes speed-ups gets
//   SpeedUp(timeSpeedUp); "octopus_blow".
// Frame loop only.

#include "enemies/bosses/MachineOctopusElement.h"

#include <cstdint>
#include <string>
#include <vector>

namespace lw {

class Collider2D;

class MachineOctopusElement_Blow final : public MachineOctopusElement {
public:
    static constexpr float kReach = 20;

    uint32_t layerTarget = 0;
    std::string stateAttack;
    ObjectHandle blowObj;
    float timeSpeedUp = 5;

    void Attack() override;

    void Awake() override;

    static void Reflect(Fields<MachineOctopusElement_Blow>& f) {
        ReflectBase(f);
        f.Field("layerTarget", &MachineOctopusElement_Blow::layerTarget)
            .Field("stateAttack", &MachineOctopusElement_Blow::stateAttack)
            .Field("blowObj", &MachineOctopusElement_Blow::blowObj)
            .Field("timeSpeedUp", &MachineOctopusElement_Blow::timeSpeedUp);
    }

protected:
    void OnAttackEvent(TrackEntry& entry, const SkeletonEvent& event) override;

private:
    std::vector<Collider2D*> m_colliders;
};

} // namespace lw

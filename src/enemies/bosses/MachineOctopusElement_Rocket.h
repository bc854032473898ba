#pragma once
// The MachineOctopus's rocket tentacle: a salvo of rockets, one per entry
// of `datas`, each launched on its own event of the attack clip.
//
// Contract
// - Attack forces stateAttack on track 1 and chooses the aim points
//   (posFires), one per entry of datas in order: a target of the finder
//   (every valid target on screen) not chosen yet, at a uniform index,
//   while any remains; else a random point with x in [−8, 0], y in [−5, 4]
//   and z 0.
// - On an event of stateAttack: the first entry whose eventName is the
//   event's launches a pooled rocketSource from its muzzle's x and y (the
//   aim's z), with a damager of `damage`, a blast Range of kBlast and
//   layerOpponent, at its aim point (RocketPointer::Fire). An event named
//   eventExplosive plays "explosive_type2".
// Frame loop only.

#include "enemies/bosses/MachineOctopusElement.h"
#include "enemies/bosses/MachineOctopusFinders.h"
#include "platform/Math.h"

#include <cstdint>
#include <string>
#include <vector>

namespace lw {

class MachineOctopusElement_Rocket final : public MachineOctopusElement {
public:
    static constexpr float kBlast = 2;

    struct Data {
        std::string eventName;
        ObjectHandle posAttack;
    };

    uint32_t layerOpponent = 0;
    std::string stateAttack;
    std::string eventExplosive;
    std::vector<Data> datas;
    std::string rocketSource;
    Handle<MachineOctopusElement_Rocket_FindTarget> findTarget;
    float damage = 0;
    std::vector<Vector3> posFires;

    void Attack() override;

    void Awake() override;

    static void Reflect(Fields<MachineOctopusElement_Rocket>& f) {
        ReflectBase(f);
        f.Field("layerOpponent", &MachineOctopusElement_Rocket::layerOpponent)
            .Field("stateAttack", &MachineOctopusElement_Rocket::stateAttack)
            .Field("eventExplosive", &MachineOctopusElement_Rocket::eventExplosive)
            .Field("eventNames", &MachineOctopusElement_Rocket::m_eventNames)
            .Field("posAttacks", &MachineOctopusElement_Rocket::m_posAttacks)
            .Field("rocketSource", &MachineOctopusElement_Rocket::rocketSource)
            .Field("damage", &MachineOctopusElement_Rocket::damage);
    }

protected:
    void OnAttackEvent(TrackEntry& entry, const SkeletonEvent& event) override;

private:
    // The template's two parallel lists, zipped into `datas` when the
    // tentacle wakes (the shorter one sets the number of rockets).
    std::vector<std::string> m_eventNames;
    std::vector<ObjectHandle> m_posAttacks;
    std::vector<GameObject*> m_targets;
};

} // namespace lw

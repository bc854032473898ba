#pragma once
// The MachineOctopus's smash tentacle: it sinks, surfaces beside a chosen
// target and smashes the ground there.
//
// Contract
// - CanAction: among the finder's targets on the whole view (its PosCheck
//   the map's origin, Range 20), tower points without towers left out, one
//   at a uniform index becomes `target`; ready when the base holds and
//   there is one.
// - Attack: posStand = StandFor(target, own z): kBeside to the right of the
//   target, never left of x = kMinX. Standing there already, stateAttack is
//   forced on track 1; else stateTele plays once on track 1: on its events
//   the tentacle jumps to posStand, and when it completes stateAttack is
//   forced.
// - On an event of stateAttack: the finder searches kReach around posAttack;
//   a pooled explosiveSource shows there, "explosive_type1"; every unit
//   found is hit (damager of `damage`), stunned for timeStun and, if it is
//   a tower point, shut for timeStun with "TowerDeactivate_Burn"; the
//   camera shakes 0.3 s.
// Frame loop only.

#include "enemies/bosses/MachineOctopusElement.h"
#include "enemies/bosses/MachineOctopusFinders.h"
#include "platform/Math.h"

#include <string>
#include <vector>

namespace lw {

class MachineOctopusElement_Smash final : public MachineOctopusElement {
public:
    static constexpr float kBeside = 4.3f;
    static constexpr float kMinX = 2;
    static constexpr float kWholeView = 20;
    static constexpr float kReach = 2;
    static constexpr float kShake = 0.3f;
    static constexpr const char* kDeactivateEffect = "TowerDeactivate_Burn";

    std::string stateTele;
    std::string stateAttack;
    ObjectHandle posAttack;
    std::string explosiveSource;
    float damage = 0;
    float timeStun = 0;
    Handle<MachineOctopusElement_Smash_FindTarget> findTarget;
    ObjectHandle target;
    Vector3 posStand{};

    static Vector3 StandFor(Vector3 target, float z);
    bool CanAction() override;
    void Attack() override;

    void Awake() override;
    void Start() override;

    static void Reflect(Fields<MachineOctopusElement_Smash>& f) {
        ReflectBase(f);
        f.Field("stateTele", &MachineOctopusElement_Smash::stateTele)
            .Field("stateAttack", &MachineOctopusElement_Smash::stateAttack)
            .Field("posAttack", &MachineOctopusElement_Smash::posAttack)
            .Field("explosiveSource", &MachineOctopusElement_Smash::explosiveSource)
            .Field("damage", &MachineOctopusElement_Smash::damage)
            .Field("timeStun", &MachineOctopusElement_Smash::timeStun);
    }

protected:
    void OnAttackEvent(TrackEntry& entry, const SkeletonEvent& event) override;

private:
    void OnComplete(TrackEntry& entry);
    std::vector<GameObject*> m_found;
    bool m_completeSubscribed = false;
};

} // namespace lw

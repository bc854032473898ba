#pragma once
// The stage's musketeer squad as one movable unit: the player drags its one
// control and every musketeer walks to its own place of the formation
// around the drop point. The stage scripts will bring the squad in and
// activate it; until then this plain form does both itself when the stage
// says so (activeOnStart).
//
// Contract
// - Instance() is the scene's squad from its Awake until it is destroyed.
// - Start: with musketeerSource set, one pooled musketeer of that template
//   is brought in per entry of `places` (the squad object's position plus
//   the place, z = y) at the end of the first frame, spawned (ObjectInit)
//   and logged as "ally_spawned" {ally, by: "stage", position}; then, with
//   activeOnStart, the squad activates.
// - AddMusketeer(o) joins an object made elsewhere to the squad.
// - Activate() records each musketeer's offset: the squad object's position
//   minus the musketeer's (z = y). Activating again records them anew.
// - CanMove() is always true: the control hands out its marker whatever
//   the squad's state.
// - SetDestination(goal, callBack, multiply): while active, every living
//   musketeer gets the order goal minus its offset at speed × multiply
//   (so the squad keeps its formation around goal) and one of `sounds`
//   plays (none when the list is empty); before Activate it does nothing.
//   callBack is never called: each musketeer reports to nobody.
// Frame loop only. The squad's lists are sized once when it comes in.

#include "battle/core/IMovement.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Routine.h"
#include "platform/Templates.h"

#include <string>
#include <vector>

namespace lw {

class MusketeersManager : public Component, public IMovement {
public:
    static MusketeersManager* Instance();

    std::string musketeerSource;
    std::vector<Vector3> places;
    std::vector<std::string> sounds;
    bool activeOnStart = true;

    bool active() const { return m_active; }
    const std::vector<ObjectHandle>& musketeers() const { return m_musketeers; }
    // The recorded offset of musketeer i (zero before Activate).
    Vector3 offset(size_t index) const;

    void AddMusketeer(GameObject* musketeer);
    virtual void Activate();

    void SetDestination(Vector3 goal, MoveCallback callBack, float multiply) override;
    bool CanMove() override { return true; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static void Reflect(Fields<MusketeersManager>& f) {
        f.Field("musketeerSource", &MusketeersManager::musketeerSource)
            .Field("places", &MusketeersManager::places)
            .Field("sounds", &MusketeersManager::sounds)
            .Field("activeOnStart", &MusketeersManager::activeOnStart);
    }

private:
    Routine IEBringIn();

    std::vector<ObjectHandle> m_musketeers;
    std::vector<Vector3> m_offsets;
    bool m_active = false;
};

} // namespace lw

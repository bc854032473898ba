#pragma once
// The stage's musketeer squad as one movable unit: the player drags its one
// control and every musketeer walks to its own place of the formation
// around the drop point.
//
// Contract
// - Instance() is the scene's squad from its Awake until it is destroyed.
// - Landing (Init(), the first map's ship calls it at its door): one random
//   sound of `sounds`; then for each landing post of `posInits` in order a
//   pooled copy of musketeersSource (a template object) is placed at
//   posStart, spawned (ObjectInit) and ordered to walk to its post, joins
//   `musketeers`, and 0.5 s of game time passes (also after the last); then
//   initSuccess turns true.
// - SetToNewPos(): one random sound; musketeer i walks to posTo[i] and its
//   formation offset becomes center - posTo[i] (for the first
//   min(posTo, musketeers) of them).
// - A squad without posts (a stage without a ship): with musketeersSource
//   set, one pooled musketeer (by template name, from the battle's pool
//   sources) is brought in per entry of `places` (the squad object's
//   position plus the place, z = y) at the end of the first frame, spawned
//   and logged as "ally_spawned" {ally, by: "stage", position}; then, with
//   activeOnStart, the squad activates.
// - AddMusketeer(o) joins an object made elsewhere to the squad.
// - Activate() records each musketeer's offset as the squad object's
//   position minus the musketeer's (z = y) and sets activate.
// - CanMove() is always true: the control hands out its marker whatever
//   the squad's state.
// - SetDestination(goal, callBack, multiply): while `activate`, every
//   active living musketeer gets the order goal minus its offset (0 when
//   none was recorded) at speed × multiply with callBack (so it runs once
//   per arriving musketeer), and one of `sounds` plays (none when the list
//   is empty); before that it does nothing.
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
    static constexpr float kLandingGap = 0.5f;

    static MusketeersManager* Instance();

    // The musketeer's template: an object of the scene (landing) or the
    // name of one of the battle's pool sources (a squad without posts).
    ObjectHandle musketeersSource;
    std::string musketeerSource;
    ObjectHandle posStart;
    ObjectHandle center;
    std::vector<ObjectHandle> posInits;
    std::vector<ObjectHandle> posTo;
    std::vector<Vector3> places;
    std::vector<std::string> sounds;
    bool activeOnStart = true;

    std::vector<ObjectHandle> musketeers;
    bool initSuccess = false;
    bool activate = false;

    bool active() const { return activate; }
    // The recorded offset of musketeer i (zero before one is recorded).
    Vector3 offset(size_t index) const;

    void Init();
    void SetToNewPos();
    void AddMusketeer(GameObject* musketeer);
    virtual void Activate();

    void SetDestination(Vector3 goal, MoveCallback callBack, float multiply) override;
    bool CanMove() override { return true; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static void Reflect(Fields<MusketeersManager>& f) {
        f.Field("musketeersSource", &MusketeersManager::musketeersSource)
            .Field("musketeerSource", &MusketeersManager::musketeerSource)
            .Field("posStart", &MusketeersManager::posStart)
            .Field("center", &MusketeersManager::center)
            .Field("posInits", &MusketeersManager::posInits)
            .Field("posTo", &MusketeersManager::posTo)
            .Field("places", &MusketeersManager::places)
            .Field("sounds", &MusketeersManager::sounds)
            .Field("activeOnStart", &MusketeersManager::activeOnStart);
    }

private:
    Routine IEBringIn();
    Routine IEInit();
    void PlaySquadSound();

    std::vector<Vector3> m_offsets;
};

} // namespace lw

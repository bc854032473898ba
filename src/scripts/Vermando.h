#pragma once
// The Vermando of its set piece: while it is out it idles with a joke now
// and then, and casts its buff on the enemies around it; at the fifth wave
// it stands up in a transformation that leaves an enemy walking a road in
// its place.
//
// Contract
// - Init (its spawn protocol, run when its appearance ends) starts the idle
//   sequence (stateIdle looping on track 0; whenever it is the current
//   animation there, stateJoke once on track 1, then a pause of 10 to 15 s)
//   and the buff sequence (stateBuff once on track 1, then 15 to 20 s). The
//   joke and the buff share track 1: the later one replaces the earlier.
//   Both end when the object is switched off.
// - Each animation event of stateBuff gives every enemy found within 20 of
//   it (its layerOpponent, any movement kind) one Vermando buff stack of
//   5 s and plays "vermando_buff"; with none in reach it buffs nothing.
// - Standup plays stateTransform once on track 3. Its first event releases
//   one enemy of databaseSpawn at the Vermando's position on lane 0 of the
//   map's road named `path`, at its start ("enemy_spawned" by "vermando");
//   when the clip ends the Vermando is despawned. The replacement comes once
//   per battle: a later event, a later Standup or a clip without events
//   (released at its end) brings no second one. A missing clip releases at
//   once and despawns; an unknown road or kind releases nothing (logged)
//   and the Vermando still goes.
// Frame loop only; its pauses are in game time.

#include "battle/core/Base_FindTarget.h"
#include "battle/core/IObjectInit.h"
#include "enemies/Enemy_Data.h"
#include "platform/Handle.h"
#include "platform/Routine.h"
#include "platform/Templates.h"

#include <string>

namespace lw {

class BaseAnimate;
class EnemyDatabase;

class Vermando final : public Base_FindTarget, public IObjectInit {
public:
    static constexpr float kRange = 20;
    static constexpr float kBuffTime = 5;
    static constexpr float kJokeWaitMin = 10;
    static constexpr float kJokeWaitMax = 15;
    static constexpr float kBuffWaitMin = 15;
    static constexpr float kBuffWaitMax = 20;
    static constexpr int kTrackIdle = 0;
    static constexpr int kTrackAction = 1;
    static constexpr int kTrackTransform = 3;

    std::string stateIdle;
    std::string stateJoke;
    std::string stateBuff;
    std::string stateTransform;
    const EnemyDatabase* databaseSpawn = nullptr;
    // The name of the map's road (its path object under "Paths").
    std::string path;
    Handle<BaseAnimate> animate;

    float range() const override { return kRange; }
    Vector3 posCheck() const override;
    const std::vector<MovementType>* typeTargets() const override { return nullptr; }
    float rangeExtent() const override { return 0; }

    void Init() override;
    void Standup();
    void Spawn();
    bool spawned() const { return m_spawned; }

    void Awake() override;
    void Start() override;

    static void Reflect(Fields<Vermando>& f) {
        ReflectBase(f);
        f.Field("stateIdle", &Vermando::stateIdle)
            .Field("stateJoke", &Vermando::stateJoke)
            .Field("stateBuff", &Vermando::stateBuff)
            .Field("stateTransform", &Vermando::stateTransform)
            .Field("databaseSpawn", &Vermando::databaseSpawn)
            .Field("path", &Vermando::path);
    }

private:
    Routine IEIdle();
    Routine IEAction();
    void Buff();
    void Transformed();

    RoutineHandle m_idle;
    RoutineHandle m_action;
    bool m_standing = false;
    bool m_spawned = false;
};

} // namespace lw

#pragma once
// Pinett: the stage boss that sleeps on its map, throws snowballs that bring
// enemies onto the lanes, and breaks out to roam and fight.
//
// Contract
// - Start: subscribes OnCallWave to the spawner's wave call and the
//   skeleton's events, and sets `sleep`. A `path` the template leaves empty
//   is the map's road named `pathName` (the roads are built after the map's
//   objects are made, so the template names the road).
// - OnCallWave (WaveCurrent is the wave just called): at wave kWaveSnow the
//   component's routines stop and IESnow starts; at kWaveWake they stop
//   (the snow ends) and IEWakeup starts; any other wave changes nothing.
// - IESnow: after the frame's end, endlessly: a random 60 to 80 s, then
//   stateAlert forced on track 2 and waited for. Each event of stateAlert
//   throws kSnowballs balls (Spawn): each on a lane drawn among the path's
//   lanes, from 3 above its first point, with an enemy drawn from
//   dataSpawns.
// - IEWakeup: the camera flies in (speed kZoomSpeed, kZoom of its size) and
//   is waited for; `wall` off; stateWakeup once on track 1 with
//   "pinett_appear", waited for (its events shake the camera 1 s with
//   "explosive_type1"); the object's spawn fan-out; 3 s; the camera back to
//   the origin; then endlessly a move order (IMovement on the object) to
//   one of `flags` drawn at random, and a random 10 to 20 s.
// - Init (spawn fan-out): the boss counts as one enemy ("boss_phase"
//   "woke") and `sleep` clears. OnDestroyObject (despawn fan-out): it leaves
//   the count ("dead") only when Init counted it, so a despawn while asleep
//   changes nothing. Pinett sets no deadline.
// Frame loop only.

#include "battle/core/IObjectDestroy.h"
#include "battle/core/IObjectInit.h"
#include "battle/map/Path.h"
#include "data/EnemyID.h"
#include "enemies/bosses/BossBattle.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Routine.h"
#include "platform/Templates.h"

#include <string>
#include <vector>

namespace lw {

class BaseAnimate;

class TrackEntry;
struct SkeletonEvent;

class Pinett final : public Component, public IObjectInit, public IObjectDestroy {
public:
    static constexpr const char* kBossName = "Pinett";
    static constexpr int kWaveSnow = 2;
    static constexpr int kWaveWake = 4;
    static constexpr int kSnowballs = 3;
    static constexpr float kThrowHeight = 3;
    static constexpr float kSnowMin = 60;
    static constexpr float kSnowMax = 80;
    static constexpr float kZoom = 0.8f;
    static constexpr float kZoomSpeed = 0.8f;
    static constexpr float kShake = 1;
    static constexpr float kAfterWake = 3;
    static constexpr float kRoamMin = 10;
    static constexpr float kRoamMax = 20;

    std::string stateAlert;
    std::vector<EnemyID> dataSpawns;
    Handle<Path> path;
    std::string pathName;
    std::string snowSource;
    std::string stateWakeup;
    ObjectHandle wall;
    std::vector<ObjectHandle> flags;
    bool sleep = false;
    Handle<BaseAnimate> animate;

    const BossCount& count() const { return m_count; }
    void OnCallWave();
    void Spawn();

    void Init() override;
    void OnDestroyObject() override;
    void Awake() override;
    void Start() override;

    static void Reflect(Fields<Pinett>& f) {
        f.Field("stateAlert", &Pinett::stateAlert)
            .Field("dataSpawns", &Pinett::dataSpawns)
            .Field("path", &Pinett::path)
            .Field("pathName", &Pinett::pathName)
            .Field("snowSource", &Pinett::snowSource)
            .Field("stateWakeup", &Pinett::stateWakeup)
            .Field("wall", &Pinett::wall)
            .Field("flags", &Pinett::flags);
    }

private:
    Routine IESnow();
    Routine IEWakeup();
    void OnEvent(TrackEntry& entry, const SkeletonEvent& event);
    BossCount m_count;
    bool m_subscribed = false;
};

} // namespace lw

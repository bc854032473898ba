#pragma once
// The Captain of the captain's stage: a scripted character who stands on the
// map while Dylan has not joined the player. He strolls between his points,
// shoots or calls enemies (Captain_Attack), acts a fight on each of the
// first four wave calls and turns angry from the fifth, and then leaves the
// map to an enemy of his kind that walks his road.
//
// Contract
// - Instance() is the battle's Captain from his Awake until his object is
//   destroyed. When Dylan is unlocked at Awake the object is despawned at
//   once (ObjectInit::DestroyObject) and nothing else runs.
// - Init (spawn; the template sets ObjectInit's initOnEnable) starts the
//   stroll: forever, with a chance of 30 in 100 (game random, drawn at once)
//   walk to GetDestination(), then 5 s of game time.
// - GetDestination(): the stroll point indexPointMove, the index moving on
//   and starting over after the last; without points his own position.
// - Wave calls (from Start): at wave 1 to 4 stateFight once on track 2, from
//   wave 5 stateAngry once on track 2 (a second angry call starts it again).
// - When an angry clip ends (or at once on an angry wave call when he has no
//   skeleton to play it) he is despawned and Spawn() runs, once per battle.
// - Spawn(): startPoint is moved to his position, the lanes of `path` are
//   built afresh and databaseSpawn's enemy is released on lane 0 of them at
//   distance 0, at his position (one more in the enemy count, by "captain");
//   "dylan_voice4" plays. The lanes are kept here for the enemy's walk.
// - Joke(): stateJoke once on track 3 and "dylan_voice4".
// - IsAction(): stateFight or stateAngry plays on track 2.
// Frame loop only.

#include "battle/core/IObjectInit.h"
#include "battle/map/Map.h"
#include "enemies/Enemy_Data.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Routine.h"
#include "platform/Templates.h"

#include <string>
#include <vector>

namespace lw {

class BaseAnimate;
class Captain_Motor;
class EnemyDatabase;
class Path;
class TrackEntry;

class Captain final : public Component, public IObjectInit {
public:
    static constexpr int kChanceMove = 30;
    static constexpr float kStrollWait = 5;
    static constexpr int kLastFightWave = 4;

    std::string stateFight = "fight";
    std::string stateAngry = "angry";
    std::string stateJoke = "joke";
    std::vector<ObjectHandle> pointsMove;
    const EnemyDatabase* databaseSpawn = nullptr;
    Handle<Path> path;
    ObjectHandle startPoint;
    int indexPointMove = 0;

    static Captain* Instance();

    void Joke();
    bool IsAction();
    Vector3 GetDestination();
    void Spawn();
    // True once the replacement has been released.
    bool replaced() const { return m_replaced; }

    void Init() override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static void Reflect(Fields<Captain>& f) {
        f.Field("stateFight", &Captain::stateFight)
            .Field("stateAngry", &Captain::stateAngry)
            .Field("stateJoke", &Captain::stateJoke)
            .Field("pointsMove", &Captain::pointsMove)
            .Field("databaseSpawn", &Captain::databaseSpawn)
            .Field("path", &Captain::path)
            .Field("startPoint", &Captain::startPoint);
    }

private:
    Routine IEAction();
    void OnCallWave();
    void OnAnimationComplete(TrackEntry& entry);
    void Replace();

    Handle<BaseAnimate> m_animate;
    Handle<Captain_Motor> m_motor;
    Road m_road;
    bool m_replaced = false;
};

} // namespace lw

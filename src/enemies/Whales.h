#pragma once
// The whales of a stage map, a set piece that feeds a road with enemies.
// From its start, in game time: stateIdle loops on track 0 until the wave
// counter reaches waveAction; then, again and again: a wait of 25 to 30 s
// (uniform, game random), `bubbles` on for 4 s, stateAppear once, 2 s of
// stateIdle_Attack looping, stateAttack once and its length plus 1 s,
// stateDisappear once, stateIdle looping. Any event of stateAttack fires a
// pooled ball of ballSource (a template name) from posAttack to posFire,
// which breaks there and lets ten enemies drawn from dataSpawns onto road
// pathIndex of the map's road roads (WhalesBall: released by "whale", each
// counted as it comes). An empty list lets nobody out.

#include "enemies/Enemy_Data.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Routine.h"
#include "platform/Templates.h"

#include <string>
#include <vector>

namespace lw {

class BaseAnimate;

class Whales final : public Component {
public:
    static constexpr float kWaitMin = 25;
    static constexpr float kWaitMax = 30;
    static constexpr float kBubbles = 4;
    static constexpr float kIdleAttack = 2;
    static constexpr float kAfterAttack = 1;

    std::string stateIdle = "idle";
    std::string stateAppear = "appear";
    std::string stateIdle_Attack = "idle_attack";
    std::string stateAttack = "attack";
    std::string stateDisappear = "disappear";
    int waveAction = 1;
    int pathIndex = 0;
    std::vector<const EnemyDatabase*> dataSpawns;
    std::string ballSource;
    ObjectHandle bubbles;
    ObjectHandle posAttack;
    ObjectHandle posFire;
    Handle<BaseAnimate> animate;

    // Fires one ball now (the attack's event).
    void Fire();
    int shots() const { return m_shots; }

    void Awake() override;
    void Start() override;

    static void Reflect(Fields<Whales>& f) {
        f.Field("stateIdle", &Whales::stateIdle)
            .Field("stateAppear", &Whales::stateAppear)
            .Field("stateIdle_Attack", &Whales::stateIdle_Attack)
            .Field("stateAttack", &Whales::stateAttack)
            .Field("stateDisappear", &Whales::stateDisappear)
            .Field("waveAction", &Whales::waveAction)
            .Field("pathIndex", &Whales::pathIndex)
            .Field("dataSpawns", &Whales::dataSpawns)
            .Field("ballSource", &Whales::ballSource)
            .Field("bubbles", &Whales::bubbles)
            .Field("posAttack", &Whales::posAttack)
            .Field("posFire", &Whales::posFire);
    }

private:
    Routine IEAction();
    float Play(const std::string& state, bool loop);

    std::vector<EnemyID> m_kinds;
    int m_shots = 0;
};

} // namespace lw

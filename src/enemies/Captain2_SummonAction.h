#pragma once
// The enemy captain's summoning: every few seconds it stands for a phase
// and calls five soldiers onto the lanes ahead of it.
//
// Contract
// - Init (spawn) restarts the cycle, a routine of game time repeated while
//   the object lives: wait a uniform [4, 5] s; `action` on; while the
//   captain is alive stateSummon plays once on track 2 at speed 1; wait
//   kPhase s; `action` off. The motor stands while `action` holds, the
//   attack waits while `summoning()` (stateSummon on track 2).
// - Every animation event raised by stateSummon plays "captain_summon_1" or
//   "_2" and calls a group: for lane i = 0 to 4, kSoldierGap s apart, one
//   enemy of dataSummon comes onto the captain's road through the wave
//   spawner's release (one more in the count, "enemy_spawned" by "summon"),
//   placed at the captain plus (u, v, v) with u, v uniform in [-0.5, 0.5],
//   on lane i (clamped to the road's lanes) at the captain's distance +
//   kAhead. A clip with two events calls two groups.
// - Despawn clears `action`; the routines end with the object.

#include "battle/core/IObjectDestroy.h"
#include "battle/core/IObjectInit.h"
#include "enemies/Enemy_Data.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Routine.h"
#include "platform/Templates.h"

#include <string>

namespace lw {

class BaseAnimate;
class Base_Healthy;
class Enemy_Motor;

class Captain2_SummonAction : public Component, public IObjectInit, public IObjectDestroy {
public:
    static constexpr int kSoldiers = 5;
    static constexpr float kSoldierGap = 0.2f;
    static constexpr float kPhase = 15;
    static constexpr float kAhead = 2;
    static constexpr float kWaitMin = 4;
    static constexpr float kWaitMax = 5;

    std::string stateSummon;
    const EnemyDatabase* dataSummon = nullptr;
    bool action = false;
    Handle<BaseAnimate> animate;
    Handle<Base_Healthy> healthy;
    Handle<Enemy_Motor> motor;

    bool summoning() const;
    void Init() override;
    void OnDestroyObject() override { action = false; }

    void Awake() override;
    void Start() override;

    static void Reflect(Fields<Captain2_SummonAction>& f) {
        f.Field("stateSummon", &Captain2_SummonAction::stateSummon)
            .Field("dataSummon", &Captain2_SummonAction::dataSummon);
    }

private:
    Routine IECycle();
    Routine IECallSoldiers();
    void CallSoldier(int lane);
    bool IsAlive() const;
};

} // namespace lw

/*
 * Runs two kinds of routine on one captain: an endless cycle, started by Init, that raises and
 * drops `action` around the summoning clip, and a short one for each event of that clip, which
 * releases a group of soldiers. The two are linked only by the animation: the cycle plays the
 * clip, and the callback added in Start answers its events.
 */
#include "enemies/Captain2_SummonAction.h"

#include "battle/core/Base_Healthy.h"
#include "battle/flow/GamePlay_SpawnEnemies.h"
#include "battle/state/IBattleServices.h"
#include "enemies/Enemy_Motor.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "shell/BaseAnimate.h"

namespace lw {

void Captain2_SummonAction::Awake() {
    GameObject* o = gameObject();
    animate = Handle<BaseAnimate>(o->GetComponentInChildren<BaseAnimate>(true));
    healthy = Handle<Base_Healthy>(o->GetComponent<Base_Healthy>());
    motor = Handle<Enemy_Motor>(o->GetComponent<Enemy_Motor>());
}

void Captain2_SummonAction::Start() {
    if (BaseAnimate* a = animate.Get()) {
        // The callback holds a handle and not `this`, so an event that arrives once the component
        // is gone does nothing.
        Handle<Captain2_SummonAction> self(this);
        a->AddEvent([self](TrackEntry& entry, const SkeletonEvent&) {
            Captain2_SummonAction* s = self.Get();
            if (!s || entry.trackIndex() != 2 || !s->summoning())
                return;
            // The upper bound is exclusive, so the draw is 1 or 2.
            BattleServices().PlaySound(Random::Cosmetic().Range(1, 3) == 1 ? "captain_summon_1" : "captain_summon_2");
            s->StartCoroutine(s->IECallSoldiers());
        });
    }
}

bool Captain2_SummonAction::IsAlive() const {
    const Base_Healthy* h = healthy.Get();
    return !h || h->IsLife();
}

bool Captain2_SummonAction::summoning() const {
    BaseAnimate* a = animate.Get();
    return a && !stateSummon.empty() && a->IsAnimation(stateSummon, 2);
}

void Captain2_SummonAction::Init() {
    action = false;
    // Without this stop a respawned captain would run two cycles writing the same `action`, and a
    // group left half called would go on.
    StopAllCoroutines();
    StartCoroutine(IECycle());
}

Routine Captain2_SummonAction::IECycle() {
    for (;;) {
        co_await WaitForSeconds{Random::Game().Range(kWaitMin, kWaitMax)};
        action = true;
        // Death skips only the clip: `action` still holds for the whole phase.
        if (IsAlive())
            if (BaseAnimate* a = animate.Get())
                a->ForceAnimation(stateSummon, 2, 1);
        co_await WaitForSeconds{kPhase};
        action = false;
    }
}

Routine Captain2_SummonAction::IECallSoldiers() {
    for (int lane = 0; lane < kSoldiers; ++lane) {
        // Lane 0 is served at once and lane 4 after four gaps, 0.8 s later.
        if (lane > 0)
            co_await WaitForSeconds{kSoldierGap};
        CallSoldier(lane);
    }
}

void Captain2_SummonAction::CallSoldier(int lane) {
    GamePlay_SpawnEnemies* spawner = GamePlay_SpawnEnemies::Instance();
    const Enemy_Motor* m = motor.Get();
    if (!spawner || !dataSummon || !m || !m->path)
        return;
    const float u = Random::Game().Range(-0.5f, 0.5f), v = Random::Game().Range(-0.5f, 0.5f);
    // A captain at distance 10 gets its soldiers at 12; the same v shifts y and z together.
    spawner->ReleaseEnemy(dataSummon->enemyID, *m->path, lane, m->currentDistance() + kAhead,
                          transform().position() + Vector3{u, v, v}, "summon");
}

} // namespace lw

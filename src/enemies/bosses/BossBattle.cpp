/*
 * Gives bosses their common battle plumbing. BossCount keeps one object's share of the global
 * enemy count, and IECheckEnd polls that same count to decide when the last-wave deadline starts.
 * The remaining functions remove a boss and write its event-log records.
 */
#include "enemies/bosses/BossBattle.h"

#include "battle/core/Base_Healthy.h"
#include "battle/core/ObjectInit.h"
#include "battle/flow/GamePlay_Controller.h"
#include "battle/flow/GamePlay_SpawnEnemies.h"
#include "battle/hud/GamePlay_UIs.h"
#include "battle/state/GamePlay_Data.h"
#include "battle/state/IBattleServices.h"
#include "battle/state/Timer.h"
#include "platform/EventLog.h"
#include "platform/GameObject.h"

namespace lw {

// The flag makes the call idempotent: two Add calls followed by two Remove calls change the count
// by +1 and then -1, never by 2.
void BossCount::Add() {
    if (m_counted)
        return;
    m_counted = true;
    GamePlay_Data::SetCountEnemies(GamePlay_Data::CountEnemies() + 1);
}

void BossCount::Remove() {
    if (!m_counted)
        return;
    m_counted = false;
    GamePlay_Data::SetCountEnemies(GamePlay_Data::CountEnemies() - 1);
}

// The handle and strings are taken by value because the routine outlives the call that starts it;
// references could dangle after the first wait.
Routine IECheckEnd(Handle<Base_Healthy> counting, std::string boss, std::string sound, bool onlyIfAlive) {
    co_await WaitUntil([] {
        const GamePlay_SpawnEnemies* spawner = GamePlay_SpawnEnemies::Instance();
        return spawner && spawner->callAllEnemies;
    });
    co_await WaitUntil([] { return GamePlay_Data::CountEnemies() == 1; });
    const Base_Healthy* part = counting.Get();
    if (!part || !part->IsLife())
        co_return;
    if (GamePlay_UIs* ui = GamePlay_UIs::Instance())
        ui->ActiveNotifyKillBoss();
    BattleServices().PlaySound(sound);
    RecordBossPhase(boss, "deadline");
    // The panel only shows the time left; the defeat is timed here, so a
    // scene without the panel still loses at the deadline.
    Timer::CountDown(BossDeadline::kDeadline, nullptr);
    // Game time runs 120 + 3 = 123 s from the notice to the defeat.
    co_await WaitForSeconds{BossDeadline::kDeadline + BossDeadline::kGrace};
    if (onlyIfAlive) {
        // The handle is resolved again because the part may have been destroyed during the wait,
        // which would leave the earlier pointer dangling.
        const Base_Healthy* still = counting.Get();
        if (!still || !still->IsLife())
            co_return;
    }
    if (GamePlay_Controller* c = GamePlay_Controller::Instance())
        c->CallEndGame(false);
}

void DespawnBoss(GameObject* boss) {
    if (!boss)
        return;
    if (ObjectInit* init = boss->GetComponent<ObjectInit>())
        init->DestroyObject();
    else
        boss->SetActive(false);
}

void RecordBossPhase(std::string_view boss, std::string_view phase) {
    // Testing Enabled first avoids building the strings and the field list when nothing is
    // recorded.
    if (EventLog::Enabled())
        EventLog::Record(
            "boss_phase",
            {{"boss", std::string(boss)}, {"phase", std::string(phase)}, {"wave", GamePlay_Data::WaveCurrent()}});
}

void RecordBossAction(std::string_view boss, std::string_view part) {
    if (EventLog::Enabled())
        EventLog::Record("boss_action", {{"boss", std::string(boss)}, {"part", std::string(part)}});
}

void RecordBossPartDied(std::string_view boss, std::string_view part) {
    if (EventLog::Enabled())
        EventLog::Record("boss_part_died", {{"boss", std::string(boss)}, {"part", std::string(part)}});
}

} // namespace lw

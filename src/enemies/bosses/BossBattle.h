#pragma once
// What every stage boss shares with the battle: its place in the enemy
// count, the kill-the-boss deadline of the last wave, and its lines in the
// event log.
//
// Contract
// - BossCount: Add() raises GamePlay_Data's enemy count by 1 the first time
//   after construction or the last Remove(); Remove() lowers it by 1 only
//   when Add() counted the boss, so a boss that leaves without ever having
//   fought changes nothing. While counted, a boss alone does not hold back
//   the next wave (the spawner prepares it below 2 enemies) and the battle
//   cannot be won (won at 0 after the last wave).
// - IECheckEnd(counting, boss, sound): waits until the spawner reports every
//   wave called (callAllEnemies), then until exactly 1 enemy is left; when
//   the counting part is alive then, shows the kill-the-boss notice, plays
//   `sound`, records "deadline" and starts the HUD countdown at
//   kDeadline s; kDeadline + kGrace s of game time after the notice the
//   battle ends as a defeat (the controller keeps a victory called before).
//   A count that jumps past 1, or a boss dead or asleep when 1 is left,
//   sets no deadline. With `onlyIfAlive` the defeat comes only when the
//   counting part is still alive at that moment (a boss between two lives
//   or already dead leaves the end to the count). The routine belongs to
//   the component that starts it.
// - DespawnBoss(boss): the boss object's despawn fan-out (ObjectInit), or,
//   on an object without one, the object switched off.
// - Event log: "boss_phase" {boss, phase, wave} with phase "woke",
//   "deadline", "lifeLost", "recovered" or "dead" and the current wave;
//   "boss_action" {boss, part} when a part is chosen to act;
//   "boss_part_died" {boss, part}.
// Frame loop only.

#include "platform/Handle.h"
#include "platform/Routine.h"

#include <string>
#include <string_view>

namespace lw {

class Base_Healthy;

class BossCount {
public:
    void Add();
    void Remove();
    bool counted() const { return m_counted; }

private:
    bool m_counted = false;
};

struct BossDeadline {
    static constexpr float kDeadline = 120;
    static constexpr float kGrace = 3;
};

Routine IECheckEnd(Handle<Base_Healthy> counting, std::string boss, std::string sound, bool onlyIfAlive = false);

class GameObject;

void DespawnBoss(GameObject* boss);

void RecordBossPhase(std::string_view boss, std::string_view phase);
void RecordBossAction(std::string_view boss, std::string_view part);
void RecordBossPartDied(std::string_view boss, std::string_view part);

} // namespace lw

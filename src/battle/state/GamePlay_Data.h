#pragma once
// The running battle's counters: gold, lives, the current and last wave,
// the enemies still on the map and the game time played, each with a change
// signal for the HUD and the battle's actors.
//
// Contract
// - One per battle, on the battle root beside the controller; the accessors
//   are static and act on the running battle's instance. Without one the
//   getters read 0 and the setters and changes log a caller error and do
//   nothing.
// - Gold and lives never go below 0: a negative value stores 0.
// - Gold and lives change through ChangeMoney and ChangeHealthy, which add
//   their offset (negative to spend or lose) and return the change actually
//   made, smaller than the offset when it would have gone below 0. SetMoney
//   and SetHealthy set a value outright (the start and tests); a change is
//   the set of the old value plus the offset.
// - Each set stores first and then invokes its signal with the stored value
//   (the wave signal also gets MaxWave), so a subscriber reads the new value
//   already; a change of 0 still stores, records and signals.
// - Setting lives to 0 or below (the value given, before clamping) invokes
//   healthyOut after onHealthyChanged, every time: the controller ends
//   the battle as a defeat on the first and ignores the later ones.
// - The signals belong to the data and die with it. A subscriber on another
//   object passes itself as the owner (Signal::Add with an owner), so a
//   destroyed one is never called.
// - The enemy count is not clamped: every spawn adds 1, every death or exit
//   takes 1 away, and the spawner waits on it.
// - DurationPlay counts scaled game time from the first frame: paused time
//   does not count, double speed counts double.
// - Start (first frame) takes the start gold and lives from GameSetup and
//   records "battle_start"; every change of gold and lives is recorded as
//   "gold" and "lives" in the event log.
// Frame loop only.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Signal.h"
#include "platform/Templates.h"

namespace lw {

class GamePlay_Data final : public Component {
public:
    Signal<int> onMoneyChanged;
    Signal<int> onHealthyChanged;
    // Lives were set to 0 or below.
    Signal<> healthyOut;
    Signal<int, int> onWaveChanged;
    Signal<int> onCountEnemiesChanged;

    static GamePlay_Data* Instance();

    static int Money();
    static void SetMoney(int value);
    static int ChangeMoney(int offset);
    static int Healthy();
    static void SetHealthy(int value);
    static int ChangeHealthy(int offset);
    static int WaveCurrent();
    static void SetWaveCurrent(int value);
    static int MaxWave();
    static void SetMaxWave(int value);
    static int CountEnemies();
    static void SetCountEnemies(int value);
    // Seconds of game time since the battle data started.
    static double DurationPlay();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static GamePlay_Data* Checked();
    // Sets a counter to its value plus the offset; the change that made.
    static int Change(int GamePlay_Data::*counter, void (*set)(int), int offset);

    int m_money = 0;
    int m_healthy = 0;
    int m_wave = 0;
    int m_countEnemies = 0;
    double m_timeStart = 0;
    bool m_started = false;
};

} // namespace lw

#pragma once
// The running battle's counters: gold, lives, the current and last wave,
// the enemies still on the map and the game time played, each with a change
// callback for the HUD and the battle's actors.
//
// Contract
// - One per battle, on the battle root beside the controller; the accessors
//   are static and act on the running battle's instance. Without one the
//   getters read 0 and the setters log a caller error and do nothing.
// - Gold and lives never go below 0: a negative value stores 0.
// - Each setter stores first and then calls its callback with the stored
//   value (the wave callback also gets MaxWave), so a subscriber reads the
//   new value already. Setting the callbacks calls nothing.
// - Setting lives to 0 or below (the given value, before clamping) runs
//   healthyOut, after the lives callback. The battle controller ends the
//   battle as a defeat on it and counts only its first end, so later leaks
//   change the lives but end nothing again.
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

#include <functional>

namespace lw {

class GamePlay_Data final : public Component {
public:
    using IntCallback = std::function<void(int)>;
    using WaveCallback = std::function<void(int wave, int maxWave)>;

    static GamePlay_Data* Instance();

    static int Money();
    static void SetMoney(int value);
    static int Healthy();
    static void SetHealthy(int value);
    static int WaveCurrent();
    static void SetWaveCurrent(int value);
    static int MaxWave();
    static void SetMaxWave(int value);
    static int CountEnemies();
    static void SetCountEnemies(int value);
    // Seconds of game time since the battle data started.
    static double DurationPlay();

    static IntCallback OnMoneyChanged();
    static void SetOnMoneyChanged(IntCallback callback);
    static IntCallback OnHealthyChanged();
    static void SetOnHealthyChanged(IntCallback callback);
    static WaveCallback OnWaveChanged();
    static void SetOnWaveChanged(WaveCallback callback);
    static IntCallback OnCountEnemiesChanged();
    static void SetOnCountEnemiesChanged(IntCallback callback);
    // Chains a handler after those already subscribed (read, combine, write back).
    static void AddMoneyChanged(IntCallback handler);
    static void AddHealthyChanged(IntCallback handler);
    static void AddWaveChanged(WaveCallback handler);
    static void AddCountEnemiesChanged(IntCallback handler);

    void ChangeMoney(int offset);

    // Lives were set to 0 or below.
    Signal<> healthyOut;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static GamePlay_Data* Checked();

    IntCallback m_onMoneyChanged;
    int m_money = 0;
    IntCallback m_onHealthyChanged;
    int m_healthy = 0;
    WaveCallback m_onWaveChanged;
    int m_wave = 0;
    IntCallback m_onCountEnemiesChanged;
    int m_countEnemies = 0;
    double m_timeStart = 0;
    bool m_started = false;
};

} // namespace lw

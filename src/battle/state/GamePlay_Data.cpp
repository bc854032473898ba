/*
 * Keeps the battle's counters behind static accessors that look up the scene's instance on each
 * call. Getters fall back to 0 without one, while setters go through Checked, which reports its
 * absence. Relative changes are built on the setters, so they share the same clamping, event
 * records and signals. The last wave is the exception: it is held outside the instance.
 */
#include "battle/state/GamePlay_Data.h"

#include "data/GameSetup.h"
#include "platform/EventLog.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/SceneInstance.h"
#include "platform/Time.h"

#include <algorithm>

namespace lw {

namespace {

// Not a member, so it can be set before the battle's instance exists, and it keeps its value after
// that instance is destroyed until the next SetMaxWave.
int g_maxWave = 0;

} // namespace

GamePlay_Data* GamePlay_Data::Instance() {
    return SceneInstance<GamePlay_Data>::Get();
}

GamePlay_Data* GamePlay_Data::Checked() {
    GamePlay_Data* d = Instance();
    LW_CHECK(d != nullptr);
    return d;
}

void GamePlay_Data::Awake() {
    SceneInstance<GamePlay_Data>::Set(this);
}

void GamePlay_Data::OnDestroy() {
    // The handle reads null by now; clearing it keeps it from aliasing a
    // slot of a later engine.
    SceneInstance<GamePlay_Data>::Clear(this);
}

// Goes through the setters so that subscribers already attached receive the starting values. The
// battle_start record is written first and so precedes the first gold and lives records. The wave
// signal carries the maximum held at this moment, so SetMaxWave has to run earlier for subscribers
// to get the right one here.
void GamePlay_Data::Start() {
    const int money = GameSetup::Money();
    const int healthy = GameSetup::Healthy();
    if (EventLog::Enabled())
        EventLog::Record("battle_start", {{"stage", GameSetup::stageSelect},
                                          {"mode", EnumName(GameSetup::gameMode)},
                                          {"level", EnumName(GameSetup::gameLevel)},
                                          {"gold", money},
                                          {"lives", healthy}});
    SetMoney(money);
    SetHealthy(healthy);
    SetWaveCurrent(0);
    m_timeStart = Time::time();
    m_started = true;
}

// `counter` and `set` must belong to the same value, since one is read and the other written.
int GamePlay_Data::Change(int GamePlay_Data::*counter, void (*set)(int), int offset) {
    GamePlay_Data* d = Checked();
    if (!d)
        return 0;
    // Kept because the setter overwrites the counter and its subscribers may change it again; the
    // result is worked out from this copy. With 30 gold, an offset of -50 stores 0 and returns
    // -30.
    const int before = d->*counter;
    set(before + offset);
    return std::max(before + offset, 0) - before;
}

int GamePlay_Data::Money() {
    GamePlay_Data* d = Instance();
    return d ? d->m_money : 0;
}

void GamePlay_Data::SetMoney(int value) {
    GamePlay_Data* d = Checked();
    if (!d)
        return;
    d->m_money = value < 0 ? 0 : value;
    if (EventLog::Enabled())
        EventLog::Record("gold", {{"gold", d->m_money}});
    d->onMoneyChanged.Invoke(d->m_money);
}

int GamePlay_Data::ChangeMoney(int offset) {
    return Change(&GamePlay_Data::m_money, &SetMoney, offset);
}

int GamePlay_Data::Healthy() {
    GamePlay_Data* d = Instance();
    return d ? d->m_healthy : 0;
}

void GamePlay_Data::SetHealthy(int value) {
    GamePlay_Data* d = Checked();
    if (!d)
        return;
    d->m_healthy = value < 0 ? 0 : value;
    if (EventLog::Enabled())
        EventLog::Record("lives", {{"lives", d->m_healthy}});
    d->onHealthyChanged.Invoke(d->m_healthy);
    if (value <= 0)
        d->healthyOut.Invoke();
}

int GamePlay_Data::ChangeHealthy(int offset) {
    return Change(&GamePlay_Data::m_healthy, &SetHealthy, offset);
}

int GamePlay_Data::WaveCurrent() {
    GamePlay_Data* d = Instance();
    return d ? d->m_wave : 0;
}

void GamePlay_Data::SetWaveCurrent(int value) {
    GamePlay_Data* d = Checked();
    if (!d)
        return;
    d->m_wave = value;
    d->onWaveChanged.Invoke(value, g_maxWave);
}

int GamePlay_Data::MaxWave() {
    return g_maxWave;
}

// Sends no signal: subscribers get the new maximum with the next SetWaveCurrent.
void GamePlay_Data::SetMaxWave(int value) {
    g_maxWave = value;
}

int GamePlay_Data::CountEnemies() {
    GamePlay_Data* d = Instance();
    return d ? d->m_countEnemies : 0;
}

// Takes the absolute count, so a caller that adds or removes one enemy reads CountEnemies first.
void GamePlay_Data::SetCountEnemies(int value) {
    GamePlay_Data* d = Checked();
    if (!d)
        return;
    d->m_countEnemies = value;
    d->onCountEnemiesChanged.Invoke(value);
}

double GamePlay_Data::DurationPlay() {
    GamePlay_Data* d = Instance();
    // Before Start, m_timeStart is still 0 and the subtraction would give the whole of
    // Time::time().
    if (!d || !d->m_started)
        return 0;
    return Time::time() - d->m_timeStart;
}

} // namespace lw

#include "battle/state/GamePlay_Data.h"

#include "data/GameSetup.h"
#include "platform/EventLog.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/SceneInstance.h"
#include "platform/Time.h"

namespace lw {

namespace {

int g_maxWave = 0;

template <class F> F Chain(F first, F then) {
    if (!first)
        return then;
    return [first = std::move(first), then = std::move(then)](auto... args) {
        first(args...);
        then(args...);
    };
}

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
    if (d->m_onMoneyChanged)
        d->m_onMoneyChanged(d->m_money);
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
    if (d->m_onHealthyChanged)
        d->m_onHealthyChanged(d->m_healthy);
    if (value <= 0)
        d->healthyOut.Invoke();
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
    if (d->m_onWaveChanged)
        d->m_onWaveChanged(value, g_maxWave);
}

int GamePlay_Data::MaxWave() {
    return g_maxWave;
}

void GamePlay_Data::SetMaxWave(int value) {
    g_maxWave = value;
}

int GamePlay_Data::CountEnemies() {
    GamePlay_Data* d = Instance();
    return d ? d->m_countEnemies : 0;
}

void GamePlay_Data::SetCountEnemies(int value) {
    GamePlay_Data* d = Checked();
    if (!d)
        return;
    d->m_countEnemies = value;
    if (d->m_onCountEnemiesChanged)
        d->m_onCountEnemiesChanged(value);
}

double GamePlay_Data::DurationPlay() {
    GamePlay_Data* d = Instance();
    if (!d || !d->m_started)
        return 0;
    return Time::time() - d->m_timeStart;
}

GamePlay_Data::IntCallback GamePlay_Data::OnMoneyChanged() {
    GamePlay_Data* d = Instance();
    return d ? d->m_onMoneyChanged : IntCallback();
}

void GamePlay_Data::SetOnMoneyChanged(IntCallback callback) {
    if (GamePlay_Data* d = Checked())
        d->m_onMoneyChanged = std::move(callback);
}

GamePlay_Data::IntCallback GamePlay_Data::OnHealthyChanged() {
    GamePlay_Data* d = Instance();
    return d ? d->m_onHealthyChanged : IntCallback();
}

void GamePlay_Data::SetOnHealthyChanged(IntCallback callback) {
    if (GamePlay_Data* d = Checked())
        d->m_onHealthyChanged = std::move(callback);
}

GamePlay_Data::WaveCallback GamePlay_Data::OnWaveChanged() {
    GamePlay_Data* d = Instance();
    return d ? d->m_onWaveChanged : WaveCallback();
}

void GamePlay_Data::SetOnWaveChanged(WaveCallback callback) {
    if (GamePlay_Data* d = Checked())
        d->m_onWaveChanged = std::move(callback);
}

GamePlay_Data::IntCallback GamePlay_Data::OnCountEnemiesChanged() {
    GamePlay_Data* d = Instance();
    return d ? d->m_onCountEnemiesChanged : IntCallback();
}

void GamePlay_Data::SetOnCountEnemiesChanged(IntCallback callback) {
    if (GamePlay_Data* d = Checked())
        d->m_onCountEnemiesChanged = std::move(callback);
}

void GamePlay_Data::AddMoneyChanged(IntCallback handler) {
    SetOnMoneyChanged(Chain(OnMoneyChanged(), std::move(handler)));
}

void GamePlay_Data::AddHealthyChanged(IntCallback handler) {
    SetOnHealthyChanged(Chain(OnHealthyChanged(), std::move(handler)));
}

void GamePlay_Data::AddWaveChanged(WaveCallback handler) {
    SetOnWaveChanged(Chain(OnWaveChanged(), std::move(handler)));
}

void GamePlay_Data::AddCountEnemiesChanged(IntCallback handler) {
    SetOnCountEnemiesChanged(Chain(OnCountEnemiesChanged(), std::move(handler)));
}

void GamePlay_Data::ChangeMoney(int offset) {
    SetMoney(Money() + offset);
}

} // namespace lw

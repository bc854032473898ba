#pragma once
// The process-wide state a battle reads, put back as a fresh start of
// `stage` in normal mode leaves it: a store in memory, no event handlers or
// targets, time at its normal pace, captured events cleared, the random
// sources seeded with `seed`.

#include "battle/core/TargetManager.h"
#include "data/EventDispatcher.h"
#include "data/GameSetup.h"
#include "platform/EventLog.h"
#include "platform/PrefStore.h"
#include "platform/Random.h"
#include "shell/TimeGame.h"

#include <cstdint>

namespace lw::test {

inline void ResetBattleState(int stage, uint64_t seed) {
    SetPrefs(MakeMemoryPrefStore());
    EventDispatcher::Clear();
    TimeGame::SetTimeScaleAds(1);
    TimeGame::SetTimeScale(1);
    TargetManager::Clear();
    GameSetup::gameMode = GameMode::normal;
    GameSetup::gameLevel = GameLevel::normal;
    GameSetup::stageSelect = stage;
    GameSetup::heroesUsedLegendTournament.reset();
    EventLog::SetCapture(true);
    EventLog::ClearCaptured();
    Random::SeedAll(seed);
}

} // namespace lw::test

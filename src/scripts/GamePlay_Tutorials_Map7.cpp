/*
 * Runs the opening scene of stage 7 in normal mode. Awake looks up the bubble component that the
 * routine needs and Start then launches the routine; both ask Applies first. The routine holds
 * back wave calls while the dragon talks and gives them back afterwards. A lost piece is logged
 * and passed over instead of ending the routine, because the last step has to release the waves.
 */
#include "scripts/GamePlay_Tutorials_Map7.h"

#include "battle/flow/GamePlay_SpawnEnemies.h"
#include "data/GameSetup.h"
#include "data/ResourcesData.h"
#include "data/SavePrefs.h"
#include "platform/EventLog.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "scripts/GamePlay_Tutorials_CharacterHandle.h"
#include "scripts/GhidoradEscape.h"
#include "scripts/TutorialBattle.h"
#include "scripts/TutorialPieces.h"
#include "shell/LanguageManager.h"
#include "towers/TowerEvents.h"
#include "towers/TowerPoint.h"
#include "towers/TowerPointManager.h"

namespace lw {

namespace {

void Map7Step(int step) {
    EventLog::Record("tutorial_step", {{"script", GamePlay_Tutorials_Map7::kScript}, {"step", step}});
}

} // namespace

bool GamePlay_Tutorials_Map7::Applies() {
    return GameSetup::gameMode == GameMode::normal && GameSetup::stageSelect == 7 &&
           SavePrefs::GetInt(kSkipKey, 0) != 1;
}

void GamePlay_Tutorials_Map7::Awake() {
    if (!Applies())
        return;
    if (GameObject* pieces = BattleTutorial())
        characterHandle =
            Handle<GamePlay_Tutorials_CharacterHandle>(pieces->GetComponent<GamePlay_Tutorials_CharacterHandle>());
}

void GamePlay_Tutorials_Map7::Start() {
    if (Applies())
        StartCoroutine(IEAction());
}

Routine GamePlay_Tutorials_Map7::IEAction() {
    Map7Step(1);
    co_await WaitEndOfFrame{};

    Map7Step(2);
    TowerPointManager* points = TowerPointManager::Instance();
    TowerPoint* point = points ? points->GetTowerPoint(kPoint) : nullptr;
    const TowerDatabase* turret = ResourcesData::GetTowerDatabase(TowerID::turret);
    // Build runs only when both the point and the turret data were found, so a null tower covers a
    // lost point, lost data and a refused build alike. The event carries gold 0 because nothing
    // was charged.
    Tower* tower = point && turret ? point->Build(*turret) : nullptr;
    if (tower)
        TowerEvents::Record("tower_built", *point, tower, 0);
    else
        LW_LOG_ERROR("stage 7 gets no free turret on \"" + std::string(kPoint) +
                     "\" (no point, no turret or a full point)");
    if (GamePlay_SpawnEnemies* spawn = GamePlay_SpawnEnemies::Instance())
        spawn->canCallWave = false;

    Map7Step(3);
    if (GamePlay_Tutorials_CharacterHandle* talk = characterHandle.Get())
        co_await talk->Talk(GamePlay_Tutorials_CharacterHandle::Character::dragon, LanguageManager::GetText(kText));
    else
        LW_LOG_ERROR("stage 7's lesson has no bubbles; the dragon says nothing");

    Map7Step(4);
    // The spawner is fetched again, since a pointer kept from before the talk could have gone
    // stale while the routine was suspended.
    if (GamePlay_SpawnEnemies* spawn = GamePlay_SpawnEnemies::Instance())
        spawn->canCallWave = true;
    if (GhidoradEscape* dragon = GhidoradEscape::Instance())
        dragon->Escape();
    else
        LW_LOG_ERROR("stage 7 has no dragon to fly away");
    EventLog::Record("tutorial_done", {{"script", kScript}});
}

} // namespace lw

/*
 * Keeps the list of worlds on the map, shows one of them, and leads from a stage number to the
 * stage board. World numbers start at 1 while the list starts at 0, and the methods here convert
 * between them. The static lookups go through the scene's instance, so they find nothing before
 * Awake has run or after the table is destroyed.
 */
#include "meta/StageSelectTable.h"

#include "data/GameDatas.h"
#include "data/ResourcesData.h"
#include "meta/BoardSelectStage.h"
#include "meta/StageTarget.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/SceneInstance.h"
#include "shell/Board_UIs.h"
#include "shell/GameNotice.h"

namespace lw {

StageSelectTable* StageSelectTable::Instance() {
    return SceneInstance<StageSelectTable>::Get();
}

void StageSelectTable::Awake() {
    SceneInstance<StageSelectTable>::Set(this);
    worldMaps.clear();
    // The position among the children is the world's number, so reordering them in the scene
    // renumbers the worlds.
    for (int i = 0; i < gameObject()->childCount(); ++i)
        worldMaps.push_back(ObjectHandle(gameObject()->GetChild(i)));
    int index = GameDatas::WorldMapIndex();
    if (index < 1 || index > int(worldMaps.size())) {
        LW_LOG_WARN("the stored world " + std::to_string(index) + " is not on the map; world 1 is shown");
        index = 1;
    }
    SetWorldMap(index);
}

void StageSelectTable::OnDestroy() {
    SceneInstance<StageSelectTable>::Clear(this);
}

void StageSelectTable::SetWorldMap(int index) {
    m_shown = index;
    // With index 2, only i = 1 passes the test. An index outside the list would hide every world,
    // which is why Awake corrects it first.
    for (size_t i = 0; i < worldMaps.size(); ++i)
        if (GameObject* w = worldMaps[i].Get())
            w->SetActive(int(i) + 1 == index);
}

GameObject* StageSelectTable::GetWorld(int worldIndex) {
    StageSelectTable* t = Instance();
    if (!t || worldIndex < 1 || worldIndex > int(t->worldMaps.size()))
        return nullptr;
    return t->worldMaps[size_t(worldIndex - 1)].Get();
}

// Gives 0 when the world doesn't exist or has no markers found.
int StageSelectTable::GetLastStage(int worldIndex) {
    GameObject* world = GetWorld(worldIndex);
    if (!world)
        return 0;
    std::vector<StageTarget*> markers;
    world->GetComponentsInChildren<StageTarget>(markers);
    // The last marker found is taken, not the highest number, so the markers must stand in stage
    // order.
    return markers.empty() ? 0 : markers.back()->stage;
}

StageTarget* StageSelectTable::GetStageTarget(int stage) {
    std::vector<StageTarget*> markers;
    gameObject()->GetComponentsInChildren<StageTarget>(markers);
    stageTargets.clear();
    StageTarget* found = nullptr;
    for (StageTarget* m : markers) {
        stageTargets.push_back(Handle<StageTarget>(m));
        // With duplicate stage numbers the first marker wins; the loop still runs on to fill
        // stageTargets.
        if (m->stage == stage && !found)
            found = m;
    }
    return found;
}

void StageSelectTable::SelectStage(StageTarget* marker) {
    if (marker)
        OpenStage(marker->stage);
}

void StageSelectTable::OpenStage(int stage) {
    // Checked before the board is opened, so a stage without a definition leaves the screen as it
    // was.
    if (!ResourcesData::GetMapDatabases(stage)) {
        LW_LOG_INFO("stage " + std::to_string(stage) + " has no definition yet");
        GameNotice::PushNotice(kComingSoon);
        return;
    }
    Board_UIs* boards = Board_UIs::Instance();
    GameObject* board = boards ? boards->OpenAndReturnBoard("BoardSelectStage") : nullptr;
    if (BoardSelectStage* b = board ? board->GetComponent<BoardSelectStage>() : nullptr)
        b->SelectStage(stage);
}

} // namespace lw

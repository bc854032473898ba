#pragma once
// The world map's worlds and the door from a stage marker to the stage board.
//
// Contract
// - Instance is the scene's table from its Awake until it is destroyed.
// - worldMaps: every direct child, active or not, in child order; child i is
//   world i + 1. Awake shows the stored world (GameDatas::WorldMapIndex)
//   and hides the others, before any marker starts; a stored index that
//   names no world is logged and world 1 is shown instead.
// - GetStageTarget(stage): the active marker of that stage (only the shown
//   world's), or null; refreshes `stageTargets`.
// - SelectStage(marker): a stage without a definition answers with the
//   notice "Comming soon!" (and a log line); otherwise "BoardSelectStage"
//   is opened by name and set to that stage.
// Frame loop only.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

#include <vector>

namespace lw {

class StageTarget;

class StageSelectTable final : public Component {
public:
    static constexpr const char* kComingSoon = "Comming soon!";

    static StageSelectTable* Instance();
    static GameObject* GetWorld(int worldIndex);
    static int GetLastStage(int worldIndex);

    std::vector<ObjectHandle> worldMaps;
    std::vector<Handle<StageTarget>> stageTargets;

    void SetWorldMap(int index);
    int shownWorld() const { return m_shown; }
    StageTarget* GetStageTarget(int stage);
    void SelectStage(StageTarget* marker);
    // Opens the stage board on a stage, as a tap on its marker does.
    static void OpenStage(int stage);

    void Awake() override;
    void OnDestroy() override;

private:
    int m_shown = 0;
};

} // namespace lw

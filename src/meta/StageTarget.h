#pragma once
// A stage marker of the world map, and a boss marker.
//
// StageTarget contract
// - Awake finds `selectTable` among its parents and `nextTarget`, the next
//   sibling (the next stage's marker; none for the last).
// - Start runs Setup: with current = GameDatas::StageCurrent, the look
//   `currentObj` iff stage = current; below it `normalObj` without hard
//   stars, `hellObj` with hard but no very-hard stars, `nightmareObj` with
//   very-hard stars; a stage above the current shows none of the four. Then
//   per difficulty (normal, hard, very hard): the last shown stars are
//   stored as the won ones at once, and when more were won than shown and
//   the row is active, the row reveals the new ones (Stars::Show); a normal
//   reveal first hides the next marker and shows it again at its end with
//   the sound "stage_target_apear". Other rows show their stars at once.
//   Every `stageTexts` text shows the stage number.
// - Select (a tap): opens the stage through the table when
//   StageCurrent >= stage; otherwise nothing.
// - GetStage: an authoring aid, stage = sibling index + 41.
//
// BossTarget: when it starts, `previosObj` shown iff stage < StageCurrent,
// `nextObj` iff StageCurrent < stage.
// Frame loop only.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Input.h"
#include "platform/Templates.h"
#include "platform/ui/Text.h"
#include "shell/Stars.h"

#include <vector>

namespace lw {

class StageSelectTable;

class StageTarget final : public Component, public IPointerClickHandler {
public:
    static constexpr int kAuthoringFirstStage = 41;

    ObjectHandle currentObj;
    ObjectHandle normalObj;
    ObjectHandle hellObj;
    ObjectHandle nightmareObj;
    // Indexed by GameLevel: normal, hard, veryHard.
    std::vector<Handle<Stars>> stars;
    std::vector<Handle<Text>> stageTexts;
    int stage = 0;
    Handle<StageSelectTable> selectTable;
    ObjectHandle nextTarget;

    void Select();
    void Setup();
    void GetStage();

    void Awake() override;
    void Start() override { Setup(); }
    void OnPointerClick(PointerEventData&) override { Select(); }

    static void Reflect(Fields<StageTarget>& f) {
        f.Field("currentObj", &StageTarget::currentObj)
            .Field("normalObj", &StageTarget::normalObj)
            .Field("hellObj", &StageTarget::hellObj)
            .Field("nightmareObj", &StageTarget::nightmareObj)
            .Field("stars", &StageTarget::stars)
            .Field("stageTexts", &StageTarget::stageTexts)
            .Field("stage", &StageTarget::stage);
    }
};

class BossTarget final : public Component {
public:
    ObjectHandle previosObj;
    ObjectHandle nextObj;
    int stage = 0;

    void Start() override;

    static void Reflect(Fields<BossTarget>& f) {
        f.Field("previosObj", &BossTarget::previosObj)
            .Field("nextObj", &BossTarget::nextObj)
            .Field("stage", &BossTarget::stage);
    }
};

} // namespace lw

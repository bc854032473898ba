#pragma once
// The battle scene's view of the stage about to be played (GameSetup): the
// stage's map template, its roads drawn at their width and its tower points,
// and the stage's name on a label. A stage without a definition is logged
// and shows nothing. BackToMenu loads "GameMenu".

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "platform/ui/Text.h"

namespace lw {

class StageMapView final : public Component {
public:
    Handle<Text> stageText;

    // The way back until the battle's own boards offer one.
    void BackToMenu();
    void Awake() override;

    static void Reflect(Fields<StageMapView>& f) { f.Field("stageText", &StageMapView::stageText); }
};

} // namespace lw

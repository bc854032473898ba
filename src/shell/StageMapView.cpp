/*
 * Builds the picture of the selected stage once, in Awake, under this component's own object. The
 * layout from ShellContent drives it all: the label first, then the template, then an object per
 * road and one per tower point. The stage is read a single time, so a later change of
 * GameSetup::stageSelect does not alter the map.
 */
#include "shell/StageMapView.h"

#include "data/GameSetup.h"
#include "platform/Assets.h"
#include "platform/EventLog.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "shell/LoadingManager.h"
#include "shell/ShellContent.h"

namespace lw {

void StageMapView::BackToMenu() {
    LoadingManager::LoadScene("GameMenu");
}

void StageMapView::Awake() {
    int stage = GameSetup::stageSelect;
    std::optional<StageLayout> layout = ShellContent::NormalStage(stage);
    if (!layout) {
        LW_LOG_ERROR("no stage " + std::to_string(stage) + " to show");
        return;
    }
    if (Text* t = stageText.Get())
        t->text = layout->name;
    // A layout that names no template, or one that is absent, still gets its roads and tower
    // points below.
    if (!layout->mapSource.empty() && Assets::Exists("templates/" + layout->mapSource))
        Templates::Instantiate(layout->mapSource, gameObject());
    for (size_t i = 0; i < layout->roads.size(); ++i) {
        const StageRoad& road = layout->roads[i];
        GameObject* o = CreateObject("Road" + std::to_string(i), gameObject());
        LineRenderer* line = o->AddComponent<LineRenderer>();
        // y is repeated as the depth, so (3, 2) becomes (3, 2, 2).
        for (Vector2 p : road.points)
            line->positions.push_back({p.x, p.y, p.y});
        line->width = road.radius * 2;
        line->SetColor({0.55f, 0.45f, 0.3f, 1});
    }
    for (size_t i = 0; i < layout->towerPoints.size(); ++i) {
        Vector2 p = layout->towerPoints[i];
        GameObject* o = CreateObject("TowerPoint" + std::to_string(i), gameObject());
        o->transform().SetPosition({p.x, p.y, p.y});
        SpriteRenderer* sprite = o->AddComponent<SpriteRenderer>();
        sprite->sprite = "tower_point";
        sprite->drawSize = {1.2f, 0.8f};
    }
    if (EventLog::Enabled())
        EventLog::Record(
            "stage_map_shown",
            {{"stage", stage}, {"roads", layout->roads.size()}, {"towerPoints", layout->towerPoints.size()}});
}

} // namespace lw

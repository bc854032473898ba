/*
 * Looks up the tournament map of the selected stage, fills the preview and title from it, and
 * keeps its stage number, which later decides whether Play may load the battle scene.
 */
#include "meta/BoardSelectStageTournament.h"

#include "data/GameSetup.h"
#include "data/ResourcesData.h"
#include "platform/Log.h"
#include "shell/LoadingManager.h"

namespace lw {

void BoardSelectStageTournament::Setup() {
    const MapDatabase* map = ResourcesData::GetMapTournamentDatabase(GameSetup::stageSelect);
    m_stage = map ? map->stage : 0;
    if (!map)
        LW_LOG_ERROR("the tournament stage board has no tournament map " + std::to_string(GameSetup::stageSelect));
    if (GameObjectRenderer* preview = ren.Get())
        preview->SetTemplate(map ? std::string_view(map->backgroundPreview) : std::string_view());
    if (Text* t = titleText.Get())
        t->text = map ? map->mapName() : std::string();
}

void BoardSelectStageTournament::Play() {
    // Setup leaves 0 here when the lookup found no map.
    if (m_stage == 0)
        return;
    LoadingManager::LoadScene("GamePlay");
}

} // namespace lw

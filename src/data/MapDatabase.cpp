/*
 * Reads a stage's map definition and derives its texts from the stage number, which is the only
 * link between a map and its localised name and description.
 */
#include "data/MapDatabase.h"

#include "data/ContentTexts.h"

namespace lw {

// Gives none only for a non-object. With stage or geometry missing the map is still returned,
// holding defaults, so callers need to look at the reader's faults.
std::optional<MapDatabase> MapDatabase::Read(ContentReader& r) {
    if (!r.IsObject())
        return std::nullopt;
    MapDatabase d;
    r.Require("stage");
    r.Read("stage", d.stage, 1, 10'000);
    r.ReadName("mapSource", d.mapSource);
    r.ReadName("backgroundPreview", d.backgroundPreview);
    if (r.Require("geometry")) {
        if (const Json* g = r.Object("geometry")) {
            ContentReader nested = r.Nested(*g, "geometry");
            d.geometry = MapGeometry::Read(nested);
        }
    }
    r.ReportUnknownMembers();
    return d;
}

std::string MapDatabase::mapName() const {
    std::string name = ContentTexts::Get(ContentTexts::Key("name_map{0}", {std::to_string(stage)}));
    return ContentTexts::Key("{0}. {1}", {std::to_string(stage), name});
}

std::string MapDatabase::describe() const {
    return ContentTexts::Get(ContentTexts::Key("describe_map{0}", {std::to_string(stage)}));
}

std::vector<std::pair<std::string, bool>> MapDatabase::GetMissionDatas() const {
    return {{ContentTexts::Get("stage_mission_1"), true},
            {ContentTexts::Get("stage_mission_2"), true},
            {ContentTexts::Get("stage_mission_3"), true}};
}

} // namespace lw

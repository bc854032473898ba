#pragma once
// The definition of one stage: its number, the battle map's template and
// layout, the preview drawn behind the stage's screens, and its texts.

#include "data/ContentReader.h"
#include "data/MapGeometry.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace lw {

class MapDatabase {
public:
    // 1-based stage number.
    int stage = 0;
    // Object template of the battle map.
    std::string mapSource;
    // Object template drawn behind the stage's screens.
    std::string backgroundPreview;
    MapGeometry geometry;

    MapDatabase() = default;
    MapDatabase(const MapDatabase&) = default;
    MapDatabase(MapDatabase&&) = default;
    MapDatabase& operator=(const MapDatabase&) = default;
    MapDatabase& operator=(MapDatabase&&) = default;
    virtual ~MapDatabase() = default;

    // None when the object does not read as a stage. Faults go to the reader.
    static std::optional<MapDatabase> Read(ContentReader& r);

    // "<stage>. <localised name_map<stage>>".
    std::string mapName() const;
    // The localised "describe_map<stage>".
    std::string describe() const;
    // The three missions of every stage: the localised "stage_mission_1" to
    // "stage_mission_3", each with the flag true.
    virtual std::vector<std::pair<std::string, bool>> GetMissionDatas() const;
};

} // namespace lw

/*
 * Checks the game's content for mistakes and gathers them as faults that name a file and a path.
 * Run loads the registry, then a Checker walks each kind of definition and turns its address back
 * into the place it was read from. The same Checker collects the text keys the definitions look
 * up; joined by the keys of the code and the languages, they are compared with the localisation
 * sheets last, once all are known. Checks report and carry on, so one run can list many faults.
 */
#include "data/ContentCheck.h"

#include "data/AlienDatabase.h"
#include "data/ContentFiles.h"
#include "data/ContentLoader.h"
#include "data/EquipmentDatabase.h"
#include "data/IShellServices.h"
#include "data/NumberText.h"
#include "data/TrooperDatabase.h"
#include "data/VipBenefit.h"
#include "platform/Assets.h"
#include "platform/Templates.h"

#include <map>
#include <set>

namespace lw {
namespace {

// Gathers the faults and text uses of one pass. It holds references to the origins and the fault
// list, so both must outlive it. It finds origins by address, so the definitions must not be moved
// or copied between loading and checking.
class Checker {
public:
    Checker(const ContentOrigins& origins, std::vector<ContentFault>& faults) : m_origins(origins), m_faults(faults) {}

    // A fault on a field of a definition: its file and path from where it
    // was read, else the root file and the list position.
    void Fault(const void* definition, const std::string& fallbackPath, const std::string& field, std::string message) {
        ContentPlace place = Place(definition, fallbackPath, field);
        m_faults.push_back({place.file, place.path, std::move(message)});
    }
    // Where a field of a definition was read (see Fault).
    ContentPlace Place(const void* definition, const std::string& fallbackPath, const std::string& field) const {
        // Starts from the root file and the caller's list position; a recorded origin replaces
        // both. With the fallback heroDatabases[3] and the field sources the path reads
        // heroDatabases[3].sources, while a recorded origin with an empty path gives just sources.
        ContentPlace place{ContentLoader::kRootFile, fallbackPath};
        if (auto it = m_origins.find(definition); it != m_origins.end())
            place = it->second;
        if (!field.empty())
            place.path = place.path.empty() ? field : place.path + "." + field;
        return place;
    }
    // A text the game looks up for a field of a definition.
    void Text(const void* definition, const std::string& fallbackPath, const std::string& field, std::string key) {
        // A definition with an empty key asks for no text here, so nothing is passed on to the
        // comparison with the sheets.
        if (key.empty())
            return;
        // The place is worked out now and stored as strings, so the collected uses stay valid
        // after the definitions are gone.
        ContentPlace place = Place(definition, fallbackPath, field);
        m_texts.push_back({std::move(key), place.file, place.path});
    }
    // Hands out the list itself, not a copy, so that Run can move it out once collection has
    // finished.
    std::vector<TextKeyUse>& texts() { return m_texts; }
    // For faults about a list as a whole, or about something absent from it, where there is no
    // definition to look up a place by.
    void RootFault(const std::string& field, std::string message) {
        m_faults.push_back({ContentLoader::kRootFile, field, std::move(message)});
    }

    // Tells an empty name from a name without a file. Each use gets its own fault, even when
    // several definitions name the same missing template.
    void Template(const void* definition, const std::string& fallbackPath, const std::string& field,
                  const std::string& name) {
        if (name.empty()) {
            Fault(definition, fallbackPath, field, "names no object template");
            return;
        }
        // Keeps the answer for each name, found or not, so a template shared by many definitions
        // asks Assets once. The answers belong to the current asset root, which must not change
        // while this Checker is in use.
        auto it = m_templates.find(name);
        if (it == m_templates.end())
            it = m_templates.emplace(name, Assets::Exists("templates/" + name + ".json")).first;
        if (!it->second)
            Fault(definition, fallbackPath, field,
                  "object template '" + name + "' does not exist (templates/" + name + ".json)");
    }
    // The index goes into the field, so a bad third name in sources is reported at sources[2].
    void Templates(const void* definition, const std::string& fallbackPath, const std::string& field,
                   const std::vector<std::string>& names) {
        for (size_t i = 0; i < names.size(); ++i)
            Template(definition, fallbackPath, field + "[" + std::to_string(i) + "]", names[i]);
    }

    // Used for lists that run parallel to another list or have a fixed size. Too many entries are
    // a fault just as too few are.
    void Length(const void* definition, const std::string& fallbackPath, const std::string& field, size_t size,
                size_t expected, const std::string& why) {
        if (size != expected)
            Fault(definition, fallbackPath, field,
                  "needs " + std::to_string(expected) + " entries (" + why + "), not " + std::to_string(size));
    }

    // A missing record passes here without a fault; what gets reported is a record that is present
    // but of another kind.
    void RecordKind(const void* definition, const std::string& fallbackPath, const std::string& field,
                    const BaseData* record, std::string_view kind) {
        if (record && record->Kind() != kind)
            Fault(definition, fallbackPath, field,
                  "is a " + std::string(record->Kind()) + " record; it must be a " + std::string(kind));
    }

private:
    const ContentOrigins& m_origins;
    std::vector<ContentFault>& m_faults;
    std::map<std::string, bool> m_templates;
    std::vector<TextKeyUse> m_texts;
};

// Must be no lower than the level at which the last benefit comes in; the text keys of a benefit
// that started above it would not be recorded by CollectTexts.
constexpr int kVipLevelAllBenefits = 10;

// Builds one step of a fault's path: roads and 2 give roads[2]. Steps joined by dots make paths
// such as waves[0].groups[3].enemyID.
std::string At(const char* list, size_t i) {
    return std::string(list) + "[" + std::to_string(i) + "]";
}

// The two overloads let CheckIdentifiers take lists of owning pointers and lists of plain values
// alike. For a pointer the address that results is the definition's, not the pointer's own, and
// that is the address origins are looked up by. The pointer must not be null.
template <class T> const T& Deref(const std::unique_ptr<T>& p) {
    return *p;
}
template <class T> const T& Deref(const T& v) {
    return v;
}

// Reports repeats of a key and the values of an enumeration with no entry.
template <class E, class List, class KeyOf>
void CheckIdentifiers(Checker& c, const List& list, const char* listName, const char* field, KeyOf key, bool everyValue,
                      E skip) {
    // Holds the identifiers met so far. The first entry with an identifier passes and each later
    // repeat is reported at its own position: in A, B, A the fault falls on index 2.
    std::set<E> seen;
    for (size_t i = 0; i < list.size(); ++i) {
        const auto& d = list[i];
        E id = key(d);
        if (!seen.insert(id).second)
            c.Fault(&Deref(d), At(listName, i), field,
                    "'" + EnumKeyText(id) + "' is defined twice; the first one counts");
    }
    // Lists that need not be complete stop here, so the skip value they pass has no effect.
    if (!everyValue)
        return;
    // Walks the names of the enumeration rather than the list, since an absent entry can't be
    // found by looking at those present. The skip value, such as none, is not expected to have a
    // definition.
    for (const auto& entry : EnumNames<E>::entries)
        if (entry.value != skip && !seen.count(entry.value))
            c.RootFault(listName, std::string(field) + " '" + std::string(entry.name) + "' has no definition");
}

void CheckHeroes(Checker& c, const ResourcesData& res) {
    CheckIdentifiers<HeroID>(
        c, res.heroDatabases, "heroDatabases", "heroID", [](const auto& d) { return d->heroID; }, true, HeroID::none);
    for (size_t i = 0; i < res.heroDatabases.size(); ++i) {
        const HeroDatabase& h = *res.heroDatabases[i];
        std::string at = At("heroDatabases", i);
        // Reported on its own because the length checks below measure against the number of skins:
        // with no skins they expect zero entries and would accept lists that are all empty.
        if (h.sources.empty())
            c.Fault(&h, at, "sources", "a hero needs at least one skin");
        c.Templates(&h, at, "sources", h.sources);
        c.Template(&h, at, "largePreview", h.largePreview);
        c.Length(&h, at, "avatars", h.avatars.size(), h.sources.size(), "one per skin");
        c.Length(&h, at, "largeImages", h.largeImages.size(), h.sources.size(), "one per skin");
        c.Length(&h, at, "priceUnlockSkins", h.priceUnlockSkins.size(), h.sources.size(), "one per skin");
        c.Length(&h, at, "levelToUnlockIntrinsic", h.levelToUnlockIntrinsic.size(), 3, "one per intrinsic skill");
        c.Length(&h, at, "iconIntrinsics", h.iconIntrinsics.size(), 3, "one per intrinsic skill");
        // The expected kind comes from the hero definition itself. BloonDatabase shows why it
        // matters: its main-skill growth is applied only when GrowCommon supplies a BloonData.
        c.RecordKind(&h, at, "data", h.data.get(), h.dataKind());
    }
}

void CheckPets(Checker& c, const ResourcesData& res) {
    CheckIdentifiers<PetID>(
        c, res.petDatabases, "petDatabases", "petID", [](const auto& d) { return d->petID; }, true, PetID::none);
    for (size_t i = 0; i < res.petDatabases.size(); ++i) {
        const PetDatabase& p = *res.petDatabases[i];
        std::string at = At("petDatabases", i);
        c.Template(&p, at, "source", p.source);
        // Each pet's record kind follows from its petID, so changing the identifier of a
        // definition can make its existing record a fault.
        c.RecordKind(&p, at, "data", p.data.get(), PetDatabase::DataKindOf(p.petID));
    }
}

void CheckEnemies(Checker& c, const ResourcesData& res) {
    // Enemies need not be complete. A value without a definition becomes a fault where a wave or a
    // placed enemy uses it, which CheckWaveTables and CheckPlacedEnemies test.
    CheckIdentifiers<EnemyID>(
        c, res.enemyDatabases, "enemyDatabases", "enemyID", [](const auto& d) { return d->enemyID; }, false,
        EnemyID::none);
    for (size_t i = 0; i < res.enemyDatabases.size(); ++i) {
        const EnemyDatabase& e = *res.enemyDatabases[i];
        std::string at = At("enemyDatabases", i);
        c.Template(&e, at, "source", e.source);
        c.RecordKind(&e, at, "data", e.data.get(), EnemyData::kKind);
    }
}

void CheckTowerRecords(Checker& c, const TowerDatabase& t, const std::string& at, const char* field,
                       const std::vector<std::unique_ptr<BaseData>>& records) {
    // One kind holds for all records of a tower, normal levels and branches alike, because it
    // depends on the towerID alone.
    std::string_view kind = TowerDatabase::DataKindOf(t.towerID);
    for (size_t i = 0; i < records.size(); ++i)
        c.RecordKind(&t, at, std::string(field) + "[" + std::to_string(i) + "]", records[i].get(), kind);
}

// A template so that it serves both TrooperDatabase and AlienDatabase, which carry these members
// under the same names. Soldier templates run parallel to the tower's records: 3 normal records
// need 3 normal soldiers, and a branch of 4 nodes needs 4.
template <class Kind> void CheckSoldiers(Checker& c, const Kind& t, const std::string& at) {
    c.Length(&t, at, "soldierSourceNormals", t.soldierSourceNormals.size(), t.dataNormals.size(), "one per level");
    c.Length(&t, at, "soldierSourceBranch1", t.soldierSourceBranch1.size(), t.dataBranch1.size(), "one per node");
    c.Length(&t, at, "soldierSourceBranch2", t.soldierSourceBranch2.size(), t.dataBranch2.size(), "one per node");
    c.Templates(&t, at, "soldierSourceNormals", t.soldierSourceNormals);
    c.Templates(&t, at, "soldierSourceBranch1", t.soldierSourceBranch1);
    c.Templates(&t, at, "soldierSourceBranch2", t.soldierSourceBranch2);
}

// The alien tower names no soldier stats: its soldiers fight with their
// templates' own (AlienSoldier_Data's `data`), so a soldier template without
// them would come out with none.
void CheckAlienSoldierStats(Checker& c, const AlienDatabase& t, const std::string& at, const char* field,
                            const std::vector<std::string>& names) {
    for (size_t i = 0; i < names.size(); ++i) {
        const std::string file = "templates/" + names[i] + ".json";
        if (names[i].empty() || !Assets::Exists(file))
            continue; // CheckSoldiers reports it
        // Takes the read faults and is then dropped, so they are not reported from here. When no
        // tree comes back, found stays false and the soldier is reported below as having no stats.
        std::vector<ContentFault> unread;
        std::optional<Json> tree = ContentLoader::ReadJsonFile(file, unread);
        bool found = false;
        if (tree && tree->is_object())
            if (auto comps = tree->find("components"); comps != tree->end() && comps->is_array())
                for (const Json& comp : *comps) {
                    if (!comp.is_object())
                        continue;
                    auto type = comp.find("type");
                    auto data = comp.find("data");
                    // The type must be tested as a string before it is compared, and data has to
                    // be an object. What that object holds is not examined here; one matching
                    // component is enough.
                    if (type != comp.end() && type->is_string() && *type == "AlienSoldier_Data" && data != comp.end() &&
                        data->is_object())
                        found = true;
                }
        if (!found)
            c.Fault(&t, at, std::string(field) + "[" + std::to_string(i) + "]",
                    "the soldier template '" + names[i] + "' carries no AlienSoldier_Data with its own data");
    }
}

void CheckTowers(Checker& c, const ResourcesData& res) {
    CheckIdentifiers<TowerID>(
        c, res.towerDatabases, "towerDatabases", "towerID", [](const auto& d) { return d->towerID; }, true,
        TowerID::none);
    for (size_t i = 0; i < res.towerDatabases.size(); ++i) {
        const TowerDatabase& t = *res.towerDatabases[i];
        std::string at = At("towerDatabases", i);
        c.Template(&t, at, "source", t.source);
        c.Template(&t, at, "preview", t.preview);
        c.Template(&t, at, "previewGray", t.previewGray);
        // Levels 1 to 3 are the shared levels. The branches take over at level 4, so each of them
        // needs a first node, which the next two tests ask for.
        c.Length(&t, at, "dataNormals", t.dataNormals.size(), 3, "levels 1 to 3");
        if (t.dataBranch1.empty())
            c.Fault(&t, at, "dataBranch1", "a branch needs at least one node");
        if (t.dataBranch2.empty())
            c.Fault(&t, at, "dataBranch2", "a branch needs at least one node");
        CheckTowerRecords(c, t, at, "dataNormals", t.dataNormals);
        CheckTowerRecords(c, t, at, "dataBranch1", t.dataBranch1);
        CheckTowerRecords(c, t, at, "dataBranch2", t.dataBranch2);
        c.Length(&t, at, "priceUpgradeAbilities", t.priceUpgradeAbilities.size(), TowerDatabase::kAbilityCount,
                 "one per ability");
        c.Length(&t, at, "iconAbilities", t.iconAbilities.size(), TowerDatabase::kAbilityCount, "one per ability");
        c.Length(&t, at, "branchLastSounds", t.branchLastSounds.size(), 2, "one per branch");
        c.Length(&t, at, "iconUpgraderBranch1", t.iconUpgraderBranch1.size(), 2, "rising and last");
        c.Length(&t, at, "iconUpgraderBranch2", t.iconUpgraderBranch2.size(), 2, "rising and last");
        // Of the two kinds with soldiers, this one lists soldier stats beside the soldier
        // templates, so these lists must match the tower's records in length too.
        if (const auto* trooper = dynamic_cast<const TrooperDatabase*>(&t)) {
            CheckSoldiers(c, *trooper, at);
            c.Length(&t, at, "soldierDataNormals", trooper->soldierDataNormals.size(), t.dataNormals.size(),
                     "one per level");
            c.Length(&t, at, "soldierDataBranch1", trooper->soldierDataBranch1.size(), t.dataBranch1.size(),
                     "one per node");
            c.Length(&t, at, "soldierDataBranch2", trooper->soldierDataBranch2.size(), t.dataBranch2.size(),
                     "one per node");
        }
        if (const auto* alien = dynamic_cast<const AlienDatabase*>(&t)) {
            CheckSoldiers(c, *alien, at);
            CheckAlienSoldierStats(c, *alien, at, "soldierSourceNormals", alien->soldierSourceNormals);
            CheckAlienSoldierStats(c, *alien, at, "soldierSourceBranch1", alien->soldierSourceBranch1);
            CheckAlienSoldierStats(c, *alien, at, "soldierSourceBranch2", alien->soldierSourceBranch2);
        }
    }
}

void CheckItemsAndEquipment(Checker& c, const ResourcesData& res) {
    CheckIdentifiers<ItemID>(
        c, res.itemDatabases, "itemDatabases", "itemID", [](const auto& d) { return d.itemID; }, true, ItemID(-1));
    // Items are held by value, so the address of the list element itself leads to its origin.
    for (size_t i = 0; i < res.itemDatabases.size(); ++i)
        c.Template(&res.itemDatabases[i], At("itemDatabases", i), "source", res.itemDatabases[i].source);
    CheckIdentifiers<EquipmentID>(
        c, res.equipmentDatabases, "equipmentDatabases", "equipmentID", [](const auto& d) { return d.equipmentID; },
        true, EquipmentID::none);
}

void CheckGifts(Checker& c, const ResourcesData& res) {
    // Gifts are told apart by name, not by an enumeration, so there is no set of expected values
    // to compare with and repeats are what can be found.
    std::set<std::string> names;
    for (size_t i = 0; i < res.gifts.size(); ++i) {
        const Gift& g = *res.gifts[i];
        std::string at = At("gifts", i);
        if (!names.insert(g.name).second)
            c.Fault(&g, at, "name", "gift '" + g.name + "' is defined twice; the first one counts");
        c.Template(&g, at, "prefabs", g.prefabs);
    }
}

// Where the allies must be able to stand on a map with a walkable area: the
// hero points and the hero start (heroes walk between them) and every tower
// point's first rally point (its squad walks there).
void CheckWalkable(Checker& c, const MapDatabase& m, const std::string& at) {
    const MapGeometry& g = m.geometry;
    // A map without a walkable area sets no limit on where allies stand, so there is nothing to
    // test.
    if (g.walkable.empty())
        return;
    const NavMap area = g.walkable.Map();
    // Shared by the three kinds of point below. The caller passes the path within the map
    // definition and the wording, so each fault names the exact point.
    auto check = [&](const std::string& field, const std::string& what, Vector2 p) {
        if (!area.IsWalkable(p))
            c.Fault(&m, at, field, what + " at " + MapGeometry::PointText(p) + " lies off the walkable area");
    };
    for (size_t i = 0; i < g.heroPoints.size(); ++i)
        check("geometry." + At("heroPoints", i), "hero point " + std::to_string(i), g.heroPoints[i]);
    check("geometry.heroStartPoint", "the hero start", g.heroStartPoint);
    // The spot tested is the one SoldierFlagOf gives, while the fault is filed under the tower
    // point's own entry in the list.
    for (size_t t = 0; t < g.towerPoints.size(); ++t)
        check("geometry." + At("towerPoints", t), "the rally point of tower point '" + g.towerPoints[t].name + "'",
              g.SoldierFlagOf(g.towerPoints[t]));
}

// What the player must be able to see and use of a map: every road inside
// the camera's bounds, every coastline crossed by a road, every tower point
// inside the bounds, off every road (its tower would stand on the lanes) and
// clear of the other points' tap circles.
void CheckGeometry(Checker& c, const MapDatabase& m, const std::string& at) {
    const MapGeometry& g = m.geometry;
    CheckWalkable(c, m, at);
    for (size_t r = 0; r < g.roads.size(); ++r) {
        const RoadDefinition& road = g.roads[r];
        // Each waypoint outside the bounds gets its own fault, so a road that strays for three
        // points is reported three times.
        for (size_t i = 0; i < road.points.size(); ++i)
            if (!g.InBounds(road.points[i]))
                c.Fault(&m, at, "geometry." + At("roads", r) + "." + At("points", i),
                        "road '" + road.name + "' reaches " + MapGeometry::PointText(road.points[i]) +
                            ", outside the camera's bounds");
    }
    // A shore line that no road crosses can change no enemy: a misplaced line.
    for (size_t k = 0; k < g.coastlines.size(); ++k) {
        // One crossing by one road is enough. On a map without roads the flag stays false and each
        // coastline is reported.
        bool crossed = false;
        for (const RoadDefinition& road : g.roads)
            crossed = crossed || MapGeometry::Crosses(road, g.coastlines[k]);
        if (!crossed)
            c.Fault(&m, at, "geometry." + At("coastlines", k), "coastline " + std::to_string(k) + " crosses no road");
    }
    // Two circles of equal radius overlap when their centres lie closer than twice that radius.
    // With a radius of 0.5 the limit is 1: points 0.9 apart are reported, points exactly 1 apart
    // pass.
    const float apart = 2 * MapGeometry::kTowerPointTapRadius;
    for (size_t t = 0; t < g.towerPoints.size(); ++t) {
        const TowerPointDefinition& point = g.towerPoints[t];
        const std::string field = "geometry." + At("towerPoints", t) + ".position";
        if (!g.InBounds(point.position))
            c.Fault(&m, at, field,
                    "tower point '" + point.name + "' at " + MapGeometry::PointText(point.position) +
                        " lies outside the camera's bounds");
        for (const RoadDefinition& road : g.roads) {
            // Fewer than two points make no centre line to measure a distance from.
            if (road.points.size() < 2)
                continue;
            // The radius reaches from the centre line to the road's edge, so a smaller distance
            // means the tower point is on the road. For a radius of 0.5, a point 0.3 from the line
            // is a fault and a point at exactly 0.5 is not.
            const float d = Vector2::Distance(MapGeometry::NearestOnRoad(road, point.position), point.position);
            if (d < road.radius)
                c.Fault(&m, at, field,
                        "tower point '" + point.name + "' stands on road '" + road.name + "': " + NumberText(d) +
                            " from its centre line, which is " + NumberText(road.radius) + " wide on each side");
        }
        // Comparing with earlier points alone meets each pair once and files the fault at the
        // later point: point 2 is measured against points 0 and 1.
        for (size_t o = 0; o < t; ++o) {
            const float d = Vector2::Distance(g.towerPoints[o].position, point.position);
            if (d < apart)
                c.Fault(&m, at, field,
                        "tower point '" + point.name + "' is " + NumberText(d) + " from tower point '" +
                            g.towerPoints[o].name + "'; their tap circles overlap (points need " + NumberText(apart) +
                            " between them)");
        }
    }
}

void CheckMapList(Checker& c, const std::vector<MapDatabase>& maps, const char* listName) {
    if (maps.empty())
        c.RootFault(listName, "needs at least one stage");
    for (size_t i = 0; i < maps.size(); ++i) {
        const MapDatabase& m = maps[i];
        std::string at = At(listName, i);
        // Index 0 must hold stage 1, index 1 stage 2 and so on. A gap shifts whatever follows it:
        // the stages 1, 2, 4, 5 give faults at indexes 2 and 3, not one fault for the missing
        // stage 3.
        if (m.stage != int(i) + 1)
            c.Fault(&m, at, "stage",
                    "stage " + std::to_string(m.stage) + " stands where stage " + std::to_string(i + 1) +
                        " belongs: the stages must run 1 to N in order");
        c.Template(&m, at, "mapSource", m.mapSource);
        c.Template(&m, at, "backgroundPreview", m.backgroundPreview);
        CheckGeometry(c, m, at);
    }
}

// The road a wave group names by index: one of its enemy's family on the
// stage (-1 lets the spawner draw one).
void CheckNamedRoad(Checker& c, const DataSpawnEnemy& table, const std::string& at, const std::string& group,
                    const char* member, int index, size_t roadCount, const std::string& family, int stage) {
    // The caller must pass at least one road, or roadCount - 1 in the message would wrap around. A
    // negative index passes. With 2 roads index 1 passes, and index 2 is reported as outside 0 to
    // 1.
    if (index >= int(roadCount))
        c.Fault(&table, at, group + "." + member,
                "names road " + std::to_string(index) + " of the " + family + " roads, and stage " +
                    std::to_string(stage) + " has " + std::to_string(roadCount) + " (0 to " +
                    std::to_string(roadCount - 1) + ")");
}

// Every road a wave group may take (those it names, all of its family where
// it lets the spawner draw) has lanes to walk.
void CheckGroupLanes(Checker& c, const DataSpawnEnemy& table, const std::string& at, const std::string& group,
                     const DataSpawnEnemy::Wave::Group& g, const std::vector<const RoadDefinition*>& roads,
                     const std::string& family, int stage) {
    for (size_t r = 0; r < roads.size(); ++r) {
        // A negative index in either member brings the whole family into reach. With 0 for normal
        // and 2 for hard, only roads 0 and 2 are tested. The tests for negative values come first,
        // so the casts to size_t are reached only by values from zero up.
        const bool taken = g.pathIndexNormal < 0 || g.pathIndexHard < 0 || size_t(g.pathIndexNormal) == r ||
                           size_t(g.pathIndexHard) == r;
        if (taken && roads[r]->points.size() < size_t(MapGeometry::kMinWaypoints))
            c.Fault(&table, at, group,
                    "may take the " + family + " road " + std::to_string(r) + " ('" + roads[r]->name + "') of stage " +
                        std::to_string(stage) + ", which has no lanes (fewer than " +
                        std::to_string(MapGeometry::kMinWaypoints) + " waypoints)");
    }
}

// The enemies a stage places: each one defined, standing on the walkable
// area when the map has one.
void CheckPlacedEnemies(Checker& c, const ResourcesData& res, const MapDatabase& m, const std::string& at) {
    // Built for each map but asked only when the map has a walkable area; see the test on the
    // position below.
    const NavMap area = m.geometry.walkable.Map();
    for (size_t i = 0; i < m.geometry.placedEnemies.size(); ++i) {
        const PlacedEnemyDefinition& placed = m.geometry.placedEnemies[i];
        const std::string field = "geometry." + At("placedEnemies", i);
        bool defined = false;
        for (const auto& e : res.enemyDatabases)
            defined = defined || e->enemyID == placed.enemy;
        if (!defined)
            c.Fault(&m, at, field + ".enemy", "enemy '" + EnumKeyText(placed.enemy) + "' has no definition");
        // Independent of the test above, so one placed enemy can be reported both for having no
        // definition and for standing in the wrong place.
        if (!m.geometry.walkable.empty() && !area.IsWalkable(placed.position))
            c.Fault(&m, at, field + ".position",
                    "the placed enemy at " + MapGeometry::PointText(placed.position) + " lies off the walkable area");
    }
}

void CheckWaveTables(Checker& c, const ResourcesData& res, const std::vector<DataSpawnEnemy>& tables,
                     const std::vector<MapDatabase>& maps, const char* listName, const char* mapListName) {
    // Only a shortage is a fault. Tables beyond the last stage are accepted; their enemies are
    // still looked up below, but with no map their roads can't be.
    if (tables.size() < maps.size())
        c.RootFault(listName, "holds " + std::to_string(tables.size()) + " wave tables for " +
                                  std::to_string(maps.size()) + " stages of " + mapListName);
    for (size_t t = 0; t < tables.size(); ++t) {
        const DataSpawnEnemy& table = tables[t];
        std::string at = At(listName, t);
        const MapDatabase* map = nullptr;
        // Table t belongs to the stage numbered t + 1, so table 0 serves stage 1. The map is found
        // by its stage number and not by its position, so maps in the wrong order, which
        // CheckMapList reports, are still paired with the tables of their own stages.
        for (const MapDatabase& m : maps)
            if (m.stage == int(t) + 1) {
                map = &m;
                break;
            }
        for (size_t w = 0; w < table.waves.size(); ++w) {
            for (size_t g = 0; g < table.waves[w].groups.size(); ++g) {
                const DataSpawnEnemy::Wave::Group& group = table.waves[w].groups[g];
                std::string field = At("waves", w) + "." + At("groups", g) + ".enemyID";
                const EnemyDatabase* enemy = nullptr;
                for (const auto& e : res.enemyDatabases)
                    if (e->enemyID == group.enemyID) {
                        enemy = e.get();
                        break;
                    }
                // Without a definition the enemy's way and road types are unknown, so the road
                // checks for this group have nothing to work from.
                if (!enemy) {
                    c.Fault(&table, at, field, "enemy '" + EnumKeyText(group.enemyID) + "' has no definition");
                    continue;
                }
                if (!map)
                    continue;
                // The roads of the stage filtered to this enemy's way and road types. The group's
                // path indexes count within this filtered list, not among all roads of the stage,
                // so the same index can mean different roads for different enemies. The entries
                // point into the map's geometry and are not owned here.
                const std::vector<const RoadDefinition*> roads =
                    map->geometry.GetRoads(enemy->wayType, enemy->roadType);
                const std::string family = EnumKeyText(enemy->wayType) + " " + EnumKeyText(enemy->roadType);
                // Besides reporting, leaving here keeps the road count above zero, which
                // CheckNamedRoad relies on.
                if (roads.empty()) {
                    c.Fault(&table, at, field,
                            "enemy '" + EnumKeyText(group.enemyID) + "' walks " + family + " roads, and stage " +
                                std::to_string(map->stage) + " has none");
                    continue;
                }
                const std::string groupField = At("waves", w) + "." + At("groups", g);
                CheckNamedRoad(c, table, at, groupField, "pathIndexNormal", group.pathIndexNormal, roads.size(), family,
                               map->stage);
                CheckNamedRoad(c, table, at, groupField, "pathIndexHard", group.pathIndexHard, roads.size(), family,
                               map->stage);
                CheckGroupLanes(c, table, at, groupField, group, roads, family, map->stage);
            }
        }
    }
}

void CheckRewards(Checker& c, const ResourcesData& res) {
    // Counted against the main stages; tournament maps play no part. More tables than stages are
    // accepted.
    if (res.rewardsVictories.size() < res.mapDatabases.size())
        c.RootFault("rewardsVictories", "holds " + std::to_string(res.rewardsVictories.size()) +
                                            " victory reward tables for " + std::to_string(res.mapDatabases.size()) +
                                            " stages");
    // Each of these types needs exactly one table. Counting them, instead of stopping at the
    // first, tells a missing table from a repeated one.
    for (TournamentType type : {TournamentType::normal, TournamentType::legend}) {
        int found = 0;
        for (const RewardTournament& t : res.rewardTournaments)
            if (t.tournamentType == type)
                ++found;
        if (found == 0)
            c.RootFault("rewardTournaments", "the " + EnumKeyText(type) + " tournament has no prize table");
        if (found > 1)
            c.RootFault("rewardTournaments",
                        "the " + EnumKeyText(type) + " tournament has " + std::to_string(found) + " prize tables");
    }
}

// The arena names its ranks 1 to 10 and rewards each.
void CheckArenaRewards(Checker& c, const ResourcesData& res) {
    constexpr size_t kArenaRanks = 10;
    // Any count but one ends the check, which also keeps front() below from being called on an
    // empty list.
    if (res.arenaRewards.size() != 1) {
        c.RootFault("arenaRewards", "holds " + std::to_string(res.arenaRewards.size()) +
                                        " arena reward tables; the arena needs exactly one");
        return;
    }
    if (res.arenaRewards.front().rewardRanks.size() != kArenaRanks)
        c.RootFault("arenaRewards", "the arena reward table holds " +
                                        std::to_string(res.arenaRewards.front().rewardRanks.size()) +
                                        " ranks; the arena has " + std::to_string(kArenaRanks));
}

void CheckVip(Checker& c, const ResourcesData& res) {
    // Sorted and free of repeats, so its last entry is the highest level and its size is the
    // number of distinct levels.
    std::set<int> levels;
    for (size_t i = 0; i < res.vipDatabases.size(); ++i) {
        const VIPDatabase& v = res.vipDatabases[i];
        std::string at = At("vipDatabases", i);
        if (!levels.insert(v.level).second)
            c.Fault(&v, at, "level", "VIP level " + std::to_string(v.level) + " is defined twice");
        c.Template(&v, at, "preview", v.preview);
    }
    if (levels.size() < 2)
        c.RootFault("vipDatabases", "needs VIP levels 0 to at least 1");
    // With no levels at all, top is -1 and the loop does not run, which leaves only the fault
    // above. With levels 0, 1 and 3, top is 3 and level 2 is reported as missing.
    int top = levels.empty() ? -1 : *levels.rbegin();
    for (int l = 0; l <= top; ++l)
        if (!levels.count(l))
            c.RootFault("vipDatabases", "VIP level " + std::to_string(l) + " is missing");
}

void CheckBoardsAndSprites(Checker& c, const ResourcesData& res) {
    std::set<std::string> boards;
    for (size_t i = 0; i < res.boardSales.size(); ++i)
        if (!boards.insert(res.boardSales[i].board).second)
            c.Fault(&res.boardSales[i], At("boardSales", i), "board",
                    "board '" + res.boardSales[i].board + "' is defined twice");
    // HeroDatabase names this board in code, so the content has to define it whatever other boards
    // it holds.
    if (!boards.count(HeroDatabase::kBoardSaleHeroRandom))
        c.RootFault("boardSales",
                    std::string("the offer board ") + HeroDatabase::kBoardSaleHeroRandom + " has no definition");
    if (!res.spriteAssets)
        c.RootFault("spriteAssets", "the sprite library SpriteAssets is missing");
}

// A quest's stored keys hold its type and name: two quests of one type and
// name would share their claims. A three-star quest names a stage that exists.
void CheckQuests(Checker& c, const ResourcesData& res) {
    std::set<std::pair<QuestType, std::string>> keys;
    for (size_t i = 0; i < res.questDatas.size(); ++i) {
        const QuestData& q = *res.questDatas[i];
        std::string at = At("questDatas", i);
        if (q.questType == QuestType::none)
            c.Fault(&q, at, "questType", "a quest belongs to a tab: daily, battle, pets or heroes");
        // The pair is what must be unique: the same name may stand under two tabs, but a repeat
        // within one tab is a fault.
        if (!keys.insert({q.questType, q.name}).second)
            c.Fault(&q, at, "name",
                    "quest '" + q.name + "' is defined twice for the " + std::string(EnumName(q.questType)) + " tab");
        // For other kinds of quest the cast gives null and the test ends before the stage is read.
        if (const auto* stars = dynamic_cast<const Quest3StarStageData*>(&q); stars && stars->stage > res.countStage)
            c.Fault(&q, at, "stage", "stage " + std::to_string(stars->stage) + " is no stage of the game");
    }
}

// Records the keys that the game's rules look up, and answers nothing.
struct KeyRecorder final : IShellServices {
    // Keys in the order they were looked up, repeats included.
    std::vector<std::string> keys;
    // The empty answer is enough because CollectTexts calls the describing code for its lookups
    // alone and discards what it returns.
    std::string GetText(std::string_view key) override {
        keys.emplace_back(key);
        return {};
    }
    // The values are ignored: a formatted text is recorded by its key, the same as a plain one.
    std::string GetTextFormat(std::string_view key, const std::vector<std::string>&) override { return GetText(key); }
    void PushNoticeNotEnoughGem() override {}
    void PushNoticeNotEnoughCrystal() override {}
};

// Puts the arguments in place of {0}, {1} and so on, at each occurrence:
// ability_name_{0}_tower_{1} with 2 and x gives ability_name_2_tower_x.
std::string Pattern(std::string_view pattern, std::initializer_list<std::string> args) {
    std::string out(pattern);
    size_t n = 0;
    for (const std::string& a : args) {
        std::string mark = "{" + std::to_string(n++) + "}";
        // The search goes on behind the inserted text. Starting again at the same spot would never
        // end if an argument contained its own mark.
        for (size_t at = out.find(mark); at != std::string::npos; at = out.find(mark, at + a.size()))
            out.replace(at, mark.size(), a);
    }
    return out;
}

// The texts every definition makes the game look up: its own text fields
// and the key families built from its identifier.
void CollectTexts(Checker& c, const ResourcesData& res) {
    for (size_t i = 0; i < res.heroDatabases.size(); ++i) {
        const HeroDatabase& h = *res.heroDatabases[i];
        // The name of the enumeration entry becomes part of the keys, so renaming an entry changes
        // which keys the sheets must hold. The same goes for the pets, towers, items and equipment
        // below.
        std::string at = At("heroDatabases", i), id(EnumName(h.heroID));
        c.Text(&h, at, "heroName", h.heroNameKey());
        c.Text(&h, at, "heroDescribe", h.heroDescribeKey());
        for (const char* p :
             {"hero_{0}_main_skill_name", "hero_{0}_main_skill_describe", "hero_{0}_main_skill_sort_describe"})
            c.Text(&h, at, "heroID", Pattern(p, {id}));
        // The keys number the intrinsic skills from 1, and there are three, the same count
        // CheckHeroes asks of the intrinsic lists.
        for (int n = 1; n <= 3; ++n)
            for (const char* p : {"hero_{0}_intrinsic_{1}_skill_name", "hero_{0}_intrinsic_{1}_skill_describe"})
                c.Text(&h, at, "heroID", Pattern(p, {id, std::to_string(n)}));
    }
    for (size_t i = 0; i < res.petDatabases.size(); ++i) {
        const PetDatabase& p = *res.petDatabases[i];
        std::string at = At("petDatabases", i);
        c.Text(&p, at, "petName", p.petNameKey());
        c.Text(&p, at, "petID", Pattern("describe_pet_{0}", {std::string(EnumName(p.petID))}));
    }
    for (size_t i = 0; i < res.enemyDatabases.size(); ++i) {
        const EnemyDatabase& e = *res.enemyDatabases[i];
        c.Text(&e, At("enemyDatabases", i), "enemyName", e.enemyNameKey());
        c.Text(&e, At("enemyDatabases", i), "enemyDescribe", e.enemyDescribeKey());
    }
    for (size_t i = 0; i < res.towerDatabases.size(); ++i) {
        const TowerDatabase& t = *res.towerDatabases[i];
        std::string at = At("towerDatabases", i), id(EnumName(t.towerID));
        c.Text(&t, at, "towerID", Pattern("tower_name_{0}", {id}));
        c.Text(&t, at, "mergeAbilityDescribe", t.mergeAbilityDescribeKey());
        for (int n = 1; n <= TowerDatabase::kAbilityCount; ++n)
            for (const char* p : {"ability_name_{0}_tower_{1}", "ability_describe_{0}_tower_{1}"})
                c.Text(&t, at, "towerID", Pattern(p, {std::to_string(n), id}));
        // Branch 0 stands for the normal levels, where the node is the level itself. On branches 1
        // and 2 the level stays at 4 and the node counts up. Node 2 thus gives {2, 0, 0} on branch
        // 0 and {4, 1, 2} on branch 1.
        for (int branch = 0; branch <= 2; ++branch)
            for (int node = 1; node <= t.GetMaxNode(branch); ++node) {
                TowerLevel level = branch == 0 ? TowerLevel{node, 0, 0} : TowerLevel{4, branch, node};
                c.Text(&t, at, "towerID", Pattern("tower_describe_level_{0}_{1}", {level.Text(), id}));
            }
    }
    for (size_t i = 0; i < res.itemDatabases.size(); ++i) {
        const ItemDatabase& item = res.itemDatabases[i];
        c.Text(&item, At("itemDatabases", i), "itemName", item.itemNameKey());
        c.Text(&item, At("itemDatabases", i), "itemID",
               Pattern("describe_item_{0}", {std::string(EnumName(item.itemID))}));
    }
    for (size_t i = 0; i < res.equipmentDatabases.size(); ++i) {
        const EquipmentDatabase& e = res.equipmentDatabases[i];
        std::string id(EnumName(e.equipmentID));
        c.Text(&e, At("equipmentDatabases", i), "equipmentID", "equipment_name_" + id);
        c.Text(&e, At("equipmentDatabases", i), "equipmentID", "equipment_describe_" + id);
    }
    // Both lists build their keys from the stage number alone, so stage 3 of either one looks up
    // name_map3 and they share that text.
    for (const std::vector<MapDatabase>* maps : {&res.mapDatabases, &res.mapTournamentDatabases})
        for (size_t i = 0; i < maps->size(); ++i) {
            const MapDatabase& m = (*maps)[i];
            const char* list = maps == &res.mapDatabases ? "mapDatabases" : "mapTournamentDatabases";
            c.Text(&m, At(list, i), "stage", Pattern("name_map{0}", {std::to_string(m.stage)}));
            c.Text(&m, At(list, i), "stage", Pattern("describe_map{0}", {std::to_string(m.stage)}));
        }
    // Texts of the game's own rules, the same for every pack: the lines of
    // every bonus and every benefit, as their own code asks for them.
    KeyRecorder recorder;
    // Remembered so that it can be put back before recorder goes out of scope; otherwise the shell
    // services would be left pointing at a destroyed object.
    IShellServices* previous = &ShellServices();
    SetShellServices(&recorder);
    // Adds up the abilities of each named equipment, so that a single GetDescribes call asks for
    // the lines of them all together.
    EquipmentAbilities all;
    for (const auto& entry : EnumNames<EquipmentID>::entries)
        all = all + EquipmentDatabase::GetAbilities(entry.value, 1, 1);
    all.GetDescribes();
    // Every benefit has come in by the top level (above it nothing more is added).
    VipBenefit::GetBenefit(kVipLevelAllBenefits).GetDescribes();
    SetShellServices(previous);
    // These keys belong to no single definition, so null is passed and the fallback path stands
    // for them. The empty field keeps that path from gaining a suffix.
    for (std::string& key : recorder.keys)
        c.Text(nullptr, "vipDatabases", "", std::move(key));
    // The quests' lines, as their rows ask for them.
    for (size_t i = 0; i < res.questDatas.size(); ++i) {
        // A recorder of its own for each quest keeps the keys apart, so a missing text can be
        // traced to the quest that asks for it. It lives for one round of the loop, which is why
        // the previous services are restored inside the loop too.
        KeyRecorder questKeys;
        SetShellServices(&questKeys);
        res.questDatas[i]->describe();
        SetShellServices(previous);
        for (std::string& key : questKeys.keys)
            c.Text(res.questDatas[i].get(), At("questDatas", i), "kind", std::move(key));
    }
}

// Runs the registry checks in a fixed order. The order decides how the faults are listed, but no
// check relies on the result of an earlier one. Texts are not collected here, so CheckResources
// works without swapping the shell services.
void CheckAll(Checker& c, const ResourcesData& res) {
    CheckGifts(c, res);
    CheckHeroes(c, res);
    CheckPets(c, res);
    CheckEnemies(c, res);
    CheckTowers(c, res);
    CheckItemsAndEquipment(c, res);
    CheckMapList(c, res.mapDatabases, "mapDatabases");
    CheckMapList(c, res.mapTournamentDatabases, "mapTournamentDatabases");
    // Placed enemies are compared with the enemy definitions, which CheckMapList is not given, so
    // they get a pass of their own over both lists.
    for (size_t i = 0; i < res.mapDatabases.size(); ++i)
        CheckPlacedEnemies(c, res, res.mapDatabases[i], At("mapDatabases", i));
    for (size_t i = 0; i < res.mapTournamentDatabases.size(); ++i)
        CheckPlacedEnemies(c, res, res.mapTournamentDatabases[i], At("mapTournamentDatabases", i));
    // Each list of wave tables must go with the maps it is played on, or its enemies would be
    // tested against the roads of other stages.
    CheckWaveTables(c, res, res.dataSpawnEnemiesNormal, res.mapDatabases, "dataSpawnEnemiesNormal", "mapDatabases");
    CheckWaveTables(c, res, res.dataSpawnEnemiesTournament, res.mapTournamentDatabases, "dataSpawnEnemiesTournament",
                    "mapTournamentDatabases");
    CheckRewards(c, res);
    CheckArenaRewards(c, res);
    CheckVip(c, res);
    CheckBoardsAndSprites(c, res);
    CheckQuests(c, res);
}

} // namespace

// For resources that are already loaded. Faults are added behind those in the caller's list. The
// origins must be the ones recorded for these same objects, or places fall back to the root file
// and the list position.
void ContentCheck::CheckResources(const ResourcesData& res, const ContentOrigins& origins,
                                  std::vector<ContentFault>& faults) {
    Checker c(origins, faults);
    CheckAll(c, res);
}

std::vector<ContentFault> ContentCheck::Run(Scope scope) {
    // Owns the resources, the origins and the fault list that the Checker below refers to, so it
    // has to stay in place until the checks are done.
    ContentLoadResult loaded = ContentLoader::Load();
    std::vector<ContentFault>& faults = loaded.faults;
    std::vector<TextKeyUse> texts;
    // When loading gives no resources, the registry checks are skipped. The faults of the load
    // itself are still returned, and scopes beyond registryOnly still check the files.
    if (loaded.resources) {
        Checker c(loaded.origins, faults);
        CheckAll(c, *loaded.resources);
        CollectTexts(c, *loaded.resources);
        // Moved out before the Checker that owns the list ends with this block.
        texts = std::move(c.texts());
    }
    // A plain return would copy the list, since faults is a reference into loaded; the move takes
    // it over, as loaded ends here anyway. The collected texts go unused in this scope.
    if (scope == Scope::registryOnly)
        return std::move(faults);
    // The template files are checked in this scope alone; the file checks after it run for each
    // scope that gets this far.
    if (scope == Scope::everyFile)
        ContentFiles::CheckTemplates(faults);
    ContentFiles::CheckAudio(faults);
    ContentFiles::CheckSettings(faults);
    ContentFiles::CheckSkeletons(faults);
    LocalisationSheets sheets = ContentFiles::ReadSheets(faults);
    // Keys named directly in code have no content file, so a label takes the place of the file and
    // the path stays empty.
    for (std::string_view key : ContentFiles::CodeTextKeys())
        texts.push_back({std::string(key), "(the game's code)", ""});
    for (TextKeyUse& use : ContentFiles::LanguageTextKeys())
        texts.push_back(std::move(use));
    // Comes last because it needs both the sheets and the full list of uses; a key added after it
    // would go unchecked.
    ContentFiles::CheckKeys(sheets, texts, faults);
    return std::move(faults);
}

// Points the shared asset root at another directory for the length of one run and then restores
// it, so other asset reads made in the meantime would see the checked directory too.
std::vector<ContentFault> ContentCheck::Run(const std::string& assetsDir, Scope scope) {
    std::string previous = Assets::Root();
    Assets::SetRoot(assetsDir);
    // Templates kept from the previous root could otherwise answer for the new directory. The
    // second clearing does the same in reverse, so nothing cached from the checked directory stays
    // in use.
    Templates::ClearCache();
    std::vector<ContentFault> faults = Run(scope);
    Assets::SetRoot(previous);
    Templates::ClearCache();
    return faults;
}

} // namespace lw

/*
 * Reads a wave table from nested content objects: the generator's settings first, then the waves,
 * then the groups of each wave, with a reader of its own for each list entry. Entries that are not
 * objects are skipped. A wave without groups or a table without waves is reported but still
 * returned, so only a top level that is no object gives no result.
 */
#include "data/DataSpawnEnemy.h"

namespace lw {

void DataSpawnEnemyPropertyCreator::ReadCreator(ContentReader& r) {
    r.ReadEnums("enemyDatabases", enemyDatabases);
    r.Read("enemyDatabasesCount", enemyDatabasesCount, 0, 10'000);
    r.Read("maxWave", maxWave, 0, 1000);
    r.Read("timeGroup", timeGroup);
    r.Read("maxEnemiesInWave", maxEnemiesInWave, 0, 10'000);
    r.Read("distanceRow", distanceRow, 0, 100);
    if (const Json* list = r.Array("listEnemyIDs")) {
        for (size_t i = 0; i < list->size(); ++i) {
            ContentReader e = r.Element((*list)[i], "listEnemyIDs", i);
            if (!e.IsObject())
                continue;
            EnemyIDs ids;
            e.ReadEnums("enemyIDs", ids.enemyIDs);
            e.ReportUnknownMembers();
            listEnemyIDs.push_back(std::move(ids));
        }
    }
}

std::optional<DataSpawnEnemy> DataSpawnEnemy::Read(ContentReader& r) {
    if (!r.IsObject())
        return std::nullopt;
    DataSpawnEnemy d;
    d.ReadCreator(r);
    r.Require("waves");
    if (const Json* waves = r.Array("waves")) {
        for (size_t w = 0; w < waves->size(); ++w) {
            ContentReader wr = r.Element((*waves)[w], "waves", w);
            if (!wr.IsObject())
                continue;
            Wave wave;
            if (const Json* groups = wr.Array("groups")) {
                for (size_t g = 0; g < groups->size(); ++g) {
                    ContentReader gr = wr.Element((*groups)[g], "groups", g);
                    if (!gr.IsObject())
                        continue;
                    Wave::Group group;
                    // Without the member the group is still added and keeps EnemyID::none.
                    if (gr.Require("enemyID"))
                        gr.ReadEnum("enemyID", group.enemyID);
                    gr.Read("count", group.count, 1, kMaxGroupCount);
                    gr.Read("timeSpawn", group.timeSpawn, 0, kTimeMax);
                    gr.Read("timeSpawnGroup", group.timeSpawnGroup, 0, kTimeMax);
                    gr.Read("pathIndexNormal", group.pathIndexNormal, -1, 100);
                    gr.Read("pathIndexHard", group.pathIndexHard, -1, 100);
                    gr.ReportUnknownMembers();
                    wave.groups.push_back(group);
                }
            }
            // Looks at the result, not the member, because skipped entries can leave the list
            // empty too. The wave is kept all the same, so this fault does not shift the waves
            // after it.
            if (wave.groups.empty())
                wr.Fault("groups", "a wave needs at least one group");
            wr.ReportUnknownMembers();
            d.waves.push_back(std::move(wave));
        }
    }
    if (d.waves.empty())
        r.Fault("waves", "a wave table needs at least one wave");
    // Comes last because ReadCreator shares this reader, and its settings must have been asked for
    // as well.
    r.ReportUnknownMembers();
    return d;
}

} // namespace lw

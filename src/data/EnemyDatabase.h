#pragma once
// The definition of one enemy kind: identity, texts, the unit's template,
// its stats, the lives its leak costs and whether it is a boss. The wave
// tables name enemies by enemyID; roadType and wayType together choose the
// roads of a map the enemy walks.

#include "data/BaseData.h"
#include "data/BaseDatabase.h"
#include "data/EnemyData.h"
#include "data/EnemyID.h"

#include <memory>
#include <string>

namespace lw {

class EnemyDatabase : public BaseDatabase {
public:
    // The kind of road the enemy is spawned on.
    MovementType roadType = MovementType::road;
    EnemyID enemyID = EnemyID::none;
    // Object template of the enemy unit.
    std::string source;
    // The stats; an EnemyData is expected (see enemyData).
    std::unique_ptr<BaseData> data;
    // Sprite shown by the next-wave indicators.
    std::string smallIcon;
    // Lives lost when the enemy reaches the exit.
    int countLife = 1;
    bool boss = false;
    // Authored; no operation reads it.
    float timeSpawn = 2;

    EnemyDatabase() = default;
    EnemyDatabase(EnemyDatabase&&) = default;
    EnemyDatabase& operator=(EnemyDatabase&&) = default;

    // Null when the object has no known enemyID. Faults go to the reader.
    static std::unique_ptr<EnemyDatabase> Read(ContentReader& r);

    std::string enemyName() const;
    std::string enemyDescribe() const;
    const std::string& enemyNameKey() const { return m_enemyName; }
    const std::string& enemyDescribeKey() const { return m_enemyDescribe; }
    void SetTextKeys(std::string nameKey, std::string describeKey);
    // The stats as an enemy record; null (logged) when they are of another kind.
    const EnemyData* enemyData() const;
    // Links the template to this definition (SourceLinks) and returns its name.
    const std::string& GetSource() const;

private:
    std::string m_enemyName;
    std::string m_enemyDescribe;
};

} // namespace lw

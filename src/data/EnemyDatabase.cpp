/*
 * Builds an enemy definition from JSON and serves its texts, stats and template name. Read settles
 * the identity first and returns null without one; a fault in a later member goes to the reader
 * while the definition is still returned. The texts are held as keys and looked up on each call.
 */
#include "data/EnemyDatabase.h"

#include "data/ContentTexts.h"
#include "data/DataFactory.h"
#include "data/SourceLinks.h"
#include "platform/Log.h"

namespace lw {

std::unique_ptr<EnemyDatabase> EnemyDatabase::Read(ContentReader& r) {
    if (!r.IsObject())
        return nullptr;
    EnemyID id = EnemyID::none;
    if (!r.Require("enemyID") || !r.ReadEnum("enemyID", id))
        return nullptr;
    if (id == EnemyID::none) {
        r.Fault("enemyID", "must name an enemy, not none");
        return nullptr;
    }
    auto d = std::make_unique<EnemyDatabase>();
    d->enemyID = id;
    d->ReadBase(r);
    r.ReadEnum("roadType", d->roadType);
    r.ReadText("enemyName", d->m_enemyName);
    r.ReadText("enemyDescribe", d->m_enemyDescribe);
    r.ReadName("source", d->source);
    d->data = DataFactory::ReadRecord(r, "data", EnemyData::kKind);
    r.ReadName("smallIcon", d->smallIcon);
    r.Read("countLife", d->countLife, 0, 1000);
    r.Read("boss", d->boss);
    r.Read("timeSpawn", d->timeSpawn, 0, kTimeMax);
    r.ReportUnknownMembers();
    return d;
}

std::string EnemyDatabase::enemyName() const {
    return ContentTexts::Get(m_enemyName);
}

std::string EnemyDatabase::enemyDescribe() const {
    return ContentTexts::Get(m_enemyDescribe);
}

void EnemyDatabase::SetTextKeys(std::string nameKey, std::string describeKey) {
    m_enemyName = std::move(nameKey);
    m_enemyDescribe = std::move(describeKey);
}

const EnemyData* EnemyDatabase::enemyData() const {
    // Callers must be ready for null: Read does not reject a definition whose stats are missing or
    // of another kind.
    const EnemyData* d = DataAs<EnemyData>(data.get());
    if (!d)
        LW_LOG_ERROR("enemy " + std::string(EnumName(enemyID)) + ": its stats are no enemy record");
    return d;
}

const std::string& EnemyDatabase::GetSource() const {
    // Linking happens on every call, so the template is tied to this definition before the caller
    // gets its name.
    SourceLinks<EnemyDatabase>::Link(source, this);
    return source;
}

} // namespace lw

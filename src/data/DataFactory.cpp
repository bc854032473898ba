/*
 * Turns a kind name from content into a stats record: a fixed table pairs each name with a
 * function that makes the default object, and the object then reads its own fields. ReadRecord and
 * ReadRecords only locate the content object, by member or by list entry, and both end in
 * ReadObject. Failure comes back as null or as a skipped list entry, so callers must be ready for
 * both.
 */
#include "data/DataFactory.h"

#include "data/AndorDatabase.h"
#include "data/ArineDatabase.h"
#include "data/BloonDatabase.h"
#include "data/CowboyDatabase.h"
#include "data/DylanDatabase.h"
#include "data/EnemyData.h"
#include "data/FariosArcherDatabase.h"
#include "data/KamuiDatabase.h"
#include "data/PetData.h"
#include "data/SpidermanDatabase.h"
#include "data/StickmenDatabase.h"
#include "data/TowerData.h"
#include "data/WukongDatabase.h"

namespace lw {
namespace {

// A plain function for each type, so that its address fits the pointer in Kind and the table can
// be constexpr.
template <class T> std::unique_ptr<BaseData> New() {
    return std::make_unique<T>();
}

struct Kind {
    std::string_view name;
    std::unique_ptr<BaseData> (*make)();
};

// A new record type needs an entry here, or content that names it is refused as an unknown kind.
// The search stops at the first match, so names must be distinct.
constexpr Kind kKinds[] = {
    {AttackData::kKind, New<AttackData>},
    {EnemyData::kKind, New<EnemyData>},
    {HeroData::kKind, New<HeroData>},
    {AndorData::kKind, New<AndorData>},
    {ArineData::kKind, New<ArineData>},
    {BloonData::kKind, New<BloonData>},
    {CowboyData::kKind, New<CowboyData>},
    {DylanData::kKind, New<DylanData>},
    {FariosArcherData::kKind, New<FariosArcherData>},
    {KamuiData::kKind, New<KamuiData>},
    {SpidermanData::kKind, New<SpidermanData>},
    {StickmenData::kKind, New<StickmenData>},
    {WukongData::kKind, New<WukongData>},
    {PetData::kKind, New<PetData>},
    {AngelData::kKind, New<AngelData>},
    {ServantData::kKind, New<ServantData>},
    {BunnyData::kKind, New<BunnyData>},
    {FrozenData::kKind, New<FrozenData>},
    {BoxerData::kKind, New<BoxerData>},
    {ShakerData::kKind, New<ShakerData>},
    {DuckyData::kKind, New<DuckyData>},
    {BuddyData::kKind, New<BuddyData>},
    {GobestData::kKind, New<GobestData>},
    {TowerData::kKind, New<TowerData>},
    {TowerIceData::kKind, New<TowerIceData>},
    {TowerTurretData::kKind, New<TowerTurretData>},
    {TowerWizardData::kKind, New<TowerWizardData>},
};

} // namespace

std::unique_ptr<BaseData> DataFactory::Make(std::string_view kind) {
    for (const Kind& k : kKinds)
        if (k.name == kind)
            return k.make();
    return nullptr;
}

std::unique_ptr<BaseData> DataFactory::ReadObject(ContentReader& r, std::string_view defaultKind) {
    if (!r.IsObject())
        return nullptr;
    // The default is put in first, so a kind named in content replaces it and a left-out one keeps
    // it.
    std::string kind(defaultKind);
    if (!r.ReadText("kind", kind))
        return nullptr;
    if (kind.empty()) {
        r.Fault("kind", "is missing: the record's kind must be named");
        return nullptr;
    }
    std::unique_ptr<BaseData> d = Make(kind);
    if (!d) {
        r.Fault("kind", "unknown record kind '" + kind + "'");
        return nullptr;
    }
    d->Read(r);
    r.ReportUnknownMembers();
    return d;
}

std::unique_ptr<BaseData> DataFactory::ReadRecord(ContentReader& r, std::string_view name,
                                                  std::string_view defaultKind) {
    if (!r.Require(name))
        return nullptr;
    const Json* j = r.Object(name);
    if (!j)
        return nullptr;
    ContentReader nested = r.Nested(*j, name);
    return ReadObject(nested, defaultKind);
}

std::vector<std::unique_ptr<BaseData>> DataFactory::ReadRecords(ContentReader& r, std::string_view name,
                                                                std::string_view defaultKind) {
    std::vector<std::unique_ptr<BaseData>> out;
    const Json* list = r.Array(name);
    if (!list)
        return out;
    for (size_t i = 0; i < list->size(); ++i) {
        ContentReader e = r.Element((*list)[i], name, i);
        // A failed entry leaves no gap, so indices in the result can differ from those in content:
        // if entry 1 of three fails, entry 2 lands at index 1.
        if (std::unique_ptr<BaseData> d = ReadObject(e, defaultKind))
            out.push_back(std::move(d));
    }
    return out;
}

} // namespace lw

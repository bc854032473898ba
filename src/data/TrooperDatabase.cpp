/*
 * Adds soldiers to the shared tower definition: their templates, their stats and the ability texts
 * that describe them. Templates and stats sit in separate lists, but both are chosen with the base
 * class's Select, so one level triple finds the matching entry in each. ReadKind fills the lists
 * while the base definition is being read.
 */
#include "data/TrooperDatabase.h"

#include "data/ContentTexts.h"
#include "data/DataFactory.h"

namespace lw {

std::optional<std::string> TrooperDatabase::GetAbilityDescribe(int index) const {
    switch (index) {
    case 1:
        return ContentTexts::Format(AbilityDescribeKey(index), {ContentTexts::Whole(countSoldierAbility1)});
    case 2:
        // The ratio is a multiplier and the text shows the gain: 1.2 becomes 20.
        return ContentTexts::Format(AbilityDescribeKey(index),
                                    {ContentTexts::Number((ratioHealthyAbility2 - 1) * 100)});
    case 3:
        // Here the text shows the reduction: a ratio of 0.75 becomes 25.
        return ContentTexts::Format(AbilityDescribeKey(index),
                                    {ContentTexts::Number((1 - ratioRevivalAbility3) * 100)});
    case 4:
        return ContentTexts::Format(AbilityDescribeKey(index), {ContentTexts::Whole(countSoldierAbility4)});
    default:
        return std::nullopt;
    }
}

const std::string& TrooperDatabase::GetSoldierSource(TowerLevel level) const {
    // Gives the reference something lasting to point at when the triple has no template.
    static const std::string kNone;
    const std::string* s =
        Select(level, soldierSourceNormals, soldierSourceBranch1, soldierSourceBranch2, "soldier template");
    return s ? *s : kNone;
}

const BaseData* TrooperDatabase::SoldierRecord(TowerLevel level) const {
    const std::unique_ptr<BaseData>* d =
        Select(level, soldierDataNormals, soldierDataBranch1, soldierDataBranch2, "soldier stats");
    // The record stays owned by this definition, so the pointer must not outlive it.
    return d ? d->get() : nullptr;
}

std::unique_ptr<AttackData> TrooperDatabase::GetSoldierData(TowerLevel level) const {
    // Cloned so that the caller can adjust the stats without changing the authored record.
    return CloneAs<AttackData>(SoldierRecord(level));
}

void TrooperDatabase::ReadKind(ContentReader& r) {
    r.Read("countSoldierAbility1", countSoldierAbility1, 0, 100);
    r.Read("ratioHealthyAbility2", ratioHealthyAbility2, 0, 100);
    r.Read("ratioRevivalAbility3", ratioRevivalAbility3, 0, 100);
    r.Read("countSoldierAbility4", countSoldierAbility4, 0, 100);
    r.ReadNames("soldierSourceNormals", soldierSourceNormals);
    r.ReadNames("soldierSourceBranch1", soldierSourceBranch1);
    r.ReadNames("soldierSourceBranch2", soldierSourceBranch2);
    // The records are read as the attack kind because GetSoldierData copies them as AttackData.
    soldierDataNormals = DataFactory::ReadRecords(r, "soldierDataNormals", AttackData::kKind);
    soldierDataBranch1 = DataFactory::ReadRecords(r, "soldierDataBranch1", AttackData::kKind);
    soldierDataBranch2 = DataFactory::ReadRecords(r, "soldierDataBranch2", AttackData::kKind);
}

} // namespace lw

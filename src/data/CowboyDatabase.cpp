/*
 * Adds one stat, the main skill's damage, to the common hero record: it is read from content,
 * raised by skill level in GetData, and filled into both main skill texts. With no kit record at
 * hand, those texts are looked up without values.
 */
#include "data/CowboyDatabase.h"

#include "data/ContentTexts.h"

namespace lw {

void CowboyData::Read(ContentReader& r) {
    HeroData::Read(r);
    r.Read("damageMainSkill", damageMainSkill, 0, kStatMax);
}

std::unique_ptr<HeroData> CowboyDatabase::GetData(const BaseData* record, int level) const {
    CowboyData* kit = nullptr;
    std::unique_ptr<HeroData> copy = GrowCommon(record, level, kit);
    if (!kit)
        return copy;
    // Growth goes into the object handed back, while `record` is const and keeps its base value.
    // Base 10 with growth 2.5 at skill level 4 gives 20.
    kit->damageMainSkill += damageMainSkillForLevel * float(mainSkillLevel());
    return copy;
}

std::string CowboyDatabase::mainSkillDescribe() const {
    std::unique_ptr<CowboyData> d = KitData();
    if (!d)
        return ContentTexts::Get(HeroKey("hero_{0}_main_skill_describe"));
    return ContentTexts::Format(HeroKey("hero_{0}_main_skill_describe"), {ContentTexts::Damage(d->damageMainSkill)});
}

std::string CowboyDatabase::mainSkillSortDescribe() const {
    std::unique_ptr<CowboyData> d = KitData();
    if (!d)
        return ContentTexts::Get(HeroKey("hero_{0}_main_skill_sort_describe"));
    return ContentTexts::Format(HeroKey("hero_{0}_main_skill_sort_describe"),
                                {ContentTexts::Damage(d->damageMainSkill)});
}

std::string CowboyDatabase::GetIntrinsicDescribe(int index) const {
    return ContentTexts::Get(IntrinsicKey(index));
}

void CowboyDatabase::ReadGrowth(ContentReader& r) {
    r.Read("damageMainSkillForLevel", damageMainSkillForLevel, 0, kStatMax);
}

} // namespace lw

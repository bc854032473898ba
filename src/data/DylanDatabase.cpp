/*
 * Reads the stats of the kit, raises the main skill's damage by skill level, and fills the figures
 * into the skill texts. Each text method asks KitData for a record first and looks the string up
 * without values when there is none. The main skill's damage is the one stat this code grows.
 */
#include "data/DylanDatabase.h"

#include "data/ContentTexts.h"

namespace lw {

void DylanData::Read(ContentReader& r) {
    HeroData::Read(r);
    r.Read("damageMainSkill", damageMainSkill, 0, kStatMax);
    r.Read("timeStunMainSkill", timeStunMainSkill, 0, kTimeMax);
    // Percentages run from 0 to 100, while the fields starting with x are multipliers; the texts
    // below treat the two differently.
    r.Read("percentageIntrinsic1", percentageIntrinsic1, 0, 100);
    r.Read("xDamageIntrinsic1", xDamageIntrinsic1, 0, 1000);
    r.Read("timeIntrinsic2", timeIntrinsic2, 0, kTimeMax);
    r.Read("xRangeIntrinsic2", xRangeIntrinsic2, 0, 1000);
    r.Read("percentageIntrinsic3", percentageIntrinsic3, 0, 100);
    r.Read("countSpawnIntrinsic3", countSpawnIntrinsic3, 0, 1000);
    r.Read("countSpawnMaxIntrinsic3", countSpawnMaxIntrinsic3, 0, 1000);
}

std::unique_ptr<HeroData> DylanDatabase::GetData(const BaseData* record, int level) const {
    DylanData* kit = nullptr;
    std::unique_ptr<HeroData> copy = GrowCommon(record, level, kit);
    // Without a kit record there is nothing to grow, so the result of GrowCommon is passed on as
    // it is, which may be null.
    if (!kit)
        return copy;
    // Base 40 with growth 5 at skill level 3 gives 55; at level 0 the base stays.
    kit->damageMainSkill += damageMainSkillForLevel * float(mainSkillLevel());
    return copy;
}

std::string DylanDatabase::mainSkillDescribe() const {
    std::unique_ptr<DylanData> d = KitData();
    if (!d)
        return ContentTexts::Get(HeroKey("hero_{0}_main_skill_describe"));
    // The order of the values, damage and then stun time, has to agree with the text in content.
    return ContentTexts::Format(HeroKey("hero_{0}_main_skill_describe"),
                                {ContentTexts::Damage(d->damageMainSkill), ContentTexts::Time(d->timeStunMainSkill)});
}

std::string DylanDatabase::mainSkillSortDescribe() const {
    std::unique_ptr<DylanData> d = KitData();
    if (!d)
        return ContentTexts::Get(HeroKey("hero_{0}_main_skill_sort_describe"));
    return ContentTexts::Format(HeroKey("hero_{0}_main_skill_sort_describe"),
                                {ContentTexts::Damage(d->damageMainSkill), ContentTexts::Time(d->timeStunMainSkill)});
}

std::string DylanDatabase::GetIntrinsicDescribe(int index) const {
    std::unique_ptr<DylanData> d = KitData();
    if (!d)
        return ContentTexts::Get(IntrinsicKey(index));
    switch (index) {
    case 1:
        // Only the multiplier is scaled for display: an xDamageIntrinsic1 of 3 is shown as 300,
        // while percentageIntrinsic1 already is a percentage.
        return ContentTexts::Format(IntrinsicKey(index), {ContentTexts::Number(d->percentageIntrinsic1), heroName(),
                                                          ContentTexts::Damage(d->xDamageIntrinsic1 * 100)});
    case 2:
        return ContentTexts::Format(IntrinsicKey(index), {ContentTexts::Number(d->timeIntrinsic2), heroName(),
                                                          ContentTexts::Range(d->xRangeIntrinsic2 * 100)});
    case 3:
        return ContentTexts::Format(IntrinsicKey(index), {ContentTexts::Number(d->percentageIntrinsic3), heroName(),
                                                          ContentTexts::Whole(d->countSpawnIntrinsic3),
                                                          ContentTexts::Whole(d->countSpawnMaxIntrinsic3)});
    // Other indices still get their text looked up, but without values.
    default:
        return ContentTexts::Get(IntrinsicKey(index));
    }
}

void DylanDatabase::ReadGrowth(ContentReader& r) {
    r.Read("damageMainSkillForLevel", damageMainSkillForLevel, 0, kStatMax);
}

} // namespace lw

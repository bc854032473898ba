/*
 * Grows a bloon hero's stats to a level and fills its skill texts from them. GetData lets the
 * common growth build a copy of the record, then adds this hero's own main-skill damage and range
 * bonus to it. The describe methods take their numbers from KitData and fall back to the bare text
 * when it gives none.
 */
#include "data/BloonDatabase.h"

#include "data/ContentTexts.h"

namespace lw {

void BloonData::Read(ContentReader& r) {
    HeroData::Read(r);
    r.Read("damageMainSkill", damageMainSkill, 0, kStatMax);
    r.Read("countSplitMainSkill", countSplitMainSkill, 0, 1000);
    r.Read("xRangeIntrinsic1", xRangeIntrinsic1, 0, 1000);
    r.Read("xRangeIntrinsic2", xRangeIntrinsic2, 0, 1000);
}

std::unique_ptr<HeroData> BloonDatabase::GetData(const BaseData* record, int level) const {
    BloonData* kit = nullptr;
    std::unique_ptr<HeroData> copy = GrowCommon(record, level, kit);
    if (!kit)
        return copy;
    // Growth follows the main skill's own level, not the level argument: 10 per level at skill
    // level 3 adds 30.
    kit->damageMainSkill += damageMainSkillForLevel * float(mainSkillLevel());
    // The bonus is a fraction: range 4 with 0.25 becomes 5.
    if (IsUnlockedIntrinsic(1))
        kit->range = kit->range * (1 + kit->xRangeIntrinsic1);
    return copy;
}

std::string BloonDatabase::mainSkillDescribe() const {
    std::unique_ptr<BloonData> d = KitData();
    if (!d)
        return ContentTexts::Get(HeroKey("hero_{0}_main_skill_describe"));
    return ContentTexts::Format(HeroKey("hero_{0}_main_skill_describe"), {ContentTexts::Whole(d->countSplitMainSkill),
                                                                          ContentTexts::Damage(d->damageMainSkill)});
}

std::string BloonDatabase::mainSkillSortDescribe() const {
    std::unique_ptr<BloonData> d = KitData();
    if (!d)
        return ContentTexts::Get(HeroKey("hero_{0}_main_skill_sort_describe"));
    // The short text gets the product: 20 damage with a split count of 3 gives 60.
    return ContentTexts::Format(HeroKey("hero_{0}_main_skill_sort_describe"),
                                {ContentTexts::Damage(d->damageMainSkill * float(d->countSplitMainSkill))});
}

std::string BloonDatabase::GetIntrinsicDescribe(int index) const {
    std::unique_ptr<BloonData> d = KitData();
    if (!d)
        return ContentTexts::Get(IntrinsicKey(index));
    switch (index) {
    case 1:
        return ContentTexts::Format(IntrinsicKey(index), {ContentTexts::Number(d->xRangeIntrinsic1 * 100)});
    case 2:
        return ContentTexts::Format(IntrinsicKey(index), {ContentTexts::Number(d->xRangeIntrinsic2 * 100)});
    default:
        return ContentTexts::Get(IntrinsicKey(index));
    }
}

void BloonDatabase::ReadGrowth(ContentReader& r) {
    r.Read("damageMainSkillForLevel", damageMainSkillForLevel, 0, kStatMax);
}

} // namespace lw

/*
 * Loads the numbers of one hero kit, raises its main skill damage with the skill's level and fills
 * its description texts. ReadGrowth takes in the gain per level that GetData later adds to a grown
 * copy of the record. The description methods take their numbers from KitData and fall back to the
 * unfilled text when it gives no record.
 */
#include "data/FariosArcherDatabase.h"

#include "data/ContentTexts.h"

namespace lw {

void FariosArcherData::Read(ContentReader& r) {
    HeroData::Read(r);
    r.Read("damageMainSkill", damageMainSkill, 0, kStatMax);
    r.Read("percentageIntrinsic1", percentageIntrinsic1, 0, 100);
    r.Read("countArrowIntrinsic1", countArrowIntrinsic1, 0, 1000);
    r.Read("percentageIntrinsic2", percentageIntrinsic2, 0, 100);
    r.Read("xDamageIntrinsic2", xDamageIntrinsic2, 0, 1000);
    r.Read("percentageIntrinsic3", percentageIntrinsic3, 0, 100);
    r.Read("damageIntrinsic3", damageIntrinsic3, 0, kStatMax);
    r.Read("timeIntrinsic3", timeIntrinsic3, 0, kTimeMax);
}

// The common growth runs first, then the main skill gain is added on top. The gain follows
// mainSkillLevel(), not the level argument: a base of 100 with a gain of 20 at skill level 3 gives
// 160.
std::unique_ptr<HeroData> FariosArcherDatabase::GetData(const BaseData* record, int level) const {
    FariosArcherData* kit = nullptr;
    std::unique_ptr<HeroData> copy = GrowCommon(record, level, kit);
    // Without a kit of this type the common result goes back as it is, with no main skill growth.
    if (!kit)
        return copy;
    kit->damageMainSkill += damageMainSkillForLevel * float(mainSkillLevel());
    return copy;
}

std::string FariosArcherDatabase::mainSkillDescribe() const {
    std::unique_ptr<FariosArcherData> d = KitData();
    if (!d)
        return ContentTexts::Get(HeroKey("hero_{0}_main_skill_describe"));
    return ContentTexts::Format(HeroKey("hero_{0}_main_skill_describe"), {ContentTexts::Damage(d->damageMainSkill)});
}

std::string FariosArcherDatabase::mainSkillSortDescribe() const {
    std::unique_ptr<FariosArcherData> d = KitData();
    if (!d)
        return ContentTexts::Get(HeroKey("hero_{0}_main_skill_sort_describe"));
    return ContentTexts::Format(HeroKey("hero_{0}_main_skill_sort_describe"),
                                {ContentTexts::Damage(d->damageMainSkill)});
}

// The values are passed in the order the text's placeholders expect, so text and code must change
// together. An index outside 1 to 3 gets its text unfilled.
std::string FariosArcherDatabase::GetIntrinsicDescribe(int index) const {
    std::unique_ptr<FariosArcherData> d = KitData();
    if (!d)
        return ContentTexts::Get(IntrinsicKey(index));
    switch (index) {
    case 1:
        return ContentTexts::Format(IntrinsicKey(index), {ContentTexts::Number(d->percentageIntrinsic1),
                                                          ContentTexts::Whole(d->countArrowIntrinsic1)});
    // The multiplier is shown as a percentage: 2 becomes 200.
    case 2:
        return ContentTexts::Format(IntrinsicKey(index), {ContentTexts::Number(d->percentageIntrinsic2),
                                                          ContentTexts::Number(d->xDamageIntrinsic2 * 100)});
    // Time comes before damage here, the reverse of their order in the record.
    case 3:
        return ContentTexts::Format(IntrinsicKey(index), {ContentTexts::Number(d->percentageIntrinsic3),
                                                          ContentTexts::Number(d->timeIntrinsic3),
                                                          ContentTexts::Number(d->damageIntrinsic3)});
    default:
        return ContentTexts::Get(IntrinsicKey(index));
    }
}

void FariosArcherDatabase::ReadGrowth(ContentReader& r) {
    r.Read("damageMainSkillForLevel", damageMainSkillForLevel, 0, kStatMax);
}

} // namespace lw

/*
 * Reads the hero's stats, raises the main skill damage with the skill's level and fills the
 * figures into the skill texts. GetData works on a copy, so the growth is added to what it
 * returns. The text methods take their figures from KitData and show the unfilled text when it
 * gives none.
 */
#include "data/SpidermanDatabase.h"

#include "data/ContentTexts.h"

namespace lw {

// The shared hero stats are read by the base class, so its call must stay. The last two arguments
// of each read are the range of the value.
void SpidermanData::Read(ContentReader& r) {
    HeroData::Read(r);
    r.Read("damageMainSkill", damageMainSkill, 0, kStatMax);
    r.Read("timeRopeMainSkill", timeRopeMainSkill, 0, kTimeMax);
    r.Read("percentageIntrinsic1", percentageIntrinsic1, 0, 100);
    r.Read("timeEvolutionIntrinsic1", timeEvolutionIntrinsic1, 0, kTimeMax);
    r.Read("percentageIntrinsic2", percentageIntrinsic2, 0, 100);
    r.Read("timeRopeIntrinsic2", timeRopeIntrinsic2, 0, kTimeMax);
    r.Read("percentageIntrinsic3", percentageIntrinsic3, 0, 100);
}

std::unique_ptr<HeroData> SpidermanDatabase::GetData(const BaseData* record, int level) const {
    SpidermanData* kit = nullptr;
    std::unique_ptr<HeroData> copy = GrowCommon(record, level, kit);
    if (!kit)
        return copy;
    // Growth follows mainSkillLevel(), while the level argument only goes to GrowCommon. A damage
    // of 100 with a growth of 5 at skill level 3 becomes 115. The sum reaches the caller because
    // kit refers to the copy.
    kit->damageMainSkill += damageMainSkillForLevel * float(mainSkillLevel());
    return copy;
}

std::string SpidermanDatabase::mainSkillDescribe() const {
    std::unique_ptr<SpidermanData> d = KitData();
    if (!d)
        return ContentTexts::Get(HeroKey("hero_{0}_main_skill_describe"));
    return ContentTexts::Format(HeroKey("hero_{0}_main_skill_describe"),
                                {ContentTexts::Damage(d->damageMainSkill), ContentTexts::Time(d->timeMainSkill)});
}

std::string SpidermanDatabase::mainSkillSortDescribe() const {
    std::unique_ptr<SpidermanData> d = KitData();
    if (!d)
        return ContentTexts::Get(HeroKey("hero_{0}_main_skill_sort_describe"));
    return ContentTexts::Format(HeroKey("hero_{0}_main_skill_sort_describe"),
                                {ContentTexts::Damage(d->damageMainSkill), ContentTexts::Time(d->timeMainSkill)});
}

std::string SpidermanDatabase::GetIntrinsicDescribe(int index) const {
    std::unique_ptr<SpidermanData> d = KitData();
    if (!d)
        return ContentTexts::Get(IntrinsicKey(index));
    // The arguments must keep the order of the placeholders in the text: the percentage first,
    // then the time. The third intrinsic has a percentage alone, and an index outside 1 to 3 gets
    // its text without figures.
    switch (index) {
    case 1:
        return ContentTexts::Format(IntrinsicKey(index), {ContentTexts::Whole(d->percentageIntrinsic1),
                                                          ContentTexts::Number(d->timeEvolutionIntrinsic1)});
    case 2:
        return ContentTexts::Format(IntrinsicKey(index), {ContentTexts::Whole(d->percentageIntrinsic2),
                                                          ContentTexts::Number(d->timeRopeIntrinsic2)});
    case 3:
        return ContentTexts::Format(IntrinsicKey(index), {ContentTexts::Whole(d->percentageIntrinsic3)});
    default:
        return ContentTexts::Get(IntrinsicKey(index));
    }
}

// Read into the definition, not the stats record; GetData multiplies it by the skill level, so 0
// keeps the damage flat.
void SpidermanDatabase::ReadGrowth(ContentReader& r) {
    r.Read("damageMainSkillForLevel", damageMainSkillForLevel, 0, kStatMax);
}

} // namespace lw

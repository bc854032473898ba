/*
 * Reads wukong's stats, lengthens his main skill with its level and writes his skill texts.
 * GetData works on a copy, so the growth never touches the record it was given. The text methods
 * take their numbers from KitData and fall back to the bare text when it gives none.
 */
#include "data/WukongDatabase.h"

#include "data/ContentTexts.h"

namespace lw {

void WukongData::Read(ContentReader& r) {
    // The hero stats shared with other kits are read by the base, which this override would
    // otherwise cut off.
    HeroData::Read(r);
    r.Read("timeEvolutionMainSkill", timeEvolutionMainSkill, 0, kTimeMax);
    r.Read("percentageIntrinsic1", percentageIntrinsic1, 0, 100);
    r.Read("percentageIntrinsic2", percentageIntrinsic2, 0, 100);
    r.Read("percentageIntrinsic3", percentageIntrinsic3, 0, 100);
    r.Read("countSpawnIntrinsic3", countSpawnIntrinsic3, 0, 1000);
}

std::unique_ptr<HeroData> WukongDatabase::GetData(const BaseData* record, int level) const {
    WukongData* kit = nullptr;
    // GrowCommon receives kit by reference; if it stays null there is no wukong record to grow,
    // and the copy goes back as it is.
    std::unique_ptr<HeroData> copy = GrowCommon(record, level, kit);
    if (!kit)
        return copy;
    // Growth is linear on top of the base value and follows the main skill's own level, not the
    // `level` argument: a base of 30, a growth of 2 and skill level 3 give 30 + 2 * 3 = 36.
    kit->timeEvolutionMainSkill += timeMainSkillForLevel * float(mainSkillLevel());
    return copy;
}

std::string WukongDatabase::mainSkillDescribe() const {
    std::unique_ptr<WukongData> d = KitData();
    if (!d)
        return ContentTexts::Get(HeroKey("hero_{0}_main_skill_describe"));
    return ContentTexts::Format(HeroKey("hero_{0}_main_skill_describe"),
                                {ContentTexts::Damage(d->timeEvolutionMainSkill)});
}

std::string WukongDatabase::mainSkillSortDescribe() const {
    std::unique_ptr<WukongData> d = KitData();
    if (!d)
        return ContentTexts::Get(HeroKey("hero_{0}_main_skill_sort_describe"));
    return ContentTexts::Format(HeroKey("hero_{0}_main_skill_sort_describe"),
                                {ContentTexts::Damage(d->timeEvolutionMainSkill)});
}

std::string WukongDatabase::GetIntrinsicDescribe(int index) const {
    std::unique_ptr<WukongData> d = KitData();
    if (!d)
        return ContentTexts::Get(IntrinsicKey(index));
    switch (index) {
    case 1:
        return ContentTexts::Format(IntrinsicKey(index), {ContentTexts::Number(d->percentageIntrinsic1)});
    case 2:
        return ContentTexts::Format(IntrinsicKey(index), {ContentTexts::Number(d->percentageIntrinsic2)});
    case 3:
        return ContentTexts::Format(IntrinsicKey(index), {ContentTexts::Number(d->percentageIntrinsic3),
                                                          ContentTexts::Whole(d->countSpawnIntrinsic3)});
    // An index without numbers of its own still gets its text, only with no values filled in.
    default:
        return ContentTexts::Get(IntrinsicKey(index));
    }
}

void WukongDatabase::ReadGrowth(ContentReader& r) {
    r.Read("timeMainSkillForLevel", timeMainSkillForLevel, 0, kTimeMax);
}

} // namespace lw

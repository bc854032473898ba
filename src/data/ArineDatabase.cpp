/*
 * Reads arine's skill numbers, grows two of them with the main skill and shows them in the skill
 * texts. GetData works on a copy, so growth never accumulates in the authored record. The text
 * methods draw on KitData and return the plain text when it gives no record.
 */
#include "data/ArineDatabase.h"

#include "data/ContentTexts.h"

namespace lw {

void ArineData::Read(ContentReader& r) {
    HeroData::Read(r);
    r.Read("damageMainSkill", damageMainSkill, 0, kStatMax);
    r.Read("timeHypnosisMainSkill", timeHypnosisMainSkill, 0, kTimeMax);
    r.Read("xRangeMainSkillIntrinsic1", xRangeMainSkillIntrinsic1, 0, 1000);
    r.Read("xDamageIntrinsic2", xDamageIntrinsic2, 0, 1000);
    r.Read("xTimeReborn", xTimeReborn, 0, 1000);
}

std::unique_ptr<HeroData> ArineDatabase::GetData(const BaseData* record, int level) const {
    ArineData* kit = nullptr;
    std::unique_ptr<HeroData> copy = GrowCommon(record, level, kit);
    // Without a record of arine's kind there are no main skill fields to grow, so the result of
    // the common growth is returned as it is.
    if (!kit)
        return copy;
    kit->damageMainSkill += damageMainSkillForLevel * float(mainSkillLevel());
    // Hypnosis time grows by the same skill level as the damage: 2 s with 0.5 s per level gives
    // 3.5 s at level 3.
    kit->timeHypnosisMainSkill += timeMainSkillForLevel * float(mainSkillLevel());
    return copy;
}

std::string ArineDatabase::mainSkillDescribe() const {
    std::unique_ptr<ArineData> d = KitData();
    if (!d)
        return ContentTexts::Get(HeroKey("hero_{0}_main_skill_describe"));
    // The order of the values is part of the text's contract: time first, damage second. The short
    // text below uses the same order.
    return ContentTexts::Format(HeroKey("hero_{0}_main_skill_describe"), {ContentTexts::Time(d->timeHypnosisMainSkill),
                                                                          ContentTexts::Damage(d->damageMainSkill)});
}

std::string ArineDatabase::mainSkillSortDescribe() const {
    std::unique_ptr<ArineData> d = KitData();
    if (!d)
        return ContentTexts::Get(HeroKey("hero_{0}_main_skill_sort_describe"));
    return ContentTexts::Format(
        HeroKey("hero_{0}_main_skill_sort_describe"),
        {ContentTexts::Time(d->timeHypnosisMainSkill), ContentTexts::Damage(d->damageMainSkill)});
}

std::string ArineDatabase::GetIntrinsicDescribe(int index) const {
    std::unique_ptr<ArineData> d = KitData();
    if (!d)
        return ContentTexts::Get(IntrinsicKey(index));
    switch (index) {
    case 1:
        // Shown as the raw factor, unlike the two cases below, which are turned into percentages.
        return ContentTexts::Format(IntrinsicKey(index), {ContentTexts::Number(d->xRangeMainSkillIntrinsic1)});
    case 2:
        return ContentTexts::Format(IntrinsicKey(index), {ContentTexts::Number(d->xDamageIntrinsic2 * 100)});
    case 3:
        // The stored factor is what remains of the time, and the text shows the reduction: 0.7
        // becomes 30.
        return ContentTexts::Format(IntrinsicKey(index), {ContentTexts::Number((1 - d->xTimeReborn) * 100)});
    default:
        return ContentTexts::Get(IntrinsicKey(index));
    }
}

void ArineDatabase::ReadGrowth(ContentReader& r) {
    r.Read("damageMainSkillForLevel", damageMainSkillForLevel, 0, kStatMax);
    // Growth values sit in the definition, not in the stats record, so they are read here and not
    // in ArineData::Read.
    r.Read("timeMainSkillForLevel", timeMainSkillForLevel, 0, kTimeMax);
}

} // namespace lw

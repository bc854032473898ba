/*
 * Reads andor's skill numbers, grows them for a level and puts them into the skill texts. The
 * authored record supplies the base value and the definition supplies the growth per main skill
 * level. GetData applies that growth to a copy, and the text methods take their numbers from
 * KitData, falling back to the unformatted text when it gives none.
 */
#include "data/AndorDatabase.h"

#include "data/ContentTexts.h"

namespace lw {

void AndorData::Read(ContentReader& r) {
    // The base's fields are read first; the reads below add only what andor has beyond them.
    HeroData::Read(r);
    r.Read("damageMainSkill", damageMainSkill, 0, kStatMax);
    r.Read("timeIntrinsic1", timeIntrinsic1);
    r.Read("timeShieldIntrinsic1", timeShieldIntrinsic1, 0, kTimeMax);
    r.Read("ratioHealIntrinsic1", ratioHealIntrinsic1, 0, 1000);
    r.Read("percentageIntrinsic2", percentageIntrinsic2, 0, 100);
    r.Read("percentageIntrinsic3", percentageIntrinsic3, 0, 100);
}

// Growth shared by heroes comes from GrowCommon, which also hands back the copy as andor's own
// kind through kit. The copy owns the record, so kit must not be used after the copy is gone.
std::unique_ptr<HeroData> AndorDatabase::GetData(const BaseData* record, int level) const {
    AndorData* kit = nullptr;
    std::unique_ptr<HeroData> copy = GrowCommon(record, level, kit);
    if (!kit)
        return copy;
    // Main skill growth follows mainSkillLevel(), not the level argument: a base of 100 with 20
    // per level gives 160 at skill level 3.
    kit->damageMainSkill += damageMainSkillForLevel * float(mainSkillLevel());
    return copy;
}

std::string AndorDatabase::mainSkillDescribe() const {
    std::unique_ptr<AndorData> d = KitData();
    if (!d)
        return ContentTexts::Get(HeroKey("hero_{0}_main_skill_describe"));
    return ContentTexts::Format(HeroKey("hero_{0}_main_skill_describe"), {ContentTexts::Damage(d->damageMainSkill)});
}

std::string AndorDatabase::mainSkillSortDescribe() const {
    std::unique_ptr<AndorData> d = KitData();
    if (!d)
        return ContentTexts::Get(HeroKey("hero_{0}_main_skill_sort_describe"));
    return ContentTexts::Format(HeroKey("hero_{0}_main_skill_sort_describe"),
                                {ContentTexts::Damage(d->damageMainSkill)});
}

std::string AndorDatabase::GetIntrinsicDescribe(int index) const {
    std::unique_ptr<AndorData> d = KitData();
    if (!d)
        return ContentTexts::Get(IntrinsicKey(index));
    switch (index) {
    case 1:
        // The text takes the shortest and longest interval, the shield time, then the heal ratio
        // in percent: 0.1 is shown as 10.
        return ContentTexts::Format(IntrinsicKey(index), {ContentTexts::Number(d->timeIntrinsic1.x),
                                                          ContentTexts::Number(d->timeIntrinsic1.y),
                                                          ContentTexts::Number(d->timeShieldIntrinsic1),
                                                          ContentTexts::Number(d->ratioHealIntrinsic1 * 100)});
    case 2:
        // Already a percentage, so it is not multiplied by 100 as the heal ratio is.
        return ContentTexts::Format(IntrinsicKey(index), {ContentTexts::Number(d->percentageIntrinsic2)});
    case 3:
        return ContentTexts::Format(IntrinsicKey(index), {ContentTexts::Number(d->percentageIntrinsic3)});
    default:
        return ContentTexts::Get(IntrinsicKey(index));
    }
}

void AndorDatabase::ReadGrowth(ContentReader& r) {
    r.Read("damageMainSkillForLevel", damageMainSkillForLevel, 0, kStatMax);
}

} // namespace lw

/*
 * Reads kamui's stats, grows a copy of them by level and fills the skill texts from the result.
 * The text methods share one pattern: they take the record through KitData and, when that gives
 * null, return the text with its placeholders unfilled.
 */
#include "data/KamuiDatabase.h"

#include "data/ContentTexts.h"

namespace lw {

void KamuiData::Read(ContentReader& r) {
    HeroData::Read(r);
    r.Read("damageMainSkill", damageMainSkill, 0, kStatMax);
    r.Read("percentageIntrinsic1", percentageIntrinsic1, 0, 100);
    r.Read("xDamageIntrinsic1", xDamageIntrinsic1, 0, 1000);
    r.Read("timeIntrinsic2", timeIntrinsic2, 0, kTimeMax);
    r.Read("healIntrinsic2", healIntrinsic2, 0, kStatMax);
    r.Read("percentageIntrinsic3", percentageIntrinsic3, 0, 100);
}

std::unique_ptr<HeroData> KamuiDatabase::GetData(const BaseData* record, int level) const {
    KamuiData* kit = nullptr;
    std::unique_ptr<HeroData> copy = GrowCommon(record, level, kit);
    // Null covers two cases: the clone failed and copy is null, or the record is of another kind
    // and copy holds it without growth.
    if (!kit)
        return copy;
    // Grows with the main skill's own level, not the hero's. A base of 200 with 50 per level at
    // skill level 3 gives 350. Since kit points into copy, the change is in the returned object.
    kit->damageMainSkill += damageMainSkillForLevel * float(mainSkillLevel());
    return copy;
}

std::string KamuiDatabase::mainSkillDescribe() const {
    std::unique_ptr<KamuiData> d = KitData();
    if (!d)
        return ContentTexts::Get(HeroKey("hero_{0}_main_skill_describe"));
    return ContentTexts::Format(HeroKey("hero_{0}_main_skill_describe"), {ContentTexts::Damage(d->damageMainSkill)});
}

std::string KamuiDatabase::mainSkillSortDescribe() const {
    std::unique_ptr<KamuiData> d = KitData();
    if (!d)
        return ContentTexts::Get(HeroKey("hero_{0}_main_skill_sort_describe"));
    return ContentTexts::Format(HeroKey("hero_{0}_main_skill_sort_describe"),
                                {ContentTexts::Damage(d->damageMainSkill)});
}

std::string KamuiDatabase::GetIntrinsicDescribe(int index) const {
    std::unique_ptr<KamuiData> d = KitData();
    if (!d)
        return ContentTexts::Get(IntrinsicKey(index));
    // Each case passes its values in the order of the text's placeholders. The multiplier of
    // intrinsic 1 is shown as a percentage, so 5 reads as 500.
    switch (index) {
    case 1:
        return ContentTexts::Format(IntrinsicKey(index), {ContentTexts::Number(d->percentageIntrinsic1),
                                                          ContentTexts::Number(d->xDamageIntrinsic1 * 100)});
    case 2:
        return ContentTexts::Format(IntrinsicKey(index),
                                    {ContentTexts::Number(d->timeIntrinsic2), ContentTexts::Number(d->healIntrinsic2)});
    case 3:
        return ContentTexts::Format(IntrinsicKey(index), {ContentTexts::Whole(d->percentageIntrinsic3)});
    default:
        // Other numbers have no values to fill in.
        return ContentTexts::Get(IntrinsicKey(index));
    }
}

void KamuiDatabase::ReadGrowth(ContentReader& r) {
    r.Read("damageMainSkillForLevel", damageMainSkillForLevel, 0, kStatMax);
}

} // namespace lw

/*
 * Reads the hero's stats, grows the damage of its main skill and writes the skill texts from the
 * resulting figures. GetData adds the growth to a copy, and the text methods ask KitData for their
 * figures, falling back to the unfilled text when there is no kit.
 */
#include "data/StickmenDatabase.h"

#include "data/ContentTexts.h"

namespace lw {

void StickmenData::Read(ContentReader& r) {
    HeroData::Read(r);
    r.Read("damageMainSkill", damageMainSkill, 0, kStatMax);
    r.Read("countAttackMainSkill", countAttackMainSkill, 0, 1000);
    r.Read("percentageIntrinsic2", percentageIntrinsic2, 0, 100);
    r.Read("xDamageIntrinsic2", xDamageIntrinsic2, 0, 1000);
    r.Read("timeShadowIntrinsic3", timeShadowIntrinsic3, 0, kTimeMax);
}

std::unique_ptr<HeroData> StickmenDatabase::GetData(const BaseData* record, int level) const {
    StickmenData* kit = nullptr;
    std::unique_ptr<HeroData> copy = GrowCommon(record, level, kit);
    if (!kit)
        return copy;
    // Grows the damage of a single attack; the number of attacks stays the same at every level.
    // With a damage of 20 and a growth of 4, skill level 5 gives 40.
    kit->damageMainSkill += damageMainSkillForLevel * float(mainSkillLevel());
    return copy;
}

std::string StickmenDatabase::mainSkillDescribe() const {
    std::unique_ptr<StickmenData> d = KitData();
    if (!d)
        return ContentTexts::Get(HeroKey("hero_{0}_main_skill_describe"));
    // The count comes first here and the damage second, an order the text's placeholders must
    // match.
    return ContentTexts::Format(HeroKey("hero_{0}_main_skill_describe"), {ContentTexts::Whole(d->countAttackMainSkill),
                                                                          ContentTexts::Damage(d->damageMainSkill)});
}

std::string StickmenDatabase::mainSkillSortDescribe() const {
    std::unique_ptr<StickmenData> d = KitData();
    if (!d)
        return ContentTexts::Get(HeroKey("hero_{0}_main_skill_sort_describe"));
    // The short text shows one figure, the damage of all attacks together: 4 attacks of 50 show
    // 200.
    return ContentTexts::Format(HeroKey("hero_{0}_main_skill_sort_describe"),
                                {ContentTexts::Damage(d->damageMainSkill * float(d->countAttackMainSkill))});
}

std::string StickmenDatabase::GetIntrinsicDescribe(int index) const {
    std::unique_ptr<StickmenData> d = KitData();
    if (!d)
        return ContentTexts::Get(IntrinsicKey(index));
    // Only the second and third intrinsics have figures; any other index, 1 included, gets its
    // text as it stands. The damage factor is shown as a percentage, so the default 5 reads 500.
    switch (index) {
    case 2:
        return ContentTexts::Format(IntrinsicKey(index), {ContentTexts::Whole(d->percentageIntrinsic2),
                                                          ContentTexts::Number(d->xDamageIntrinsic2 * 100)});
    case 3:
        return ContentTexts::Format(IntrinsicKey(index), {ContentTexts::Number(d->timeShadowIntrinsic3)});
    default:
        return ContentTexts::Get(IntrinsicKey(index));
    }
}

void StickmenDatabase::ReadGrowth(ContentReader& r) {
    r.Read("damageMainSkillForLevel", damageMainSkillForLevel, 0, kStatMax);
}

} // namespace lw

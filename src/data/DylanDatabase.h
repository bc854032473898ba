#pragma once
// The kit of dylan: its stats record and its definition, with the growth
// of its main skill (damageMainSkillForLevel) and its skill texts.

#include "data/HeroKit.h"

namespace lw {

class DylanData final : public DataKind<DylanData, HeroData> {
public:
    static constexpr std::string_view kKind = "DylanData";

    float damageMainSkill = 0;
    float timeStunMainSkill = 0;
    float percentageIntrinsic1 = 10;
    float xDamageIntrinsic1 = 3;
    float timeIntrinsic2 = 10;
    float xRangeIntrinsic2 = 2;
    float percentageIntrinsic3 = 10;
    int countSpawnIntrinsic3 = 3;
    int countSpawnMaxIntrinsic3 = 6;

    void Read(ContentReader& r) override;
};

class DylanDatabase final : public HeroKit<DylanData> {
public:
    float damageMainSkillForLevel = 0;

    using HeroDatabase::GetData;
    std::unique_ptr<HeroData> GetData(const BaseData* record, int level) const override;
    std::string mainSkillDescribe() const override;
    std::string mainSkillSortDescribe() const override;
    std::string GetIntrinsicDescribe(int index) const override;

protected:
    void ReadGrowth(ContentReader& r) override;
};

} // namespace lw

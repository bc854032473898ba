#pragma once
// The kit of arine: its stats record and its definition, with the growth
// of its main skill (damageMainSkillForLevel, timeMainSkillForLevel) and its skill texts.

#include "data/HeroKit.h"

namespace lw {

class ArineData final : public DataKind<ArineData, HeroData> {
public:
    static constexpr std::string_view kKind = "ArineData";

    float damageMainSkill = 0;
    float timeHypnosisMainSkill = 0;
    float xRangeMainSkillIntrinsic1 = 10;
    float xDamageIntrinsic2 = 0.8f;
    float xTimeReborn = 0.7f;

    void Read(ContentReader& r) override;
};

class ArineDatabase final : public HeroKit<ArineData> {
public:
    float damageMainSkillForLevel = 0;
    float timeMainSkillForLevel = 0;

    using HeroDatabase::GetData;
    std::unique_ptr<HeroData> GetData(const BaseData* record, int level) const override;
    std::string mainSkillDescribe() const override;
    std::string mainSkillSortDescribe() const override;
    std::string GetIntrinsicDescribe(int index) const override;

protected:
    void ReadGrowth(ContentReader& r) override;
};

} // namespace lw

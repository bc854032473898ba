#pragma once
// The kit of spiderman: its stats record and its definition, with the growth
// of its main skill (damageMainSkillForLevel) and its skill texts.

#include "data/HeroKit.h"

namespace lw {

class SpidermanData final : public DataKind<SpidermanData, HeroData> {
public:
    static constexpr std::string_view kKind = "SpidermanData";

    float damageMainSkill = 0;
    float timeRopeMainSkill = 0;
    int percentageIntrinsic1 = 10;
    float timeEvolutionIntrinsic1 = 3;
    int percentageIntrinsic2 = 10;
    float timeRopeIntrinsic2 = 5;
    int percentageIntrinsic3 = 10;

    void Read(ContentReader& r) override;
};

class SpidermanDatabase final : public HeroKit<SpidermanData> {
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

#pragma once
// The kit of wukong: its stats record and its definition, with the growth
// of its main skill (timeMainSkillForLevel) and its skill texts.

#include "data/HeroKit.h"

namespace lw {

class WukongData final : public DataKind<WukongData, HeroData> {
public:
    static constexpr std::string_view kKind = "WukongData";

    float timeEvolutionMainSkill = 30;
    float percentageIntrinsic1 = 10;
    float percentageIntrinsic2 = 10;
    float percentageIntrinsic3 = 10;
    int countSpawnIntrinsic3 = 3;

    void Read(ContentReader& r) override;
};

class WukongDatabase final : public HeroKit<WukongData> {
public:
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

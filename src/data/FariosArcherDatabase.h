#pragma once
// The kit of fariosArcher: its stats record and its definition, with the growth
// of its main skill (damageMainSkillForLevel) and its skill texts.

#include "data/HeroKit.h"

namespace lw {

class FariosArcherData final : public DataKind<FariosArcherData, HeroData> {
public:
    static constexpr std::string_view kKind = "FariosArcherData";

    float damageMainSkill = 0;
    float percentageIntrinsic1 = 10;
    int countArrowIntrinsic1 = 5;
    float percentageIntrinsic2 = 10;
    float xDamageIntrinsic2 = 2;
    float percentageIntrinsic3 = 10;
    float damageIntrinsic3 = 1000;
    float timeIntrinsic3 = 5;

    void Read(ContentReader& r) override;
};

class FariosArcherDatabase final : public HeroKit<FariosArcherData> {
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

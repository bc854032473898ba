#pragma once
// The kit of stickmen: its stats record and its definition, with the growth
// of its main skill (damageMainSkillForLevel) and its skill texts.

#include "data/HeroKit.h"

namespace lw {

class StickmenData final : public DataKind<StickmenData, HeroData> {
public:
    static constexpr std::string_view kKind = "StickmenData";

    float damageMainSkill = 0;
    int countAttackMainSkill = 0;
    int percentageIntrinsic2 = 10;
    float xDamageIntrinsic2 = 5;
    float timeShadowIntrinsic3 = 20;

    void Read(ContentReader& r) override;
};

class StickmenDatabase final : public HeroKit<StickmenData> {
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

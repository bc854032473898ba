#pragma once
// The kit of andor: its stats record and its definition, with the growth
// of its main skill (damageMainSkillForLevel) and its skill texts.

#include "data/HeroKit.h"
#include "platform/Math.h"

namespace lw {

class AndorData final : public DataKind<AndorData, HeroData> {
public:
    static constexpr std::string_view kKind = "AndorData";

    float damageMainSkill = 0;
    // Shield every x to y seconds.
    Vector2 timeIntrinsic1{8, 30};
    float timeShieldIntrinsic1 = 5;
    float ratioHealIntrinsic1 = 0.1f;
    float percentageIntrinsic2 = 10;
    float percentageIntrinsic3 = 10;

    void Read(ContentReader& r) override;
};

class AndorDatabase final : public HeroKit<AndorData> {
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

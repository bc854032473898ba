#pragma once
// The kit of kamui: its stats record and its definition, with the growth
// of its main skill (damageMainSkillForLevel) and its skill texts.

#include "data/HeroKit.h"

namespace lw {

class KamuiData final : public DataKind<KamuiData, HeroData> {
public:
    static constexpr std::string_view kKind = "KamuiData";

    float damageMainSkill = 0;
    float percentageIntrinsic1 = 10;
    float xDamageIntrinsic1 = 5;
    float timeIntrinsic2 = 10;
    float healIntrinsic2 = 1000;
    int percentageIntrinsic3 = 10;

    void Read(ContentReader& r) override;
};

class KamuiDatabase final : public HeroKit<KamuiData> {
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

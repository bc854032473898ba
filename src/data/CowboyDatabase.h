#pragma once
// The kit of cowboy: its stats record and its definition, with the growth
// of its main skill (damageMainSkillForLevel) and its skill texts.

#include "data/HeroKit.h"

namespace lw {

class CowboyData final : public DataKind<CowboyData, HeroData> {
public:
    static constexpr std::string_view kKind = "CowboyData";

    float damageMainSkill = 0;

    void Read(ContentReader& r) override;
};

class CowboyDatabase final : public HeroKit<CowboyData> {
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

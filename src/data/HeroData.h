#pragma once
// A hero's stats: an attack record with the revival time and the active
// skill's times. Each hero kit extends it with its skills' values.

#include "data/AttackData.h"

namespace lw {

class HeroData : public DataKind<HeroData, AttackData> {
public:
    static constexpr std::string_view kKind = "HeroData";

    // Seconds until a fallen hero revives.
    float timeReborn = 0;
    // The main skill's time value, read by the hero units.
    float timeMainSkill = 0;
    // Seconds to recharge one charge of the active skill.
    float timeLoadMainSkill = 0;

    void Read(ContentReader& r) override;
};

} // namespace lw

#pragma once
// An enemy's stats: an attack record and the battle gold its kill pays.

#include "data/AttackData.h"

namespace lw {

class EnemyData : public DataKind<EnemyData, AttackData> {
public:
    static constexpr std::string_view kKind = "EnemyData";

    int price = 0;

    void Read(ContentReader& r) override;

    // Authoring helpers (the game never calls them while running).
    // range = max(range, 0.8).
    void FixRange();
    // price = (whole part of maxHp / 5000 clamped to 35-200) - 10: 25 to 190.
    void CaculatePrice();
};

} // namespace lw

/*
 * Reads the inherited attack members before its own price; a maxHp of 400000 gives price 80 - 10 =
 * 70.
 */
#include "data/EnemyData.h"

#include <algorithm>

namespace lw {

void EnemyData::Read(ContentReader& r) {
    AttackData::Read(r);
    r.Read("price", price, 0, kContentMaxAmount);
}

void EnemyData::FixRange() {
    range = std::max(range, 0.8f);
}

void EnemyData::CaculatePrice() {
    price = int(std::clamp(maxHp / 5000.0f, 35.0f, 200.0f)) - 10;
}

} // namespace lw

#pragma once
// The stats of a unit that attacks: damage per hit, reach, the margin target
// finding adds to the reach, and the reload after each attack. A reload of
// 0 or less is a content fault: the attack loop would never wait.

#include "data/BaseData.h"

namespace lw {

class AttackData : public DataKind<AttackData, BaseData> {
public:
    static constexpr std::string_view kKind = "AttackData";

    float damage = 0;
    float range = 0;
    float rangeExtent = 0;
    // Seconds.
    float timeAttack = 0;

    void Read(ContentReader& r) override;
};

} // namespace lw

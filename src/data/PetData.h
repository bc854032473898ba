#pragma once
// A pet's stats (an attack record with the time a fallen pet takes to
// return) and the records of the pets whose skills carry values of their
// own. The records are one family: each adds a field or two to PetData, so
// they are kept together.

#include "data/AttackData.h"

namespace lw {

class PetData : public DataKind<PetData, AttackData> {
public:
    static constexpr std::string_view kKind = "PetData";

    // Seconds.
    float timeReborn = 0;

    void Read(ContentReader& r) override;
};

class AngelData final : public DataKind<AngelData, PetData> {
public:
    static constexpr std::string_view kKind = "AngelData";
};

class ServantData final : public DataKind<ServantData, PetData> {
public:
    static constexpr std::string_view kKind = "ServantData";

    // Seconds between two gold payments.
    float timeGoldProduction = 15;
    // Gold paid each time.
    int goldProduction = 50;

    void Read(ContentReader& r) override;
};

class BunnyData final : public DataKind<BunnyData, PetData> {
public:
    static constexpr std::string_view kKind = "BunnyData";

    // Movement speed multiplier.
    float xSpeedMovement = 1.5f;

    void Read(ContentReader& r) override;
};

class FrozenData final : public DataKind<FrozenData, PetData> {
public:
    static constexpr std::string_view kKind = "FrozenData";

    // Seconds a hit target stays frozen.
    float timeFreeze = 1;

    void Read(ContentReader& r) override;
};

class BoxerData final : public DataKind<BoxerData, PetData> {
public:
    static constexpr std::string_view kKind = "BoxerData";

    // Seconds of its damage boost.
    float timeBuffDamage = 15;

    void Read(ContentReader& r) override;
};

class ShakerData final : public DataKind<ShakerData, PetData> {
public:
    static constexpr std::string_view kKind = "ShakerData";

    // Chance in percent.
    float percentageIntrinsic = 0;
    float timeActionIntrinsic = 0;
    float damageIntrinsic = 0;

    void Read(ContentReader& r) override;
};

class DuckyData final : public DataKind<DuckyData, PetData> {
public:
    static constexpr std::string_view kKind = "DuckyData";

    // Chance in percent.
    float percentageIntrinsic = 0;
    float timeBallIntrinsic = 0;

    void Read(ContentReader& r) override;
};

class BuddyData final : public DataKind<BuddyData, PetData> {
public:
    static constexpr std::string_view kKind = "BuddyData";

    // Burn damage and its seconds.
    float damageBurn = 0;
    float timeBurn = 0;

    void Read(ContentReader& r) override;
};

class GobestData final : public DataKind<GobestData, PetData> {
public:
    static constexpr std::string_view kKind = "GobestData";

    // The master takes its hits divided by 1 + this fraction; the bound
    // keeps a slip of the pen (a hit-point figure) from making it immortal.
    static constexpr float kHpIncreaseMax = 4;
    float hpIncreaseIntrinsic = 0;

    void Read(ContentReader& r) override;
};

} // namespace lw

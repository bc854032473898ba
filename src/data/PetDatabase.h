#pragma once
// The definition of one pet kind, and through the player data its stored
// unlock flag and level. Every pet grows the same way: damage +5 % and hit
// points +10 % of the authored values per level above 1, up to level 20.
// The pets differ only in their stats record (PetData or a record of the
// pet's own, see PetData.h), so one class serves all eleven.
//
// Contract
// - Progress reads go to the player data on every call.
// - UpgradeLevel does not stop at the cap: the pet screen checks
//   IsMaxLevel and takes the price first.
// - GetData returns a new copy owned by the caller; null (logged) when the
//   authored record is no pet record.
// - Frame loop only.

#include "data/BaseData.h"
#include "data/BaseDatabase.h"
#include "data/HeroID.h"
#include "data/PetData.h"
#include "data/PetID.h"

#include <memory>
#include <string>
#include <string_view>

namespace lw {

class PetDatabase : public BaseDatabase {
public:
    static constexpr int kLevelMax = 20;
    static constexpr int kPriceUpgradePerLevel = 1200;

    PetID petID = PetID::none;
    // Sprite.
    std::string largeImage;
    // Object template of the pet unit.
    std::string source;
    int order = 0;
    // The stats at level 1.
    std::unique_ptr<BaseData> data;
    // Crystals, normal and in the pet offer.
    int priceUnlock = 0;
    int priceUnlockSale = 0;
    // Free once the current stage reaches stageRequire.
    int stageRequire = 0;
    bool unlockAwake = false;

    PetDatabase() = default;
    PetDatabase(const PetDatabase&) = delete;
    PetDatabase& operator=(const PetDatabase&) = delete;

    // Null when the object has no known petID. Faults go to the reader.
    static std::unique_ptr<PetDatabase> Read(ContentReader& r);
    // The stats record kind of each pet: its own record, or PetData.
    static std::string_view DataKindOf(PetID petID);

    std::string petName() const;
    const std::string& petNameKey() const { return m_petName; }
    void SetNameKey(std::string key) { m_petName = std::move(key); }
    // The localised "describe_pet_<pet>".
    virtual std::string petDescribe() const;

    int level() const;
    void SetLevel(int value) const;
    int levelMax() const { return kLevelMax; }
    bool IsMaxLevel() const { return level() >= kLevelMax; }
    bool unlocked() const;
    // Stores the flag and posts PetUnlocked.
    void Unlock() const;
    // Level + 1 and posts PetUpgraded.
    void UpgradeLevel() const;
    static int PriceUpgradeForLevel(int level) { return level * kPriceUpgradePerLevel; }
    int priceUpgradeForLevel() const { return PriceUpgradeForLevel(level()); }

    std::unique_ptr<PetData> GetData() const;
    std::unique_ptr<PetData> GetData(const BaseData* record) const;
    virtual std::unique_ptr<PetData> GetData(const BaseData* record, int level) const;

    // The first hero of the registry that carries this pet; none when no one does.
    HeroID heroEquipped() const;
    // Links the template to this definition (SourceLinks) and returns its name.
    const std::string& GetSource() const;

private:
    std::string m_petName;
};

} // namespace lw

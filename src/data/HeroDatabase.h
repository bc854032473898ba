#pragma once
// The definition of one hero, and through the player data the hero's stored
// progress: unlock, level and experience, skill levels, intrinsic skills,
// skins, carried pet and equipment. Each hero is a kit (see HeroKit.h) that
// says how its stats grow and fills its skill texts; this class holds what
// every kit shares.
//
// Contract
// - Nothing of the progress lives in the definition: every read goes to the
//   player data, every change is stored at once, and the changes that have
//   an event post it after storing (see the operations).
// - Lending: while a legend tournament is prepared or played, a hero the
//   player has not unlocked reads level 36, skill levels 18 and every
//   intrinsic skill unlocked (IsLent; tested afresh on every read).
// - GetData returns a new stats copy owned by the caller; null when the
//   definition has no hero record (a content fault, logged).
// - Index arguments outside the authored arrays (skins, intrinsic skills,
//   equipment keys) are caller errors: logged, answered with a safe value,
//   nothing stored. A stored skin index beyond the skins reads as skin 0.
// - Frame loop only.

#include "data/BaseData.h"
#include "data/BaseDatabase.h"
#include "data/EquipmentAbilities.h"
#include "data/EquipmentRecord.h"
#include "data/HeroData.h"
#include "data/HeroID.h"
#include "data/PetID.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace lw {

class HeroDatabase : public BaseDatabase {
public:
    static constexpr int kLevelMax = 36;
    static constexpr int kSkillLevelMax = 18;
    // The experience shown at the cap: the threshold of level 36.
    static constexpr int kExpAtCap = 9'244'000;
    // The offer board of a random locked hero, restarted by each unlock.
    static constexpr const char* kBoardSaleHeroRandom = "BoardSaleHeroRandom";

    HeroID heroID = HeroID::none;
    // Object templates, one per skin; their number is the number of skins.
    std::vector<std::string> sources;
    // Sprites, one per skin.
    std::vector<std::string> avatars;
    std::vector<std::string> largeImages;
    // Sprite of intrinsic skill i at position i - 1.
    std::vector<std::string> iconIntrinsics;
    std::string iconBasic;
    std::string iconMainSkill;
    // Object template of the animated preview on menu screens.
    std::string largePreview;
    // The authored stats, of the kit's own record kind.
    std::unique_ptr<BaseData> data;
    // Hero level required for intrinsic skill i at position i - 1.
    std::vector<int> levelToUnlockIntrinsic;
    // Sound keys; the first is played when the hero is presented.
    std::vector<std::string> voices;
    // Free after this many claimed daily gifts; -1 never.
    int dayFree = -1;
    // Most stored charges of the active skill.
    int maxSkill = 2;
    int order = 0;
    // Free once the current stage reaches stageOpen.
    bool unlockAwake = false;
    int stageOpen = 0;
    // Crystals, normal and in the hero offer.
    int priceUnlock = 0;
    int priceUnlockSale = 0;
    // Crystals per skin, by skin index.
    std::vector<int> priceUnlockSkins;
    bool legendary = false;

    HeroDatabase() = default;
    HeroDatabase(const HeroDatabase&) = delete;
    HeroDatabase& operator=(const HeroDatabase&) = delete;

    // The kit of a hero, empty; null for none or an unknown value.
    static std::unique_ptr<HeroDatabase> Make(HeroID heroID);
    // Reads a hero definition (the kit chosen by its heroID); null when the
    // object has no known heroID. Faults go to the reader.
    static std::unique_ptr<HeroDatabase> Read(ContentReader& r);

    // The record kind the kit's data must be.
    virtual std::string_view dataKind() const = 0;

    // Texts: the localised name and description.
    std::string heroName() const;
    std::string heroDescribe() const;
    const std::string& heroNameKey() const { return m_heroName; }
    const std::string& heroDescribeKey() const { return m_heroDescribe; }
    void SetTextKeys(std::string nameKey, std::string describeKey);

    // Skins.
    int skinIndex() const;
    void SetSkinIndex(int value) const;
    const std::string& source() const;
    const std::string& avatar() const;
    const std::string& largeImage() const;
    std::string GetSkinName(int skinIndex) const;
    bool IsUnlockSkin(int skinIndex) const;
    void UnlockSkin(int skinIndex) const;
    int maxSkin() const { return int(sources.size()); }
    // Links the current skin's template to this definition (SourceLinks)
    // and returns its name.
    const std::string& GetSource() const;

    // Unlock.
    bool unlocked() const;
    void Unlock() const;
    int PriceUnlock() const;
    int PriceUnlockSale() const;
    bool equipped() const;
    bool IsLent() const;

    // Level and experience.
    int level() const;
    void SetLevel(int value) const;
    int levelMax() const { return kLevelMax; }
    bool IsMaxLevel() const { return level() > kLevelMax - 1; }
    int exp() const;
    // Adds levels while the value passes the current level's threshold, then
    // stores the rest; nothing at the cap.
    void SetExp(int value) const;
    // The integer part of 3000 x 1.25^level, rounded down to thousands.
    static int ExpForLevel(int level);
    int expForLevel() const { return ExpForLevel(level()); }
    // Level + 1 and experience 0; posts HeroUpgraded.
    void UpgradeLevel() const;
    // Gems to buy the next level now: falls as the bar fills, less the VIP
    // reduction, a multiple of 100.
    int PriceUpgradeForLevel(int level) const;
    int priceUpgradeForLevel() const { return PriceUpgradeForLevel(level()); }

    // Skills. The operations do not check points or caps: the callers do.
    int basicLevel() const;
    void SetBasicLevel(int value) const;
    int mainSkillLevel() const;
    void SetMainSkillLevel(int value) const;
    int upgradePoint() const { return level() - basicLevel() - mainSkillLevel(); }
    bool isBasicMaxLevel() const { return basicLevel() > kSkillLevelMax - 1; }
    bool isMainSkillMaxLevel() const { return mainSkillLevel() > kSkillLevelMax - 1; }
    void UpgradeBasic() const;
    void ResetBasic() const;
    void UpgradeMainSkill() const;
    void ResetMainSkill() const;

    // Intrinsic skills, from 1.
    bool IsUnlockedIntrinsic(int index) const;
    bool IsCanUnlockIntrinsic(int index) const;
    void UnlockIntrinsic(int index) const;
    std::string GetIconIntrinsic(int index) const;

    // Pet.
    PetID petEquipped() const;
    void SetPetEquipped(PetID petID) const;
    // Stores the pet and posts HeroEquipPetChanged.
    void EquipPet(PetID petID) const;

    // Stats at the current level, skills and VIP benefits.
    std::unique_ptr<HeroData> GetData() const;
    std::unique_ptr<HeroData> GetData(const BaseData* record) const;
    // The kit's stats of `record` at a hero level, before the VIP benefits.
    virtual std::unique_ptr<HeroData> GetData(const BaseData* record, int level) const = 0;

    // Texts of the skills.
    std::string basicName() const;
    std::string basicDescribe() const;
    std::string basicSortDescribe() const;
    std::string mainSkillName() const;
    virtual std::string mainSkillDescribe() const;
    virtual std::string mainSkillSortDescribe() const;
    std::string GetIntrinsicName(int index) const;
    virtual std::string GetIntrinsicDescribe(int index) const;
    std::string GetIntrinsicDescribeUnlock(int index) const;

    // Equipment. Each change stores the collection and posts HeroEquipmentChanged.
    HeroEquipments GetEquipments() const;
    void AddEquipment(const EquipmentRecord& equipment) const;
    void RemoveEquipment(int id) const;
    void UpgradeLevelEquipment(int id) const;
    void SetLevelEquipment(int id, int level) const;
    std::pair<int, EquipmentRecord> UpgradeRankEquipment(int id) const;
    std::pair<int, EquipmentRecord> UpgradeMaxRankEquipment(int id) const;
    void UseEquipment(int id) const;
    void UnUseEquipment(int id) const;
    int countEquipmentUsed() const;
    EquipmentAbilities GetEquipmentAbilities() const;

protected:
    // Reads the kit's own growth values.
    virtual void ReadKit(ContentReader& r) = 0;
    // The unfilled text of a hero key pattern ("hero_{0}_...").
    std::string HeroKey(std::string_view pattern) const;
    std::string IntrinsicKey(int index) const;

private:
    std::string m_heroName;
    std::string m_heroDescribe;
};

} // namespace lw

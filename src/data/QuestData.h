#pragma once
// The quest definitions: a goal with a target count, a way to count progress,
// a reward of gift packs and a reset period in days. One definition per
// content entry ("questDatas" of the pack), listed by
// ResourcesData::GetQuestDatas in content order.
//
// Contract
// - Stored per quest, {0} the quest type's name, {1} the definition's name:
//   "ClaimedQuest{0}{1}" and "ClaimedByAdsQuest{0}{1}" (scrambled ints 1 or
//   0) and "DateTimeTarget{0}{1}" (plain text: the JSON form of the local
//   reset moment). The names are part of the keys: they never change once
//   released.
// - dateTimeTarget: when nothing is stored, midnight of the local today plus
//   `duration` days is stored and returned.
// - CheckQuest: a quest of duration -1 never resets; otherwise, once the
//   stored reset moment is earlier than the local now, the next one is
//   midnight of today plus `duration` days, both claim flags go to 0 and
//   OnResetQuest clears the kind's counter (QuestValue), which quests of the
//   same kind share.
// - progress is current / max clamped to 0..1 (full for a max of 0 or less,
//   logged); canClaim: current >= max and not claimed; canClaimByAds: claimed
//   and not claimedByAds; activate (listed): not both claimed.
// - Definitions never change after loading; the stored state is read afresh
//   on every call. Frame loop only.

#include "data/ContentReader.h"
#include "data/DateTime.h"
#include "data/EnumNames.h"
#include "data/GameLevel.h"
#include "data/GiftPack.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace lw {

enum class QuestType : int32_t {
    none = -1,
    daily = 0,
    battle = 1,
    pets = 2,
    heroes = 3,
};

template <> struct EnumNames<QuestType> {
    static constexpr std::array<EnumEntry<QuestType>, 5> entries{{
        {QuestType::none, "none"},
        {QuestType::daily, "daily"},
        {QuestType::battle, "battle"},
        {QuestType::pets, "pets"},
        {QuestType::heroes, "heroes"},
    }};
};

class QuestData {
public:
    virtual ~QuestData() = default;

    std::string name;
    QuestType questType = QuestType::none;
    std::vector<GiftPack> giftPacks;
    int max = 1;
    // Days; -1: never resets.
    int duration = -1;

    // The localised line of the quest's row.
    virtual std::string describe() const = 0;
    virtual int current() const = 0;
    virtual void OnResetQuest() const {}

    bool claimed() const;
    void SetClaimed(bool value) const;
    bool claimedByAds() const;
    void SetClaimedByAds(bool value) const;
    DateTime dateTimeTarget() const;
    void SetDateTimeTarget(DateTime value) const;

    float progress() const;
    bool canClaim() const;
    bool canClaimByAds() const;
    bool activate() const;
    void CheckQuest() const;

    // The kind named by "kind" (the class names below), or null with a fault.
    static std::unique_ptr<QuestData> Read(ContentReader& r, const GiftLookup& lookup);

protected:
    virtual void ReadKind(ContentReader&) {}

private:
    std::string Key(const char* prefix) const;
};

// Three stars on `stage` at `gameLevel`.
class Quest3StarStageData final : public QuestData {
public:
    int stage = 1;
    GameLevel gameLevel = GameLevel::normal;
    std::string describe() const override;
    int current() const override;

protected:
    void ReadKind(ContentReader& r) override;
};

class QuestEarnGemData final : public QuestData {
public:
    std::string describe() const override;
    int current() const override;
    void OnResetQuest() const override;
};

class QuestOwnHeroData final : public QuestData {
public:
    std::string describe() const override;
    int current() const override;
};

class QuestOwnPetData final : public QuestData {
public:
    std::string describe() const override;
    int current() const override;
};

class QuestUseItemData final : public QuestData {
public:
    std::string describe() const override;
    int current() const override;
    void OnResetQuest() const override;
};

class QuestWinStageData final : public QuestData {
public:
    std::string describe() const override;
    int current() const override;
    void OnResetQuest() const override;
};

} // namespace lw

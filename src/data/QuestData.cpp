/*
 * Builds quests from content entries and answers questions about their state. Read picks the
 * concrete class from the entry's kind, fills the shared members and lets the class read its own.
 * Afterwards the base class joins the fixed definition with the stored claim flags and reset
 * moment, while the virtual current() supplies the count that progress and canClaim compare with
 * max. No other method here compares the reset moment with the clock, so an expired quest keeps
 * its old state until CheckQuest is called on it.
 */
#include "data/QuestData.h"

#include "data/ContentTexts.h"
#include "data/GameDatas.h"
#include "data/GameLevelText.h"
#include "data/QuestValue.h"
#include "data/ResourcesData.h"
#include "data/SavePrefs.h"
#include "data/TextIcon.h"
#include "platform/Log.h"
#include "platform/PrefStore.h"

#include <algorithm>
#include <cctype>

namespace lw {
namespace {

// Compares the whole kind text, case included. A new quest class needs a line here, or Read
// refuses its entries as unknown.
std::unique_ptr<QuestData> MakeQuestData(std::string_view kind) {
    if (kind == "Quest3StarStageData")
        return std::make_unique<Quest3StarStageData>();
    if (kind == "QuestEarnGemData")
        return std::make_unique<QuestEarnGemData>();
    if (kind == "QuestOwnHeroData")
        return std::make_unique<QuestOwnHeroData>();
    if (kind == "QuestOwnPetData")
        return std::make_unique<QuestOwnPetData>();
    if (kind == "QuestUseItemData")
        return std::make_unique<QuestUseItemData>();
    if (kind == "QuestWinStageData")
        return std::make_unique<QuestWinStageData>();
    return nullptr;
}

// The reset moment of a quest tested now: midnight of the local today plus
// its duration.
DateTime NextQuestTarget(int duration) {
    // Date() drops the time of day: a quest of duration 1 tested on Monday at 15:30 is due on
    // Tuesday at 00:00, not 24 hours later.
    return DateTime::Now().Date().AddDays(duration);
}

} // namespace

// The parts are joined without a separator: prefix "ClaimedQuest", type daily and name "Gems" give
// "ClaimedQuestdailyGems".
std::string QuestData::Key(const char* prefix) const {
    return std::string(prefix) + std::string(EnumName(questType)) + name;
}

bool QuestData::claimed() const {
    return SavePrefs::GetInt(Key("ClaimedQuest"), 0) == 1;
}
void QuestData::SetClaimed(bool value) const {
    SavePrefs::SetInt(Key("ClaimedQuest"), value ? 1 : 0);
}
bool QuestData::claimedByAds() const {
    return SavePrefs::GetInt(Key("ClaimedByAdsQuest"), 0) == 1;
}
void QuestData::SetClaimedByAds(bool value) const {
    SavePrefs::SetInt(Key("ClaimedByAdsQuest"), value ? 1 : 0);
}

DateTime QuestData::dateTimeTarget() const {
    const std::string key = Key("DateTimeTarget");
    // The first read also writes. Storing the moment fixes the period's end; otherwise it would
    // move on with each new day and never be reached.
    if (SavePrefs::GetString(key, "").empty()) {
        DateTime target = NextQuestTarget(duration);
        SetDateTimeTarget(target);
        return target;
    }
    return GameDatas::GetTimeSave(key);
}
void QuestData::SetDateTimeTarget(DateTime value) const {
    GameDatas::SetTimeSave(Key("DateTimeTarget"), value);
}

float QuestData::progress() const {
    // Has to come before the division below, which a max of 0 would spoil.
    if (max <= 0) {
        LW_LOG_ERROR("quest '" + name + "' has a target of " + std::to_string(max) + "; its bar reads full");
        return 1.0f;
    }
    // A count of 3 with a max of 4 gives 0.75; 12 with a max of 10 is cut to 1.
    return std::clamp(float(current()) / float(max), 0.0f, 1.0f);
}

bool QuestData::canClaim() const {
    return current() >= max && !claimed();
}
// Opens only after the ordinary claim and does not look at current(), so a shared counter cleared
// by another quest does not take this second claim away.
bool QuestData::canClaimByAds() const {
    return claimed() && !claimedByAds();
}
bool QuestData::activate() const {
    return !(claimed() && claimedByAds());
}

void QuestData::CheckQuest() const {
    // Leaves before dateTimeTarget(), which would otherwise store a reset moment for a quest that
    // has none.
    if (duration == -1)
        return;
    // Read as an instant: a reset moment stored in another time zone still
    // compares as the moment it was.
    if (!(dateTimeTarget().ToUniversalTime() < DateTime::UtcNow()))
        return;
    // Groups the writes below, including the counter cleared by OnResetQuest, so that they are
    // committed as one change.
    PrefBatch batch;
    // Counts from today, not from the missed moment: a 7-day quest left alone for a month resets
    // once and is next due 7 days from now.
    SetDateTimeTarget(NextQuestTarget(duration));
    SetClaimed(false);
    SetClaimedByAds(false);
    OnResetQuest();
    batch.Commit();
}

std::unique_ptr<QuestData> QuestData::Read(ContentReader& r, const GiftLookup& lookup) {
    if (!r.IsObject())
        return nullptr;
    std::string kind;
    if (!r.Require("kind") || !r.ReadText("kind", kind))
        return nullptr;
    std::unique_ptr<QuestData> q = MakeQuestData(kind);
    if (!q) {
        r.Fault("kind", "unknown quest kind '" + kind + "'");
        return nullptr;
    }
    // From here on a bad member does not end the read: the rest is still read and the quest is
    // returned, so the caller has to look at the reader's faults too.
    if (r.Require("name"))
        r.ReadName("name", q->name);
    if (r.Require("questType"))
        r.ReadEnum("questType", q->questType);
    if (r.Require("max"))
        r.Read("max", q->max, 1, kContentMaxAmount);
    r.Read("duration", q->duration, -1, 3650);
    // The range above lets 0 through, so it is refused here. With 0 the next reset moment would be
    // the midnight just past, and CheckQuest would reset the quest on each call.
    if (q->duration == 0)
        r.Fault("duration", "a quest lasts at least 1 day, or -1 for never resetting");
    q->giftPacks = GiftPack::ReadList(r, "giftPacks", lookup);
    // Runs before ReportUnknownMembers so that members of the concrete kind, such as stage, have
    // been asked for by then.
    q->ReadKind(r);
    r.ReportUnknownMembers();
    return q;
}

void Quest3StarStageData::ReadKind(ContentReader& r) {
    if (r.Require("stage"))
        r.Read("stage", stage, 1, 10000);
    r.ReadEnum("gameLevel", gameLevel);
}

std::string Quest3StarStageData::describe() const {
    std::string level = GameLevelText::GetText(gameLevel).value_or("");
    // Goes through unsigned char because std::tolower is undefined for negative char values, which
    // bytes of non-ASCII text can be.
    std::transform(level.begin(), level.end(), level.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return ContentTexts::Format("describe_quest_3starStage", {std::to_string(stage), level});
}
int Quest3StarStageData::current() const {
    return GameDatas::GetStarsStage(stage, gameLevel);
}

std::string QuestEarnGemData::describe() const {
    return ContentTexts::Format("describe_quest_countEarnGem", {std::to_string(max), TextIcon::gem});
}
int QuestEarnGemData::current() const {
    return QuestValue::countEarnGemQuest();
}
void QuestEarnGemData::OnResetQuest() const {
    QuestValue::SetCountEarnGemQuest(0);
}

std::string QuestOwnHeroData::describe() const {
    return ContentTexts::Format("describe_quest_countOwnHero", {std::to_string(max)});
}
// Counts the heroes unlocked at this moment, not unlocks since a reset. There is no counter to
// clear, so after a reset the heroes already owned count again.
int QuestOwnHeroData::current() const {
    const auto& heroes = ResourcesData::GetHeroDatabases();
    return int(std::count_if(heroes.begin(), heroes.end(), [](const auto& h) { return h && h->unlocked(); }));
}

std::string QuestOwnPetData::describe() const {
    return ContentTexts::Format("describe_quest_countOwnPet", {std::to_string(max)});
}
int QuestOwnPetData::current() const {
    const auto& pets = ResourcesData::GetPetDatabases();
    return int(std::count_if(pets.begin(), pets.end(), [](const auto& p) { return p && p->unlocked(); }));
}

std::string QuestUseItemData::describe() const {
    return ContentTexts::Format("describe_quest_countUseItem", {std::to_string(max)});
}
int QuestUseItemData::current() const {
    return QuestValue::countUseItem();
}
void QuestUseItemData::OnResetQuest() const {
    QuestValue::SetCountUseItem(0);
}

std::string QuestWinStageData::describe() const {
    return ContentTexts::Format("describe_quest_countWinStage", {std::to_string(max)});
}
// Counts wins since the shared counter was last cleared, which may have been done by another quest
// of this kind.
int QuestWinStageData::current() const {
    return QuestValue::countStageWin();
}
void QuestWinStageData::OnResetQuest() const {
    QuestValue::SetCountStageWin(0);
}

} // namespace lw

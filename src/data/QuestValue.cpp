/*
 * Keeps three event counters directly in the store, with no copy in memory. The Add methods share
 * one helper that ignores amounts below 1 and stops at the int limit, while the setters write the
 * given value unchecked.
 */
#include "data/QuestValue.h"

#include "data/SavePrefs.h"

#include <climits>

namespace lw {
namespace {

constexpr const char* kEarnGemKey = "CountEarnGemQuest";
constexpr const char* kUseItemKey = "CountUseItemQuest";
constexpr const char* kStageWinKey = "CountStageWinQuest";

void AddToQuestCounter(const char* key, int amount) {
    if (amount <= 0)
        return;
    const int stored = SavePrefs::GetInt(key, 0);
    // Compares before adding, since signed overflow is undefined: with 2147483640 stored and 10 to
    // add, the limit is 2147483637, so INT_MAX is stored.
    SavePrefs::SetInt(key, stored > INT_MAX - amount ? INT_MAX : stored + amount);
}

} // namespace

int QuestValue::countEarnGemQuest() {
    return SavePrefs::GetInt(kEarnGemKey, 0);
}
void QuestValue::SetCountEarnGemQuest(int value) {
    SavePrefs::SetInt(kEarnGemKey, value);
}
int QuestValue::countUseItem() {
    return SavePrefs::GetInt(kUseItemKey, 0);
}
void QuestValue::SetCountUseItem(int value) {
    SavePrefs::SetInt(kUseItemKey, value);
}
int QuestValue::countStageWin() {
    return SavePrefs::GetInt(kStageWinKey, 0);
}
void QuestValue::SetCountStageWin(int value) {
    SavePrefs::SetInt(kStageWinKey, value);
}

void QuestValue::AddCountEarnGemQuest(int amount) {
    AddToQuestCounter(kEarnGemKey, amount);
}
void QuestValue::AddCountUseItem() {
    AddToQuestCounter(kUseItemKey, 1);
}
void QuestValue::AddCountStageWin() {
    AddToQuestCounter(kStageWinKey, 1);
}

} // namespace lw

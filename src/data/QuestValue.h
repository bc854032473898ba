#pragma once
// The running counters of the quests that count events, kept in the store as
// scrambled ints (default 0): gems earned ("CountEarnGemQuest"), battle items
// used from the stored stock ("CountUseItemQuest") and battles won
// ("CountStageWinQuest").
//
// Contract
// - The gem balance setter adds every rise of the balance, the battle item
//   bar one per use of stock, the battle's victory one per won battle. The
//   counters only grow (saturating at the int range) until a quest of that
//   kind resets and sets its counter to 0.
// - Quests of one kind share one counter: the reset of either clears it for
//   both.
// - Each change is stored at once (within the caller's store batch, if any).

namespace lw {

class QuestValue {
public:
    QuestValue() = delete;

    static int countEarnGemQuest();
    static void SetCountEarnGemQuest(int value);
    static int countUseItem();
    static void SetCountUseItem(int value);
    static int countStageWin();
    static void SetCountStageWin(int value);

    // Adds `amount` (> 0; anything else is ignored) to the gems-earned counter.
    static void AddCountEarnGemQuest(int amount);
    static void AddCountUseItem();
    static void AddCountStageWin();
};

} // namespace lw

/*
 * Fills a prize table by pairing, by index, the prizes of a rank with the entry at that place. The
 * table looks up its prizes once and hands each row its gifts and a pointer to its entry, or null
 * past the last entry. A row uses both only during its Setup and keeps neither.
 */
#include "meta/BoardRewardTournament.h"

#include "data/ResourcesData.h"
#include "data/RewardTournament.h"
#include "data/TextFormat.h"
#include "meta/ArenaItems.h"
#include "meta/ArenaUi.h"
#include "meta/BoardRewardArena.h"
#include "meta/RankedRow.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

#include <algorithm>

namespace lw {

void TournamentRewardItem::Setup(const std::vector<std::unique_ptr<Gift>>& gifts, const ArenaBoardEntry* entry,
                                 int topIndex) {
    ShowArenaGifts(pools, rewardSource.Get(), rewardParent.Get(), gifts);
    // Index 1 gives picture 0 and index 4 gives 3; index 6 is clamped to 3 as well.
    if (ImageUI* icon = rankIcon.Get())
        icon->SetIndex(std::clamp(topIndex - 1, 0, 3));
    if (entry)
        ArenaSetText(playerNameText, entry->playerName);
    else if (topIndex < 6)
        ArenaSetText(playerNameText, "Top " + std::to_string(topIndex));
    else
        ArenaSetText(playerNameText,
                     TextFormat::Format("Top {0} - {1}", {"6", std::to_string(BoardRewardTournament::kLastRank)}));
    // An empty list is passed when there is no entry, so heroes of an earlier showing do not stay.
    ShowRankedHeroes(herosUsedItems, entry ? entry->heroes : std::vector<std::pair<HeroID, int>>{});
}

void BoardRewardTournament::Setup(TournamentType type, const std::vector<ArenaBoardEntry>& entries) {
    gameObject()->SetActive(true);
    const RewardTournament* prizes = ResourcesData::GetRewardTournament(type);
    // No return here: the rows are still set up, which clears the gifts of an earlier showing.
    if (!prizes)
        LW_LOG_WARN("no prize table for the tournament kind " + std::to_string(int(type)));
    for (size_t i = 0; i < tournamentRewardItems.size(); ++i) {
        TournamentRewardItem* row = tournamentRewardItems[i].Get();
        if (!row)
            continue;
        const std::vector<std::unique_ptr<Gift>> gifts =
            prizes ? prizes->GetGift(int(i) + 1) : std::vector<std::unique_ptr<Gift>>{};
        // With 2 entries, rows 0 and 1 show names and row 2 shows "Top 3".
        row->Setup(gifts, i < entries.size() ? &entries[i] : nullptr, int(i) + 1);
    }
}

void BoardRewardTournament::Close() {
    gameObject()->SetActive(false);
}

} // namespace lw

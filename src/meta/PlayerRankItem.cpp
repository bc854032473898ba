/*
 * Fills one row of the tournament list from a player's record: SetupRow handles the parts shared
 * with other ranked rows, then the run, heroes and resources are added.
 */
#include "meta/PlayerRankItem.h"

#include "data/TextFormat.h"
#include "data/TextIcon.h"
#include "meta/ArenaUi.h"
#include "meta/RankedRow.h"
#include "online/AccountAPI.h"

namespace lw {

void PlayerRankItem::Setup(int rank, const PlayerRankStruct& entry, float rowHeight, float spacing) {
    // Ranks start at 1 and list positions at 0, so rank 5 goes to position 4.
    SetupRow(rank, rank - 1, entry.id, entry.playerName, entry.countryCode, entry.vipLevel, rowHeight, spacing);
    ShowRankedRun(waveText, timeText, entry.wave, entry.time);
    ShowRankedHeroes(herosUsedItems, entry.heroesRankUsed);
    ArenaSetText(resourcesText,
                 TextFormat::Format("{0} {1}\n{2} {3}", {TextIcon::gem, std::to_string(entry.gem), TextIcon::crystal,
                                                         std::to_string(entry.crystal)}));
    ArenaShow(debugObj, AccountAPI::IsAdmin());
}

void PlayerRankItem::Ban() {
    BanRankedPlayer(id);
}

} // namespace lw

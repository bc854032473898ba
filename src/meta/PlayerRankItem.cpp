#include "meta/PlayerRankItem.h"

#include "data/TextFormat.h"
#include "data/TextIcon.h"
#include "meta/ArenaItems.h"
#include "meta/ArenaUi.h"
#include "meta/RankedRow.h"
#include "online/AccountAPI.h"
#include "platform/GameObject.h"

namespace lw {

void PlayerRankItem::Setup(int rank, const PlayerRankStruct& entry, float rowHeight, float spacing) {
    ShowRankedPosition(rankIcon, rankText, rank);
    ArenaSetText(nameText, entry.playerName);
    ShowRankedRun(waveText, timeText, entry.wave, entry.time);
    ShowRankedHeroes(herosUsedItems, entry.heroesRankUsed);

    id = entry.id;
    mine = ShowRankedOwner(id, rank, borderMineObj, backgrounds);
    ShowRankedBadges(avatar, vipIcon, entry.countryCode, entry.vipLevel, m_vipShown);
    ArenaSetText(resourcesText,
                 TextFormat::Format("{0} {1}\n{2} {3}", {TextIcon::gem, std::to_string(entry.gem), TextIcon::crystal,
                                                         std::to_string(entry.crystal)}));
    ArenaShow(debugObj, AccountAPI::IsAdmin());

    size = rowHeight;
    index = rank - 1;
    localY = ArenaRowY(index, rowHeight, spacing);
    m_pin.Reset();
    OwnRowPin::Place(gameObject(), localY, false);
}

int PlayerRankItem::backgroundShown() const {
    return ShownIndex(backgrounds);
}

void PlayerRankItem::LateUpdate() {
    if (mine)
        m_pin.Follow(gameObject(), localY, size, index);
}

void PlayerRankItem::ShowProfile() {
    ShowRankedProfile(id);
}

void PlayerRankItem::Ban() {
    BanRankedPlayer(id);
}

} // namespace lw

/*
 * Fills a ranked row through the RankedRow helpers and keeps the player's own row in view.
 * SetupRow stores the place and size that LateUpdate later hands to the pin, so it must run first.
 */
#include "meta/RankedRowItem.h"

#include "meta/ArenaItems.h"
#include "meta/ArenaUi.h"
#include "meta/RankedRow.h"
#include "platform/GameObject.h"

namespace lw {

void RankedRowItem::SetupRow(int position, int slot, std::string_view rowId, const std::string& name, int countryCode,
                             int vipLevel, float rowHeight, float spacing) {
    ShowRankedPosition(rankIcon, rankText, position);
    ArenaSetText(nameText, name);
    id = std::string(rowId);
    mine = ShowRankedOwner(id, position, borderMineObj, backgrounds);
    ShowRankedBadges(avatar, vipIcon, countryCode, vipLevel, m_vipShown);
    size = rowHeight;
    index = slot;
    // Slot 2 with height 100 and spacing 10 lies at -(50 + 110 * 2) = -270.
    localY = ArenaRowY(slot, rowHeight, spacing);
    m_pin.Reset();
    OwnRowPin::Place(gameObject(), localY, false);
}

int RankedRowItem::backgroundShown() const {
    return ShownIndex(backgrounds);
}

void RankedRowItem::LateUpdate() {
    // Passing -1 means no sibling position to restore.
    if (mine)
        m_pin.Follow(gameObject(), localY, size, m_keepsSiblingOrder ? index : -1);
}

void RankedRowItem::ShowProfile() {
    ShowRankedProfile(id);
}

} // namespace lw

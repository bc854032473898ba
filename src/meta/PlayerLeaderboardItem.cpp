/*
 * Fills a ranking row with a player's crystals or gems, and leaves the common columns to SetupRow.
 */
#include "meta/PlayerLeaderboardItem.h"

#include "data/GameDatas.h"
#include "data/ResourcesData.h"
#include "data/TextIcon.h"
#include "meta/ArenaItems.h"
#include "meta/ArenaUi.h"
#include "meta/BoardProfilePlayer.h"
#include "meta/RankedRow.h"
#include "online/AccountAPI.h"
#include "platform/GameObject.h"
#include "shell/GameNotice.h"
#include "shell/PopupManager.h"

namespace lw {

// Gives at least two digits and a comma between groups of three: 5 becomes 05, -5 becomes -05 and
// 1234567 becomes 1,234,567.
std::string PlayerLeaderboardItem::GroupedValue(int64_t value) {
    const bool negative = value < 0;
    // Through unsigned so that the lowest value negates without overflow.
    uint64_t magnitude = negative ? 0 - uint64_t(value) : uint64_t(value);
    std::string digits = std::to_string(magnitude);
    if (digits.size() < 2)
        digits.insert(0, 2 - digits.size(), '0');
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        // Counts the digits still to come, so groups line up from the right: in 1234567 commas
        // fall before positions 1 and 4, with 6 and 3 digits left.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out.push_back(',');
        out.push_back(digits[i]);
    }
    return negative ? "-" + out : out;
}

void PlayerLeaderboardItem::Setup(int rank, const Profile& profile, LeaderboardType type, int position, float rowHeight,
                                  float spacing) {
    SetupRow(rank, position, profile.id, profile.playerName, profile.national, profile.vipLevel, rowHeight, spacing);
    // One flag picks both icon and amount, so they cannot disagree; any type other than crystals
    // shows gems.
    const bool crystals = type == LeaderboardType::crystals;
    ArenaSetText(valueText, (crystals ? TextIcon::crystal : TextIcon::gem) + " " +
                                GroupedValue(crystals ? profile.crystals : profile.gems));
}

void PlayerLeaderboardItem::Start() {
    ArenaShow(buttonBan, AccountAPI::IsAdmin());
}

void PlayerLeaderboardItem::Ban() {
    BanRankedPlayer(id);
}

} // namespace lw

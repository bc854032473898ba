#pragma once
// One row of the leaderboard board (RankedRowItem.h).
//
// Setup(rank, profile, type, index, rowHeight, spacing)
// - ranks 1 to 3 show the medal `rankIcon` (sprite rank - 1), later ones
//   the number in `rankText`;
// - the name as typed (its text reads no rich text);
// - "{icon} {value}": the tab's currency icon and the profile's gems or
//   crystals in digit groups with at least two digits (GroupedValue);
// - `mine` when the id is the player's: the frame `borderMineObj`, and
//   background 0 from rank 4 on; ranks 1 to 3 take backgrounds 1 to 3 and
//   every other row background 4, exactly one shown;
// - the avatar by its code; the VIP preview of the level (none below 0);
// - the row sits at list position `index`, localY = -(h / 2 + (spacing + h) * index).
// The own row stays in sight while the list scrolls (OwnRowPin), going back
// to its sibling position `index` when it is in view again.
// `buttonBan` shows when the row starts, exactly for an admin of
// "AccountSettings"; Ban asks "Ban this account?" and on OK bans the row's
// player (the cloud decides: a refusal shows its notice). ShowProfile (the
// row's button) opens "BoardProfilePlayer" for the row's id.
// Frame loop only.

#include "data/LeaderboardType.h"
#include "meta/RankedRowItem.h"
#include "online/Profile.h"

#include <cstdint>
#include <string>

namespace lw {

class PlayerLeaderboardItem final : public RankedRowItem {
public:
    Handle<Text> valueText;
    ObjectHandle buttonBan;

    PlayerLeaderboardItem() : RankedRowItem(true) {}

    void Setup(int rank, const Profile& profile, LeaderboardType type, int index, float rowHeight, float spacing);
    void Ban();

    // "0,0": digit groups of three with commas, at least two digits (5 -> "05").
    static std::string GroupedValue(int64_t value);

    void Start() override;

    static void Reflect(Fields<PlayerLeaderboardItem>& f) {
        ReflectRow(f);
        f.Field("valueText", &PlayerLeaderboardItem::valueText).Field("buttonBan", &PlayerLeaderboardItem::buttonBan);
    }
};

} // namespace lw

#pragma once
// One row of the leaderboard board.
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
#include "meta/OwnRowPin.h"
#include "online/Profile.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "platform/ui/Text.h"
#include "shell/GameObjectRenderer.h"
#include "shell/ImageUI.h"
#include "shell/ProfileAvatar.h"

#include <cstdint>
#include <string>
#include <vector>

namespace lw {

class PlayerLeaderboardItem final : public Component {
public:
    Handle<ImageUI> rankIcon;
    Handle<ProfileAvatar> avatar;
    Handle<GameObjectRenderer> vipIcon;
    Handle<Text> rankText;
    Handle<Text> nameText;
    Handle<Text> valueText;
    ObjectHandle borderMineObj;
    std::vector<ObjectHandle> backgrounds;
    ObjectHandle buttonBan;

    std::string id;
    bool mine = false;
    float localY = 0;
    float size = 0;
    int index = 0;

    void Setup(int rank, const Profile& profile, LeaderboardType type, int index, float rowHeight, float spacing);
    void ShowProfile();
    void Ban();
    bool pinned() const { return m_pin.pinned(); }
    // The background shown, or -1.
    int backgroundShown() const;

    // "0,0": digit groups of three with commas, at least two digits (5 -> "05").
    static std::string GroupedValue(int64_t value);

    void Start() override;
    void LateUpdate() override;

    static void Reflect(Fields<PlayerLeaderboardItem>& f) {
        f.Field("rankIcon", &PlayerLeaderboardItem::rankIcon)
            .Field("avatar", &PlayerLeaderboardItem::avatar)
            .Field("vipIcon", &PlayerLeaderboardItem::vipIcon)
            .Field("rankText", &PlayerLeaderboardItem::rankText)
            .Field("nameText", &PlayerLeaderboardItem::nameText)
            .Field("valueText", &PlayerLeaderboardItem::valueText)
            .Field("borderMineObj", &PlayerLeaderboardItem::borderMineObj)
            .Field("backgrounds", &PlayerLeaderboardItem::backgrounds)
            .Field("buttonBan", &PlayerLeaderboardItem::buttonBan);
    }

private:
    OwnRowPin m_pin;
    int m_vipShown = -2;
};

} // namespace lw

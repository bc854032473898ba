#pragma once
// One row of the tournament board's list.
//
// Setup(rank, entry, rowHeight, spacing)
// - ranks 1 to 3 show the medal `rankIcon` (sprite rank - 1), later ones
//   the number in `rankText`;
// - the name as typed (its text reads no rich text), "Wave: {0}", the time
//   ("[d]hh:mm:ss");
// - hero slot k shows hero k's avatar of its skin; a hero this build lacks
//   hides its slot, a skin beyond the hero's avatars shows its first; the
//   other slots are hidden;
// - `mine` when the id is the player's: the frame `borderMineObj`, and
//   background 0 from rank 4 on; ranks 1 to 3 take backgrounds 1 to 3 and
//   every other row background 4, exactly one shown;
// - the avatar by its code; the VIP preview of the level (none below 0);
// - "{gem} {n}\n{crystal} {n}" in `resourcesText`;
// - the row sits at list position rank - 1: localY = -(h / 2 + (spacing + h) * (rank - 1)).
// The own row stays in sight while the list scrolls (OwnRowPin), going back
// to its sibling position when it is in view again.
// `debugObj` (the ban control) shows exactly for an admin of
// "AccountSettings"; Ban asks first and the cloud decides (a refusal shows
// its notice). ShowProfile (the row's button) opens "BoardProfilePlayer".
// Frame loop only.

#include "meta/OwnRowPin.h"
#include "online/tournament/TournamentRecords.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "platform/ui/Text.h"
#include "shell/GameObjectRenderer.h"
#include "shell/ImageSprite.h"
#include "shell/ImageUI.h"
#include "shell/ProfileAvatar.h"

#include <string>
#include <vector>

namespace lw {

class PlayerRankItem final : public Component {
public:
    Handle<ImageUI> rankIcon;
    Handle<ProfileAvatar> avatar;
    Handle<GameObjectRenderer> vipIcon;
    Handle<Text> rankText;
    Handle<Text> nameText;
    Handle<Text> waveText;
    Handle<Text> timeText;
    ObjectHandle borderMineObj;
    std::vector<ObjectHandle> backgrounds;
    std::vector<Handle<ImageSprite>> herosUsedItems;
    Handle<Text> resourcesText;
    ObjectHandle debugObj;

    std::string id;
    bool mine = false;
    float localY = 0;
    float size = 0;
    int index = 0;

    void Setup(int rank, const PlayerRankStruct& entry, float rowHeight, float spacing);
    void ShowProfile();
    void Ban();
    bool pinned() const { return m_pin.pinned(); }
    // The background shown, or -1.
    int backgroundShown() const;

    void LateUpdate() override;

    static void Reflect(Fields<PlayerRankItem>& f) {
        f.Field("rankIcon", &PlayerRankItem::rankIcon)
            .Field("avatar", &PlayerRankItem::avatar)
            .Field("vipIcon", &PlayerRankItem::vipIcon)
            .Field("rankText", &PlayerRankItem::rankText)
            .Field("nameText", &PlayerRankItem::nameText)
            .Field("waveText", &PlayerRankItem::waveText)
            .Field("timeText", &PlayerRankItem::timeText)
            .Field("borderMineObj", &PlayerRankItem::borderMineObj)
            .Field("backgrounds", &PlayerRankItem::backgrounds)
            .Field("herosUsedItems", &PlayerRankItem::herosUsedItems)
            .Field("resourcesText", &PlayerRankItem::resourcesText)
            .Field("debugObj", &PlayerRankItem::debugObj);
    }

private:
    OwnRowPin m_pin;
    int m_vipShown = -2;
};

} // namespace lw

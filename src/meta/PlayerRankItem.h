#pragma once
// One row of the tournament board's list (RankedRowItem.h: the position,
// the name, the own row framed and kept in sight, the avatar and the VIP
// preview, the profile on a tap).
//
// Setup(rank, entry, rowHeight, spacing)
// - the row sits at list position rank - 1 and goes back to that sibling
//   position when in view;
// - "Wave: {0}", the time ("[d]hh:mm:ss");
// - hero slot k shows hero k's avatar of its skin; a hero this build lacks
//   hides its slot, a skin beyond the hero's avatars shows its first; the
//   other slots are hidden;
// - "{gem} {n}\n{crystal} {n}" in `resourcesText`;
// - `debugObj` (the ban control) shows exactly for an admin of
//   "AccountSettings"; Ban asks first and the cloud decides (a refusal
//   shows its notice).
// Frame loop only.

#include "meta/RankedRowItem.h"
#include "online/tournament/TournamentRecords.h"
#include "shell/ImageSprite.h"

#include <vector>

namespace lw {

class PlayerRankItem final : public RankedRowItem {
public:
    Handle<Text> waveText;
    Handle<Text> timeText;
    std::vector<Handle<ImageSprite>> herosUsedItems;
    Handle<Text> resourcesText;
    ObjectHandle debugObj;

    PlayerRankItem() : RankedRowItem(true) {}

    void Setup(int rank, const PlayerRankStruct& entry, float rowHeight, float spacing);
    void Ban();

    static void Reflect(Fields<PlayerRankItem>& f) {
        ReflectRow(f);
        f.Field("waveText", &PlayerRankItem::waveText)
            .Field("timeText", &PlayerRankItem::timeText)
            .Field("herosUsedItems", &PlayerRankItem::herosUsedItems)
            .Field("resourcesText", &PlayerRankItem::resourcesText)
            .Field("debugObj", &PlayerRankItem::debugObj);
    }
};

} // namespace lw

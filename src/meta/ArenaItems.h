#pragma once
// The rows of the arena board's list: a member (ArenaPlayerItem) and the
// promotion or demotion separator (ArenaBarrierItem).
//
// ArenaPlayerItem::Setup(position, marker, entry, slot, rowHeight, spacing)
// - positions 1 to 3 show the medal `rankIcon` (sprite position - 1), later
//   ones the number in `rankText`; `rankPlusObjs[0]` marks a promoted row
//   (marker > 0), `rankPlusObjs[1]` a demoted one (marker < 0);
// - the name as typed (its text reads no rich text), "Wave: {0}", the
//   time ("[d]hh:mm:ss");
// - hero slot k shows hero k's avatar of its skin; a hero this build does
//   not know hides the slot, a skin beyond the hero's avatars shows its
//   first; the other slots are hidden;
// - `mine` when the id is the player's: the frame `borderMineObj` and
//   background 0 from position 4 on; positions 1 to 3 take backgrounds 1 to
//   3 and every other row background 4, exactly one shown;
// - the avatar by its code; the VIP preview of the level (none below 0);
// - the row is placed at `slot` of the list (slot 0 at the top), localY =
//   -(h / 2 + (spacing + h) * slot).
// The own row stays in sight (LateUpdate): while the list's content has
// scrolled it past the viewport's top or bottom edge it is drawn last and
// held at that edge; otherwise it goes back to its place.
// ShowProfile (the row's button) opens "BoardProfilePlayer" for the row's id.
//
// ArenaBarrierItem::Setup(marker): "arena_rank_increase" with `upObj`
// (marker > 0), "arena_rank_decrease" with `downObj` (< 0), else
// "arena_rank_noChange".
// Frame loop only.

#include "meta/ArenaBoardSource.h"
#include "meta/RankedRowItem.h"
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

class ArenaPlayerItem final : public RankedRowItem {
public:
    Handle<Text> waveText;
    Handle<Text> timeText;
    std::vector<Handle<ImageSprite>> herosUsedItems;
    std::vector<ObjectHandle> rankPlusObjs;

    // The separators take slots too, so a row keeps no sibling order.
    ArenaPlayerItem() : RankedRowItem(false) {}

    void Setup(int position, int marker, const ArenaBoardEntry& entry, int slot, float rowHeight, float spacing);

    static void Reflect(Fields<ArenaPlayerItem>& f) {
        ReflectRow(f);
        f.Field("waveText", &ArenaPlayerItem::waveText)
            .Field("timeText", &ArenaPlayerItem::timeText)
            .Field("herosUsedItems", &ArenaPlayerItem::herosUsedItems)
            .Field("rankPlusObjs", &ArenaPlayerItem::rankPlusObjs);
    }
};

class ArenaBarrierItem final : public Component {
public:
    Handle<Text> describe;
    ObjectHandle upObj;
    ObjectHandle downObj;

    void Setup(int marker, int slot, float rowHeight, float spacing);

    static void Reflect(Fields<ArenaBarrierItem>& f) {
        f.Field("describe", &ArenaBarrierItem::describe)
            .Field("upObj", &ArenaBarrierItem::upObj)
            .Field("downObj", &ArenaBarrierItem::downObj);
    }
};

// The avatar sprite of a hero in a skin (a skin beyond the hero's avatars
// gives its first); none for a hero this build lacks.
const std::string* ArenaHeroAvatar(HeroID hero, int skin);

// The local y of list slot `slot` for rows of height h, `spacing` apart.
float ArenaRowY(int slot, float rowHeight, float spacing);

} // namespace lw

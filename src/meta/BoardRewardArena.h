#pragma once
// The arena's reward panel, shown over the arena board after a collected
// result (it is no board of the registry; it shows itself).
//
// - Setup(rank, rankPlus, top, gifts): shows the panel for the old rank,
//   the change and the position; the gifts were granted by the caller. The
//   state and sound by the change: "rank_up" / "rank_up" (promoted),
//   "rank_down" / "rank_down" (demoted), "rank_noChange" / "rank_up"
//   (unchanged), played on `anim` when there is one. One gift row per gift
//   (pooled GiftPreview copies of `giftItemSource` under `giftItemParent`);
//   `rankText` names the new rank (rank + rankPlus), `describeText` is
//   "notice_rewardArena" with the position in green, `noticeText` the
//   change's text; `uiOld` shows the old rank, `ui` the new one.
// - Close (its close control): the gem, crystal and battle-pass point gifts
//   fly to their counters (GiftGrant::Fly), other gifts fly nothing; then
//   the panel hides.
// - PlaySound(key) plays a sound by key (for the animations' events).
// Frame loop only.

#include "data/Gift.h"
#include "meta/ArenaRankUI.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Text.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace lw {

class BoardRewardArena final : public Component {
public:
    ObjectHandle giftItemSource;
    ObjectHandle giftItemParent;
    Handle<ArenaRankUI> ui;
    Handle<ArenaRankUI> uiOld;
    Handle<Text> rankText;
    Handle<Text> describeText;
    Handle<Text> noticeText;
    std::vector<ObjectHandle> pools;
    std::vector<std::unique_ptr<Gift>> gifts;
    Handle<Animator> anim;

    void Setup(int rank, int rankPlus, int top, std::vector<std::unique_ptr<Gift>> granted);
    void Close();
    void PlaySound(std::string_view soundName);
    // The animation state of the last Setup.
    const std::string& state() const { return m_state; }

    void Awake() override;

    static void Reflect(Fields<BoardRewardArena>& f) {
        f.Field("giftItemSource", &BoardRewardArena::giftItemSource)
            .Field("giftItemParent", &BoardRewardArena::giftItemParent)
            .Field("ui", &BoardRewardArena::ui)
            .Field("uiOld", &BoardRewardArena::uiOld)
            .Field("rankText", &BoardRewardArena::rankText)
            .Field("describeText", &BoardRewardArena::describeText)
            .Field("noticeText", &BoardRewardArena::noticeText);
    }

private:
    std::string m_state;
};

// Shows one gift row per gift: every row of `pools` is hidden, then a row
// is taken for each gift (reused or a new copy of `source`), put under
// `parent` at scale 1 and set up with the gift (GiftPreview).
void ShowArenaGifts(std::vector<ObjectHandle>& pools, GameObject* source, GameObject* parent,
                    const std::vector<std::unique_ptr<Gift>>& gifts);

} // namespace lw

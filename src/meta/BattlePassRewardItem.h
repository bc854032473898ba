#pragma once
// One level of the battle pass: its free and elite rewards. Its level is its
// place among its siblings + 1; its packs are the gifts `freeNames` /
// `eliteNames` with the counts of `freeCounts` / `eliteCounts`.
//
// - canClaimFree: the pass level has reached it, its free reward is not yet
//   collected and it has one; canClaimElite the same for the elite side,
//   with the elite pass owned.
// - Setup (when it starts, and at every BattlePassPointChanged and
//   BattlePassLevelChanged): the lock of the elite side while the elite
//   pass is not owned, the collected marks, the highlights of what can be
//   collected, `levelActivate` once reached, `levelText` its level.
// - ClaimFree / ClaimElite (its buttons) check their side when they grant:
//   the collected flag is stored first, then the packs are used (source
//   "battle_pass"), in one store commit, gems and crystals flying from the
//   item; then BattlePassClaim is posted. A claim that is not allowed grants
//   nothing.
// - GetGifts: counted copies of the free packs' gifts, then the elite ones'.
// Frame loop only.

#include "data/Gift.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "platform/ui/Text.h"

#include <memory>
#include <string>
#include <vector>

namespace lw {

class BattlePassRewardItem final : public Component {
public:
    std::vector<std::string> freeNames;
    std::vector<int32_t> freeCounts;
    std::vector<std::string> eliteNames;
    std::vector<int32_t> eliteCounts;
    ObjectHandle giftItemSource;
    ObjectHandle giftItemParentElite;
    ObjectHandle giftItemParentFree;
    ObjectHandle eliteClaimedObj;
    ObjectHandle freeClaimedObj;
    ObjectHandle eliteHighlightObj;
    ObjectHandle freeHighlightObj;
    ObjectHandle eliteLockObj;
    ObjectHandle levelActivate;
    Handle<Text> levelText;

    int level() const;
    bool hasFreeReward() const { return !freeNames.empty(); }
    bool canClaimFree() const;
    bool canClaimElite() const;
    bool CanClaim() const { return canClaimFree() || canClaimElite(); }
    std::vector<std::unique_ptr<Gift>> FreeGifts() const;
    std::vector<std::unique_ptr<Gift>> EliteGifts() const;
    std::vector<std::unique_ptr<Gift>> GetGifts() const;

    void Setup();
    void ClaimFree();
    void ClaimElite();

    void Start() override;

    static void Reflect(Fields<BattlePassRewardItem>& f) {
        f.Field("freeNames", &BattlePassRewardItem::freeNames)
            .Field("freeCounts", &BattlePassRewardItem::freeCounts)
            .Field("eliteNames", &BattlePassRewardItem::eliteNames)
            .Field("eliteCounts", &BattlePassRewardItem::eliteCounts)
            .Field("giftItemSource", &BattlePassRewardItem::giftItemSource)
            .Field("giftItemParentElite", &BattlePassRewardItem::giftItemParentElite)
            .Field("giftItemParentFree", &BattlePassRewardItem::giftItemParentFree)
            .Field("eliteClaimedObj", &BattlePassRewardItem::eliteClaimedObj)
            .Field("freeClaimedObj", &BattlePassRewardItem::freeClaimedObj)
            .Field("eliteHighlightObj", &BattlePassRewardItem::eliteHighlightObj)
            .Field("freeHighlightObj", &BattlePassRewardItem::freeHighlightObj)
            .Field("eliteLockObj", &BattlePassRewardItem::eliteLockObj)
            .Field("levelActivate", &BattlePassRewardItem::levelActivate)
            .Field("levelText", &BattlePassRewardItem::levelText);
    }

private:
    void Grant(std::vector<std::unique_ptr<Gift>> gifts, bool elite);

    std::vector<ObjectHandle> m_eliteCells;
    std::vector<ObjectHandle> m_freeCells;
};

} // namespace lw

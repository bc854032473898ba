/*
 * Shows one battle pass level and pays out its free and elite rewards. Progress is not cached
 * here: the claim checks read the pass level, the claimed flags and the elite ownership from
 * GameDatas each time, and Setup turns them into visible marks. ClaimFree and ClaimElite check
 * their side, then hand newly built gifts to Grant, which stores the flag, uses the gifts,
 * refreshes the item and posts the event.
 */
#include "meta/BattlePassRewardItem.h"

#include "data/EventDispatcher.h"
#include "data/GameDatas.h"
#include "meta/BoardRewardArena.h"
#include "meta/MenuListeners.h"
#include "meta/TemplateGifts.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/PrefStore.h"
#include "shell/GiftGrant.h"

namespace lw {

// The first sibling is level 1. The claimed flags are stored under this number, so reordering the
// siblings pairs their rewards with the flags of other levels.
int BattlePassRewardItem::level() const {
    return gameObject()->GetSiblingIndex() + 1;
}

bool BattlePassRewardItem::canClaimFree() const {
    // A side with no gift names can't be claimed, so it is not highlighted either, even once the
    // level is reached.
    return GameDatas::battlePassLevel() >= level() && !GameDatas::GetBattlePassFreeClaimed(level()) &&
           !freeNames.empty();
}

bool BattlePassRewardItem::canClaimElite() const {
    return GameDatas::battlePassLevel() >= level() && !GameDatas::GetBattlePassEliteClaimed(level()) &&
           GameDatas::IsEliteBattlePass() && !eliteNames.empty();
}

std::vector<std::unique_ptr<Gift>> BattlePassRewardItem::FreeGifts() const {
    return TemplateGifts(freeNames, freeCounts, "battle pass level " + std::to_string(level()));
}

std::vector<std::unique_ptr<Gift>> BattlePassRewardItem::EliteGifts() const {
    return TemplateGifts(eliteNames, eliteCounts, "battle pass level " + std::to_string(level()) + " (elite)");
}

std::vector<std::unique_ptr<Gift>> BattlePassRewardItem::GetGifts() const {
    std::vector<std::unique_ptr<Gift>> gifts = FreeGifts();
    for (auto& gift : EliteGifts())
        gifts.push_back(std::move(gift));
    return gifts;
}

void BattlePassRewardItem::Start() {
    // The gift cells are filled once, here, because the rewards don't depend on progress; Setup
    // runs again at each event and only changes marks and text.
    ShowArenaGifts(m_eliteCells, giftItemSource.Get(), giftItemParentElite.Get(), EliteGifts());
    ShowArenaGifts(m_freeCells, giftItemSource.Get(), giftItemParentFree.Get(), FreeGifts());
    Setup();
    SetupOnEvents(this, &BattlePassRewardItem::Setup,
                  {EventID::BattlePassPointChanged, EventID::BattlePassLevelChanged});
}

void BattlePassRewardItem::Setup() {
    auto show = [](ObjectHandle& h, bool on) {
        if (GameObject* o = h.Get())
            o->SetActive(on);
    };
    show(eliteLockObj, !GameDatas::IsEliteBattlePass());
    show(eliteClaimedObj, GameDatas::GetBattlePassEliteClaimed(level()));
    show(freeClaimedObj, GameDatas::GetBattlePassFreeClaimed(level()));
    show(eliteHighlightObj, canClaimElite());
    show(freeHighlightObj, canClaimFree());
    show(levelActivate, GameDatas::battlePassLevel() >= level());
    if (Text* t = levelText.Get())
        t->text = std::to_string(level());
}

void BattlePassRewardItem::Grant(std::vector<std::unique_ptr<Gift>> gifts, bool elite) {
    {
        // The flag and the gifts' writes share this batch. The block closes it before Setup and
        // the event, so what they run comes after the batch has ended.
        PrefBatch batch;
        if (elite)
            GameDatas::SetBattlePassEliteClaimed(level(), true);
        else
            GameDatas::SetBattlePassFreeClaimed(level(), true);
        if (!GiftGrant::Use(gifts, "battle_pass", gameObject(), GiftFlights::GemAndCrystal()))
            LW_LOG_ERROR("battle pass level " + std::to_string(level()) + ": the reward could not be stored");
    }
    Setup();
    EventDispatcher::PostEvent(EventID::BattlePassClaim);
}

void BattlePassRewardItem::ClaimFree() {
    // The check is made at the press and doesn't rely on the highlight. A second press finds the
    // flag set by Grant and stops here.
    if (!canClaimFree()) {
        LW_LOG_WARN("a battle pass free reward that cannot be collected grants nothing");
        return;
    }
    Grant(FreeGifts(), false);
}

void BattlePassRewardItem::ClaimElite() {
    // This also stops a player without the elite pass, whatever level has been reached.
    if (!canClaimElite()) {
        LW_LOG_WARN("a battle pass elite reward that cannot be collected grants nothing");
        return;
    }
    Grant(EliteGifts(), true);
}

} // namespace lw

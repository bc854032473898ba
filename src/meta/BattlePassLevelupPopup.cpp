/*
 * Shows and sells a bundle of battle pass levels. Setup fills two gift lists: the merged rewards
 * of the levels to be gained, read from the items of the parent board, and the fixed bonus. Take
 * starts the purchase and passes Close as its follow-up, while the static GetBonus does the
 * granting without needing a popup.
 */
#include "meta/BattlePassLevelupPopup.h"

#include "data/GameDatas.h"
#include "meta/BoardBattlePass.h"
#include "meta/BoardRewardArena.h"
#include "meta/MenuListeners.h"
#include "meta/PurchaseManager.h"
#include "meta/TemplateGifts.h"
#include "platform/GameObject.h"

#include <algorithm>

namespace lw {

std::vector<std::unique_ptr<Gift>> BattlePassLevelupPopup::BonusGifts() {
    return TemplateGifts({"Gem", "BattlePassPoint"}, {300, 50}, "the battle pass level-up bonus");
}

// Takes ownership of the gifts and keeps the first of each type, in order of first appearance;
// later ones only add their count, so counts of 100 and 50 of one type give a single 150. Null
// entries are dropped.
std::vector<std::unique_ptr<Gift>> BattlePassLevelupPopup::Merge(std::vector<std::unique_ptr<Gift>> gifts) {
    std::vector<std::unique_ptr<Gift>> merged;
    for (auto& gift : gifts) {
        if (!gift)
            continue;
        auto same = std::find_if(merged.begin(), merged.end(),
                                 [&](const auto& m) { return m->GetGiftType() == gift->GetGiftType(); });
        if (same != merged.end())
            (*same)->count += gift->count;
        else
            merged.push_back(std::move(gift));
    }
    return merged;
}

void BattlePassLevelupPopup::GetBonus() {
    for (const auto& gift : BonusGifts())
        UseGift(*gift, "battle_pass_levelup");
    GameDatas::SetIsEliteBattlePass(true);
    // The level is read after the bonus gifts have been used, so the ten levels are added to
    // whatever level is stored by then.
    GameDatas::SetBattlePassLevel(GameDatas::battlePassLevel() + kLevels);
}

void BattlePassLevelupPopup::Start() {
    Setup();
    SetupOnEvents(this, &BattlePassLevelupPopup::Setup, {EventID::BattlePassLevelChanged});
}

void BattlePassLevelupPopup::Setup() {
    std::vector<std::unique_ptr<Gift>> total;
    const BoardBattlePass* board = gameObject()->GetComponentInParent<BoardBattlePass>();
    if (board) {
        const auto& items = board->GetItems();
        const int level = GameDatas::battlePassLevel();
        // Item i is level i + 1, so starting at index `level` skips the levels already reached: at
        // level 3 the loop takes items 3 to 12, which are levels 4 to 13. With only 8 items it
        // ends at item 7.
        for (int i = std::max(0, level); i < std::min(int(items.size()), level + kLevels); ++i)
            if (const BattlePassRewardItem* item = items[size_t(i)].Get())
                for (auto& gift : item->GetGifts())
                    total.push_back(std::move(gift));
    }
    ShowArenaGifts(m_totalCells, giftSource.Get(), giftParentTotal.Get(), Merge(std::move(total)));
    ShowArenaGifts(m_bonusCells, giftSource.Get(), giftParent.Get(), BonusGifts());
}

void BattlePassLevelupPopup::Take() {
    BusyPurchase(this, &BattlePassLevelupPopup::m_buying, kProduct, &BattlePassLevelupPopup::Close);
}

void BattlePassLevelupPopup::Close() {
    gameObject()->SetActive(false);
}

} // namespace lw

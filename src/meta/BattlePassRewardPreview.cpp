/*
 * Fills a panel with the rewards of whichever item it is given. The two pools outlive the call, so
 * that showing another level can reuse the cells already made.
 */
#include "meta/BattlePassRewardPreview.h"

#include "data/GameDatas.h"
#include "meta/BoardRewardArena.h"
#include "platform/GameObject.h"

namespace lw {

void BattlePassRewardPreview::Setup(const BattlePassRewardItem& item) {
    if (Text* t = levelText.Get())
        t->text = std::to_string(item.level());
    if (GameObject* o = eliteLockObj.Get())
        o->SetActive(!GameDatas::IsEliteBattlePass());
    ShowArenaGifts(m_elitePool, giftItemSource.Get(), giftItemParentElite.Get(), item.EliteGifts());
    ShowArenaGifts(m_freePool, giftItemSource.Get(), giftItemParentFree.Get(), item.FreeGifts());
}

} // namespace lw

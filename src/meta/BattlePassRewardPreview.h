#pragma once
// The battle pass board's panel of one level's rewards: its level, the lock
// of the elite side while the elite pass is not owned, and the level's elite
// and free gifts in pooled copies of `giftItemSource`.

#include "meta/BattlePassRewardItem.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "platform/ui/Text.h"

#include <vector>

namespace lw {

class BattlePassRewardPreview final : public Component {
public:
    ObjectHandle giftItemSource;
    ObjectHandle giftItemParentElite;
    ObjectHandle giftItemParentFree;
    Handle<Text> levelText;
    ObjectHandle eliteLockObj;

    void Setup(const BattlePassRewardItem& item);

    static void Reflect(Fields<BattlePassRewardPreview>& f) {
        f.Field("giftItemSource", &BattlePassRewardPreview::giftItemSource)
            .Field("giftItemParentElite", &BattlePassRewardPreview::giftItemParentElite)
            .Field("giftItemParentFree", &BattlePassRewardPreview::giftItemParentFree)
            .Field("levelText", &BattlePassRewardPreview::levelText)
            .Field("eliteLockObj", &BattlePassRewardPreview::eliteLockObj);
    }

private:
    std::vector<ObjectHandle> m_elitePool;
    std::vector<ObjectHandle> m_freePool;
};

} // namespace lw

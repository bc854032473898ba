/*
 * Grants in two passes: all writes go into one batch, and the flights start only after its commit
 * succeeds, so nothing flies for gifts that were not stored.
 */
#include "shell/GiftGrant.h"

#include "data/GiftKinds.h"
#include "platform/Log.h"
#include "platform/PrefStore.h"
#include "shell/EffectManager.h"

namespace lw {

bool GiftGrant::Use(const std::vector<std::unique_ptr<Gift>>& gifts, std::string_view source, GameObject* from,
                    GiftFlights flights) {
    // Opened before the first UseGift so that the writes of the whole list are committed together.
    PrefBatch batch;
    for (const auto& gift : gifts)
        if (LW_CHECK(gift))
            UseGift(*gift, source);
    if (!batch.Commit()) {
        LW_LOG_ERROR("the gifts of " + std::string(source) + " could not be stored; none of them was kept");
        return false;
    }
    for (const auto& gift : gifts)
        if (gift)
            Fly(*gift, from, flights);
    return true;
}

// A kind needs its flag as well: a gem gift with flights.gem off falls through to GiftPop.
void GiftGrant::Fly(const Gift& gift, GameObject* from, GiftFlights flights) {
    const std::string_view kind = gift.Kind();
    if (flights.gem && kind == GemGift::kKind)
        EffectManager::GemPop(from);
    else if (flights.crystal && kind == CrystalGift::kKind)
        EffectManager::CrystalPop(from);
    else if (flights.battlePassPoint && kind == BattlePassPointGift::kKind)
        EffectManager::BattlePassPointPop(from);
    else if (flights.vipPoint && kind == VipPointGift::kKind)
        EffectManager::VipPointPop(from);
    else
        EffectManager::GiftPop(gift);
}

} // namespace lw

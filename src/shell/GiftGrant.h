#pragma once
// The one way a screen grants a list of gifts: each is used in list order
// (UseGift, so the event log has its "gift_used" with the source), all in
// one store commit, and flies from `from` to its counter by the kinds the
// screen names: gems to the gem counter (EffectManager::GemPop), crystals
// (CrystalPop), battle-pass points (BattlePassPointPop), VIP points
// (VipPointPop); a gift of a kind the screen does not name, and every other
// kind, goes to GiftPop (a log line).
// Frame loop only.

#include "data/Gift.h"

#include <memory>
#include <string_view>
#include <vector>

namespace lw {

class GameObject;

struct GiftFlights {
    bool gem = false;
    bool crystal = false;
    bool battlePassPoint = false;
    bool vipPoint = false;

    static GiftFlights GemAndCrystal() { return {true, true, false, false}; }
    static GiftFlights All() { return {true, true, true, true}; }
};

class GiftGrant {
public:
    // True when the grant's writes landed (a failed commit keeps none of them).
    static bool Use(const std::vector<std::unique_ptr<Gift>>& gifts, std::string_view source, GameObject* from,
                    GiftFlights flights);
    // Flies one gift by the kinds of `flights` (the grant's flight alone).
    static void Fly(const Gift& gift, GameObject* from, GiftFlights flights);
};

} // namespace lw

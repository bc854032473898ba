#pragma once
// The premium board, a timed offer (BoardSale: it runs, pops, closes and
// shows in the promotion board like every offer), with the plans
// (PremiumItem) and the lines of what premium gives, filled when the board
// starts, after the offer's own start: "premium_reward_describe_1" with the
// large gem icon and `gemBonus`, "_2" with the large crystal icon and
// `crystalBonus`, "_3" with the large crystal icon, "_4" with the no-ads
// icon. The bonuses only fill the texts.
// Frame loop only.

#include "meta/BoardSale.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "platform/ui/Text.h"

namespace lw {

class BoardPremium final : public BoardSale {
public:
    Handle<Text> describe1;
    Handle<Text> describe2;
    Handle<Text> describe3;
    Handle<Text> describe4;
    int32_t gemBonus = 1000;
    int32_t crystalBonus = 100;

    void Start() override;

    static void Reflect(Fields<BoardPremium>& f) {
        ReflectSale(f);
        f.Field("describe1", &BoardPremium::describe1)
            .Field("describe2", &BoardPremium::describe2)
            .Field("describe3", &BoardPremium::describe3)
            .Field("describe4", &BoardPremium::describe4)
            .Field("gemBonus", &BoardPremium::gemBonus)
            .Field("crystalBonus", &BoardPremium::crystalBonus);
    }
};

} // namespace lw

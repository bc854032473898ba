#pragma once
// The premium pass: a timed membership taken as one of the plans of the
// premium board, with a daily reward while it runs.
//
// - The plans are products of the purchase manager (RegisterProducts):
//   index 1 "premium7" (7 days), 2 "premium30" (30 days), 3 "premiumForever"
//   (no end: 99999 days). A plan is granted once per successful purchase,
//   never on a failed or cancelled one: the period starts now and ends after
//   its days, the first daily reward is due at once, and "PremiumIndex"
//   becomes the plan's index (PremiumChanged). A plan taken while another
//   runs replaces it; days are not added.
// - PremiumItem (one plan on the board): `selectedObj` while its plan is the
//   current one, `progressObj` too unless the plan has no end, and
//   `durationText` the localised "forever" or "{days} {day}"; set up when it
//   starts and at every PremiumChanged. Take (its button) buys the plan
//   under the busy overlay; a tap while a purchase is under way is ignored.
// Frame loop only.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "platform/ui/Text.h"

#include <string>

namespace lw {

struct PremiumPlan {
    int index;
    int dayDuration; // -1: no end
    const char* product;
    const char* title;
    const char* price;
};

class PremiumItem final : public Component {
public:
    static constexpr int kForeverDays = 99999;

    ObjectHandle selectedObj;
    ObjectHandle progressObj;
    Handle<Text> durationText;
    // The plan's price, from its product.
    Handle<Text> priceText;
    int32_t index = 0;
    // Days of the plan, from its product (-1: no end).
    int32_t dayDuration = 0;

    // The plan of that index, or null.
    static const PremiumPlan* Plan(int index);
    static void RegisterProducts();
    // Starts the plan's period now (the purchase's grant).
    static void ClaimReward(const PremiumPlan& plan);

    void Setup();
    void Take();
    bool buying() const { return m_buying; }

    void Awake() override;
    void Start() override;

    static void Reflect(Fields<PremiumItem>& f) {
        f.Field("selectedObj", &PremiumItem::selectedObj)
            .Field("progressObj", &PremiumItem::progressObj)
            .Field("durationText", &PremiumItem::durationText)
            .Field("priceText", &PremiumItem::priceText)
            .Field("index", &PremiumItem::index);
    }

private:
    bool m_buying = false;
};

} // namespace lw

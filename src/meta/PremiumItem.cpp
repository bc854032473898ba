/*
 * Keeps the fixed table of premium plans, registers them as products and draws one plan's row.
 * Take starts the purchase of the row's product; a successful one runs ClaimReward, which writes
 * the period and the plan index to GameDatas, and the PremiumChanged that follows brings the row
 * back to Setup. RegisterProducts has to run before a plan can be bought.
 */
#include "meta/PremiumItem.h"

#include "data/GameDatas.h"
#include "meta/MenuListeners.h"
#include "meta/PurchaseManager.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "shell/LanguageManager.h"

namespace lw {
namespace {

constexpr PremiumPlan kPremiumPlans[] = {
    {1, 7, "premium7", "Premium for 7 days", "$1.99"},
    {2, 30, "premium30", "Premium for 30 days", "$4.99"},
    {3, -1, "premiumForever", "Premium forever", "$19.99"},
};

} // namespace

const PremiumPlan* PremiumItem::Plan(int index) {
    for (const PremiumPlan& plan : kPremiumPlans)
        if (plan.index == index)
            return &plan;
    return nullptr;
}

void PremiumItem::RegisterProducts() {
    // The grant captures the plan by reference, which stays valid because the table has static
    // storage.
    for (const PremiumPlan& plan : kPremiumPlans)
        PurchaseManager::RegisterProduct({plan.product, plan.title, plan.price}, [&plan] { ClaimReward(plan); });
}

void PremiumItem::ClaimReward(const PremiumPlan& plan) {
    const DateTime now = DateTime::Now();
    GameDatas::SetTimeStartPremium(now);
    GameDatas::SetTimePremium(now.AddDays(plan.dayDuration < 0 ? kForeverDays : plan.dayDuration));
    GameDatas::SetTimeRewardPremium(DateTime());
    // Written last, so that a listener woken by PremiumChanged finds the new dates already stored.
    GameDatas::SetPremiumIndex(plan.index);
}

void PremiumItem::Awake() {
    // Runs before Start, whose Setup needs dayDuration; for an index outside the table it stays 0
    // and Take does nothing.
    if (const PremiumPlan* plan = Plan(index))
        dayDuration = plan->dayDuration;
    else
        LW_LOG_ERROR("premium plan " + std::to_string(index) + " is no plan of the game; it cannot be taken");
}

void PremiumItem::Start() {
    Setup();
    SetupOnEvents(this, &PremiumItem::Setup, {EventID::PremiumChanged});
}

void PremiumItem::Setup() {
    const bool current = GameDatas::premiumIndex() == index;
    if (GameObject* o = selectedObj.Get())
        o->SetActive(current);
    if (GameObject* o = progressObj.Get())
        o->SetActive(current && dayDuration != -1);
    if (Text* t = priceText.Get())
        if (const PremiumPlan* plan = Plan(index))
            t->text = plan->price;
    if (Text* t = durationText.Get())
        t->text = dayDuration == -1 ? LanguageManager::GetText("forever")
                                    : std::to_string(dayDuration) + " " + LanguageManager::GetText("day");
}

void PremiumItem::Take() {
    if (const PremiumPlan* plan = Plan(index))
        BusyPurchase(this, &PremiumItem::m_buying, plan->product);
}

} // namespace lw

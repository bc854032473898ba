/*
 * Ties a ring button to one tower point: Setup stores the point, shows its price and hooks its
 * upgrade callback, and a later Action sells that stored point. Text and payment both ask the
 * point for costSell at that moment, so no price is kept here.
 */
#include "towers/SellUpgraderItem.h"

#include "battle/state/GamePlay_Data.h"
#include "battle/state/IBattleServices.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "towers/TowerEvents.h"
#include "towers/TowerPoint.h"
#include "towers/TowerUpgraderTable.h"

#include <string>

namespace lw {

void SellUpgraderItem::Awake() {
    UpgraderItem::Awake();
    button = Handle<Button>(gameObject()->GetComponent<Button>());
}

void SellUpgraderItem::Setup(TowerPoint* point) {
    towerPoint = Handle<TowerPoint>(point);
    if (!point)
        return;
    PriceSetup();
    if (Button* b = button.Get())
        b->interactable = !point->lockSell;
    // The callback holds a handle, not a raw pointer, so it does nothing once the button is gone.
    Handle<SellUpgraderItem> self(this);
    point->onTowerUpgraded = [self] {
        if (SellUpgraderItem* s = self.Get())
            s->PriceSetup();
    };
}

void SellUpgraderItem::PriceSetup() {
    TowerPoint* point = towerPoint.Get();
    if (Text* t = costText.Get())
        t->text = point ? std::to_string(point->costSell()) : std::string();
}

void SellUpgraderItem::Action() {
    TowerPoint* point = towerPoint.Get();
    if (!point || point->lockSell)
        return;
    // The price is read once, so the record and the payment agree, and both come before the point
    // is cleared.
    int gold = point->costSell();
    TowerEvents::Record("tower_sold", *point, point->GetTower(0), gold);
    GamePlay_Data::ChangeMoney(gold);
    BattleServices().PlaySound("collect_coin");
    point->Clear();
    TowerUpgraderTable::SetTowerPoint(nullptr);
}

} // namespace lw

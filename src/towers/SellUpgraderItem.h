#pragma once
// The sell button of the upgrade ring: shows the point's sell value (kept
// up to date through the point's onTowerUpgraded) and, confirmed, pays it,
// records "tower_sold", clears the point and closes the ring. A point with
// lockSell cannot be sold.

#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "towers/UpgraderItem.h"

namespace lw {

class TowerPoint;

class SellUpgraderItem final : public UpgraderItem {
public:
    Handle<Text> costText;
    Handle<TowerPoint> towerPoint;
    Handle<Button> button;

    void Setup(TowerPoint* point);
    void PriceSetup();
    void Action() override;

    void Awake() override;

    static void Reflect(Fields<SellUpgraderItem>& f) {
        ReflectBase(f);
        f.Field("costText", &SellUpgraderItem::costText);
    }
};

} // namespace lw

/*
 * Supplies the steps the battle items share when dropped: turning the HUD position into a map
 * point, spending the use, and taking sources and effects from the pool. An item that overrides
 * OnDrop calls SpendUse itself once it accepts the drop; calling the base OnDrop as well would
 * spend a second use.
 */
#include "battle/items/Item.h"

#include "battle/items/ItemTableItem.h"
#include "data/ItemDatabase.h"
#include "data/VipBenefit.h"
#include "platform/Camera.h"
#include "platform/EventLog.h"
#include "platform/GameObject.h"
#include "shell/Extensions.h"
#include "shell/PoolingManager.h"

namespace lw {

namespace {
constexpr const char* kSourcesHolder = "ItemPoolSources";
} // namespace

void Item::OnCancel() {
    gameObject()->SetActive(false);
}

void Item::OnDrop(Vector3 position) {
    SpendUse(MapPoint(position));
}

Vector3 Item::MapPoint(Vector3 uiPoint) {
    Camera* ui = Camera::Find("ui");
    Camera* main = Camera::Find("main");
    Vector3 p = uiPoint;
    // Screen space links the two cameras: the HUD camera projects the point onto the screen, and
    // the map camera turns that screen point into its own world.
    if (ui && main)
        p = main->ScreenToWorldPoint(ui->WorldToScreenPoint(uiPoint));
    return Extensions::ToPos2D(p.x, p.y);
}

GameObject* Item::PoolSource(const std::string& templateName) {
    return PoolingManager::SourceOf(kSourcesHolder, templateName);
}

GameObject* Item::ShowEffect(GameObject* source, Vector3 position) {
    GameObject* effect = source ? PoolingManager::GetObjectPooled(source, position) : nullptr;
    if (effect)
        Extensions::SetOff(effect, kEffectLife);
    return effect;
}

float Item::DamageFactor() {
    return 1 + VipBenefit::current().ratioDamageItem;
}

void Item::SpendUse(Vector3 mapPoint) {
    if (EventLog::Enabled()) {
        const ItemTableItem* button = tableItem.Get();
        const ItemDatabase* db = button ? button->itemDatabase : nullptr;
        // An item without a button or database is still logged, with an empty name.
        EventLog::Record(
            "item_used",
            {{"item", db ? std::string(EnumName(db->itemID)) : std::string()}, {"x", mapPoint.x}, {"y", mapPoint.y}});
    }
    if (onAction)
        onAction();
}

} // namespace lw

#pragma once
// The stage board's items page: the item list and the item slots. The items
// taken into battle live in the player data (GameDatas::itemsUsed,
// "ItemsUsed"), at most kMaxItems kinds.
//
// ItemEquipInventory: Start builds one entry per item definition, once.
// ItemEquipInventoryItem: the chosen mark, the avatar and the stock left
// (ItemDatabase::countInventory); refreshed on ItemsUsedChanged and
// ItemsQuantityChanged. Select (tap): with kMaxItems chosen nothing
// happens; otherwise the item is appended if absent and the list stored
// (stored again, and the change posted, when it was already chosen).
// ItemEquipTable: slot i shows chosen item i (icon and the count carried,
// ItemDatabase::count) or nothing; refreshed on the same events. A tap on a
// slot that holds an item takes it out of the list.
// Frame loop only.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <vector>

namespace lw {

class ItemDatabase;

class ItemEquipInventoryItem final : public Component {
public:
    static constexpr size_t kMaxItems = 5;

    ObjectHandle selectedObj;
    Handle<Image> icon;
    Handle<Text> countText;
    const ItemDatabase* database = nullptr;

    void Setup(const ItemDatabase* item);
    void Select();
    void Start() override;

    static void Reflect(Fields<ItemEquipInventoryItem>& f) {
        f.Field("selectedObj", &ItemEquipInventoryItem::selectedObj)
            .Field("icon", &ItemEquipInventoryItem::icon)
            .Field("countText", &ItemEquipInventoryItem::countText);
    }

private:
    void Refresh();
};

class ItemEquipInventory final : public Component {
public:
    ObjectHandle itemSource;
    ObjectHandle itemParent;

    void Setup();
    void Start() override { Setup(); }

    static void Reflect(Fields<ItemEquipInventory>& f) {
        f.Field("itemSource", &ItemEquipInventory::itemSource).Field("itemParent", &ItemEquipInventory::itemParent);
    }

private:
    bool m_built = false;
};

class ItemEquipTableItem final : public Component {
public:
    ObjectHandle iconObj;
    ObjectHandle countObj;
    Handle<Image> icon;
    Handle<Text> countText;
    const ItemDatabase* database = nullptr;

    void Setup(const ItemDatabase* item);
    void Select();

    static void Reflect(Fields<ItemEquipTableItem>& f) {
        f.Field("iconObj", &ItemEquipTableItem::iconObj)
            .Field("countObj", &ItemEquipTableItem::countObj)
            .Field("icon", &ItemEquipTableItem::icon)
            .Field("countText", &ItemEquipTableItem::countText);
    }
};

class ItemEquipTable final : public Component {
public:
    std::vector<Handle<ItemEquipTableItem>> equipItems;

    void Setup();
    void Awake() override;
    void Start() override;
};

} // namespace lw

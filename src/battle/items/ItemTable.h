#pragma once
// The battle's item bar: a sliding HUD panel with one button per battle item
// taken into the battle.
//
// Contract
// - Instance() is the scene's bar from its Awake until it is destroyed.
// - When it starts: Setup(GameSetup::itemUsed()), then Show(true).
// - Setup(ids): the panel is shown exactly when ids is not empty; the
//   buttons are rebuilt in order from the item definitions (ids without one
//   are logged and skipped), reusing the button objects made before.
// - Show(v) only while the panel is active: `showing` = v and the animator
//   plays "show" or "hide". Swap() toggles it unless lockSwap.
// - AddBonus(id, count): `count` bonus uses on the button of that item,
//   which keeps its uses and reload. A bar without it gains its button
//   after the others, which keep theirs; an empty or hidden bar is set up
//   with that item alone and shown. Logged as "item_bonus" {item, count};
//   the button, or null (logged) when the item has no definition or the
//   bar no button source.
// - GetItemTableItem(id): the first button of that item, or null.
// Frame loop only.

#include "data/ItemID.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "platform/anim/Animator.h"

#include <vector>

namespace lw {

class ItemTableItem;

class ItemTable final : public Component {
public:
    ObjectHandle itemTableItemSource;
    ObjectHandle itemTableItemParent;
    Handle<Animator> anim;
    std::vector<ObjectHandle> pool;
    std::vector<Handle<ItemTableItem>> itemTableItems;
    bool lockSwap = false;
    bool showing = false;

    static ItemTable* Instance();

    void Setup(const std::vector<ItemID>& ids);
    ItemTableItem* AddBonus(ItemID id, int count);
    void Show(bool value);
    void Swap();
    ItemTableItem* GetItemTableItem(ItemID id) const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static void Reflect(Fields<ItemTable>& f) {
        f.Field("itemTableItemSource", &ItemTable::itemTableItemSource)
            .Field("itemTableItemParent", &ItemTable::itemTableItemParent)
            .Field("anim", &ItemTable::anim)
            .Field("lockSwap", &ItemTable::lockSwap);
    }

private:
    // A button of that item after the others (a free pooled one, else a new copy).
    ItemTableItem* AddButton(ItemID id);
};

} // namespace lw

#pragma once
// One button of the battle item bar: the item's icon, the uses left, the
// reload fill, and the drag source whose marker is a fresh pooled copy of
// the item's object.
//
// Contract
// - Setup(definition): Quantity = min(stored stock, maxUsed), no bonus uses,
//   the reload routine restarted (ready at once).
// - Uses: quantity counts every use left in this battle; countPlus the
//   bonus uses not yet spent (PlusQuantity adds to both). OnItemAction (an
//   accepted drop) starts the reload and takes one use: a bonus use while
//   any is left, else one of the stored stock, which also counts for the
//   item-use quest (QuestValue).
// - Reload: for timeLoad seconds of scaled game time after each use the
//   button is grey and gives no marker, its fill draining from 1 to 0; a
//   paused battle does not reload, a doubled speed reloads twice as fast.
// - CreateObject: none while reloading or empty, or when the item refuses
//   (Item::CanBegin); else the item's pooled object, bound to this button.
// - The hell-fire button shows the points' hints while it is selected and usable.
// Frame loop only.

#include "battle/controls/ObjectItem.h"
#include "platform/Handle.h"
#include "platform/Routine.h"
#include "platform/Templates.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <functional>

namespace lw {

class ItemDatabase;

class ItemTableItem final : public ObjectItem {
public:
    Handle<Image> load;
    Handle<Image> icon;
    Handle<Image> iconGray;
    Handle<Text> quantityText;
    ObjectHandle grayObj;
    const ItemDatabase* itemDatabase = nullptr;
    int countPlus = 0;

    bool Loading() const { return m_loading; }
    void Loading(bool value);
    int Quantity() const { return m_quantity; }
    void Quantity(int value);
    bool active() const { return !m_loading && m_quantity > 0; }

    void Setup(const ItemDatabase& definition);
    void PlusQuantity(int plus);
    void OnItemAction();

    GameObject* CreateObject() override;
    Camera* GetCameraControl() override;
    void OnSelect(bool selected) override;

    static void Reflect(Fields<ItemTableItem>& f) {
        ObjectItem::ReflectBase(f);
        f.Field("load", &ItemTableItem::load)
            .Field("icon", &ItemTableItem::icon)
            .Field("iconGray", &ItemTableItem::iconGray)
            .Field("quantityText", &ItemTableItem::quantityText)
            .Field("grayObj", &ItemTableItem::grayObj);
    }

private:
    Routine IELoad();
    void RefreshCover();

    bool m_loading = false;
    int m_quantity = 0;
    RoutineHandle m_load;
};

} // namespace lw

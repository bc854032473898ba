#pragma once
// The base of the battle items: the object the item bar hands out as the
// drag marker, which acts where it is dropped.
//
// Contract
// - onAction is the item bar's "one use spent"; an item calls it (through
//   SpendUse) only for a drop it accepts, so a refused drop keeps the use.
//   SpendUse also writes "item_used" {"item", "x", "y"} to the event log.
// - Drag positions are in the HUD camera's world; MapPoint turns one into
//   the map camera's point under the same screen point, (x, y, y).
// - CanBegin() is asked when the bar hands the item out: false refuses the
//   drag (no marker).
// - Base behaviour: Active() true; OnBegin and OnDrag nothing; OnCancel
//   switches the item off; OnDrop spends the use.
// Frame loop only.

#include "battle/core/IObjectDrag.h"
#include "data/ItemID.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Templates.h"

#include <functional>
#include <string>

namespace lw {

class ItemTableItem;

class Item : public Component, public IObjectDrag {
public:
    std::function<void()> onAction;
    Handle<ItemTableItem> tableItem;

    void OnBegin() override {}
    void OnCancel() override;
    void OnDrag(Vector3) override {}
    void OnDrop(Vector3 position) override;
    bool Active() override { return true; }
    virtual bool CanBegin() { return true; }

    // The map point under a HUD-world point (the point itself without both cameras).
    static Vector3 MapPoint(Vector3 uiPoint);
    // The VIP factor of item hits: 1 + the VIP level's ratioDamageItem.
    static float DamageFactor();
    // A pooled copy of an effect at a world position, switched off after
    // kEffectLife seconds of game time (none without a source).
    static GameObject* ShowEffect(GameObject* source, Vector3 position);
    static constexpr float kEffectLife = 1;
    // The pool's source of a template (an item or what an item brings),
    // made once per battle under the scene's pool; null without a pool or
    // for a template that does not load.
    static GameObject* PoolSource(const std::string& templateName);

    template <class T> static void ReflectBase(Fields<T>&) {}

protected:
    // Logs the use at the map point and tells the item bar.
    void SpendUse(Vector3 mapPoint);
};

} // namespace lw

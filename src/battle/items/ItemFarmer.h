#pragma once
// The character items: dropped on the map they bring one of their
// character templates (object template names, pooled by name), chosen by the button's quantity before the use
// (k = quantity mod the number of templates), so that successive uses of one
// button alternate between them. The marker shows the preview at k.
//
// Contract
// - CanBegin: false, with a content error logged, when the item has no
//   templates (there is nothing to bring and no template to choose).
// - OnDrop: the item goes off; the template at k comes from the pool at the
//   map point and starts its appearance (the appear hook, installed by the
//   allies: hp to the maximum, appear animation, then the spawn); without
//   the hook, or for a character without an appearance, it is spawned at
//   once. Then the use is spent.
// Frame loop only.

#include "battle/items/Item.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

#include <string>
#include <vector>

namespace lw {

class ItemFarmer final : public Item {
public:
    std::vector<std::string> farmerSources;
    std::vector<ObjectHandle> farmerPreviews;

    // The template index for the button's current quantity (0 without templates).
    int Index() const;

    bool CanBegin() override;
    void OnBegin() override;
    void OnDrop(Vector3 position) override;

    // Starts a character's appearance; false when it has none.
    using AppearHook = bool (*)(GameObject* character);
    static void SetAppearHook(AppearHook hook);

    static void Reflect(Fields<ItemFarmer>& f) {
        f.Field("farmerSources", &ItemFarmer::farmerSources).Field("farmerPreviews", &ItemFarmer::farmerPreviews);
    }
};

} // namespace lw

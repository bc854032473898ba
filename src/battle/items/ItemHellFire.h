#pragma once
// The hell-fire charge: dragged, it marks the tower points that can take
// it; dropped on a tower point that holds towers (its collider or one of its
// towers'), it sets kTimeHellFire seconds of hell fire on the point's
// IHellFire and spends the use. Dropped anywhere else, or on a point without
// one, it shows the "Cancel" effect and keeps the use (the effect is the
// item's child of that name). The hints go off either way.

#include "battle/items/Item.h"
#include "platform/Templates.h"

namespace lw {

class ItemHellFire final : public Item {
public:
    static constexpr float kTimeHellFire = 10;
    static constexpr const char* kCancelEffect = "Cancel";

    // The tower point with towers under a HUD-world point, or null.
    static GameObject* GetTowerPoint(Vector3 position);

    void OnBegin() override;
    void OnCancel() override;
    void OnDrop(Vector3 position) override;

    static void Reflect(Fields<ItemHellFire>&) {}
};

} // namespace lw

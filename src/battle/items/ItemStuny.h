#pragma once
// The platform item: dropped anywhere, it brings a pooled platform (the
// template stunySource) to the map point and spawns it; the platform carries
// its own tower point (Stuny_TowerPoint). A platform that cannot be made
// refuses the drop (the use is kept).

#include "battle/items/Item.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

#include <string>

namespace lw {

class ItemStuny final : public Item {
public:
    std::string stunySource;

    void OnDrop(Vector3 position) override;

    static void Reflect(Fields<ItemStuny>& f) { f.Field("stunySource", &ItemStuny::stunySource); }
};

} // namespace lw

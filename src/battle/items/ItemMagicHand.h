#pragma once
// The magic-hand item: dropped anywhere, it calls the scene's hand
// (MagicHand), whose attack strikes every enemy on the map, each after its
// own random delay below kMaxDelay seconds, for kDamage × (1 + the VIP item
// ratio). A scene without the hand refuses the drop (the use is kept).
//
// Each enemy gets its own strike: a pooled copy of the template named
// lightningSource, handed (IDelayedStrike) a new hit and its delay; the
// strike falls, hits and goes back to its pool by itself. A template
// without a strike strikes nothing.

#include "battle/core/Damager.h"
#include "battle/items/Item.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

#include <string>
#include <vector>

namespace lw {

class ItemMagicHand_FindTarget;

class ItemMagicHand final : public Item {
public:
    static constexpr float kDamage = 200000;
    static constexpr float kMaxDelay = 0.5f;

    // Template name of the strike.
    std::string lightningSource;
    Handle<ItemMagicHand_FindTarget> findTarget;

    Damager damager() const { return Damager(kDamage * DamageFactor()); }
    void OnDrop(Vector3 position) override;

    void Awake() override;

    static void Reflect(Fields<ItemMagicHand>& f) { f.Field("lightningSource", &ItemMagicHand::lightningSource); }

private:
    void StrikeAll();
    std::vector<GameObject*> m_targets;
};

} // namespace lw

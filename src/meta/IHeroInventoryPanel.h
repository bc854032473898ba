#pragma once
// A panel the hero board hosts for the selected hero, placed under the
// equipment tab's "EquipmentSlot". Whenever the hero list refreshes the
// hero panel (a selection, an unlock, a level-up), it calls Setup with the
// selected hero on every such component under the slot, shown or not,
// after its own tables. The hero is content: it outlives the board.

namespace lw {

class HeroDatabase;

class IHeroInventoryPanel {
public:
    virtual ~IHeroInventoryPanel() = default;
    virtual void Setup(const HeroDatabase* hero) = 0;
};

} // namespace lw

#pragma once
// The battle pass's level-up offer, under the pass board: ten levels at
// once and the elite pass, with its own bonus.
//
// - Setup (when it starts and at every BattlePassLevelChanged): the gifts of
//   the next ten levels (L + 1 to L + 10, fewer near the end of the list)
//   merged by gift type into `giftParentTotal`, and its own bonus into
//   `giftParent`, in pooled copies of `giftSource`. Merge sums the counts of
//   counted copies: nothing stored changes.
// - Take (its button) buys "battlePassLevelup" under the busy overlay; the
//   grant (GetBonus, once per successful purchase, never on a failed or
//   cancelled one): the bonus gifts used (source "battle_pass_levelup"), the
//   elite pass owned, the level raised by 10. On success the offer hides.
//   The rewards of the ten levels are collected on their items.
// Frame loop only.

#include "data/Gift.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

#include <memory>
#include <vector>

namespace lw {

class BoardBattlePass;

class BattlePassLevelupPopup final : public Component {
public:
    static constexpr const char* kProduct = "battlePassLevelup";
    static constexpr int kLevels = 10;

    ObjectHandle giftSource;
    ObjectHandle giftParent;
    ObjectHandle giftParentTotal;

    static std::vector<std::unique_ptr<Gift>> BonusGifts();
    static std::vector<std::unique_ptr<Gift>> Merge(std::vector<std::unique_ptr<Gift>> gifts);
    // The purchase's grant.
    static void GetBonus();

    void Setup();
    void Take();
    void Close();
    bool buying() const { return m_buying; }

    void Start() override;

    static void Reflect(Fields<BattlePassLevelupPopup>& f) {
        f.Field("giftSource", &BattlePassLevelupPopup::giftSource)
            .Field("giftParent", &BattlePassLevelupPopup::giftParent)
            .Field("giftParentTotal", &BattlePassLevelupPopup::giftParentTotal);
    }

private:
    std::vector<ObjectHandle> m_bonusCells;
    std::vector<ObjectHandle> m_totalCells;
    bool m_buying = false;
};

} // namespace lw

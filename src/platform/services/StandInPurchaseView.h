#pragma once
// The store screen of a windowed developer run (StandInPurchaseStore): a
// dark screen over everything (it takes every touch) naming the product and
// its price text, with Buy and Cancel. `ended` runs once, with whether Buy
// was pressed, and the view destroys its object. `open`, if given, is true
// while the view lives.

#include "platform/Component.h"
#include "platform/services/PurchaseStore.h"

#include <functional>
#include <memory>

namespace lw {

class StandInPurchaseView final : public Component {
public:
    static constexpr const char* kObjectName = "StandInStore";
    static constexpr int kSortingOrder = 32000;

    static StandInPurchaseView* Open(const PurchaseProduct& product, std::function<void(bool bought)> ended,
                                     std::shared_ptr<bool> open = nullptr);

    void Buy() { End(true); }
    void Cancel() { End(false); }

    void OnDestroy() override;

private:
    void Build(const PurchaseProduct& product);
    void End(bool bought);

    bool m_ended = false;
    std::function<void(bool)> m_onEnded;
    std::shared_ptr<bool> m_open;
};

} // namespace lw

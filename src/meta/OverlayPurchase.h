#pragma once
// An offer's purchase under the busy overlay, one at a time per product.
//
// Contract
// - Start(product, onResult): refused (false, nothing happens) while a
//   purchase of that product is under way. Otherwise the overlay is shown
//   and the purchase manager asked; when it answers, the overlay is hidden,
//   the product is free again, and onResult (if any) runs with the outcome.
//   The product's grant is the purchase manager's: onResult only refreshes.
// - Buying(product): a purchase of it is under way.
// Frame loop only.

#include "platform/services/PurchaseStore.h"

#include <functional>
#include <string_view>

namespace lw {

class OverlayPurchase {
public:
    static bool Start(std::string_view product, std::function<void(PurchaseOutcome)> onResult = {});
    static bool Buying(std::string_view product);
};

} // namespace lw

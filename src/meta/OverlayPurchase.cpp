/*
 * Guards store purchases with a set of product names, filled on start and emptied by the answer.
 */
#include "meta/OverlayPurchase.h"

#include "meta/PurchaseManager.h"
#include "shell/GameLayout.h"

#include <set>
#include <string>

namespace lw {
namespace {

// The transparent comparator lets a string_view be looked up without building a string.
std::set<std::string, std::less<>>& OverlayPurchaseInFlight() {
    static std::set<std::string, std::less<>> products;
    return products;
}

} // namespace

bool OverlayPurchase::Buying(std::string_view product) {
    return OverlayPurchaseInFlight().count(product) != 0;
}

bool OverlayPurchase::Start(std::string_view product, std::function<void(PurchaseOutcome)> onResult) {
    if (Buying(product))
        return false;
    // Marked before the store is asked, so even an immediate answer finds the entry to erase.
    OverlayPurchaseInFlight().emplace(product);
    GameLayout::ShowProcess(true);
    PurchaseManager::Purchase(product,
                              [id = std::string(product), onResult = std::move(onResult)](PurchaseOutcome outcome) {
                                  GameLayout::ShowProcess(false);
                                  // Freed before onResult runs, so that callback may start the
                                  // same product again.
                                  OverlayPurchaseInFlight().erase(id);
                                  if (onResult)
                                      onResult(outcome);
                              });
    return true;
}

} // namespace lw

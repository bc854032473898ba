#pragma once
// In-game payments in gems and crystals.
//
// Each either pays and then runs the callback, or shows the not-enough notice
// of its currency and changes nothing (the callback does not run). A price
// equal to the balance is paid. A negative price is refused (logged): it
// would turn a price into a gift.

#include <functional>

namespace lw {

class GamePurchaser {
public:
    static void UseGem(int gem, const std::function<void()>& callback = {});
    static void UseCrystal(int crystal, const std::function<void()>& callback = {});
};

} // namespace lw

/*
 * Takes a price off a stored balance in a fixed order: check the price, read the balance, then
 * either show the notice or write the difference and run the callback.
 */
#include "data/GamePurchaser.h"

#include "data/GameDatas.h"
#include "data/IShellServices.h"
#include "platform/Log.h"

namespace lw {

void GamePurchaser::UseGem(int gem, const std::function<void()>& callback) {
    if (!LW_CHECK(gem >= 0))
        return;
    int balance = GameDatas::Gem();
    if (balance < gem) {
        ShellServices().PushNoticeNotEnoughGem();
        return;
    }
    // Written before the callback runs, so what it grants is already paid for. A balance of 50 at
    // price 50 writes 0.
    GameDatas::SetGem(balance - gem);
    if (callback)
        callback();
}

void GamePurchaser::UseCrystal(int crystal, const std::function<void()>& callback) {
    if (!LW_CHECK(crystal >= 0))
        return;
    int balance = GameDatas::Crystal();
    if (balance < crystal) {
        ShellServices().PushNoticeNotEnoughCrystal();
        return;
    }
    GameDatas::SetCrystal(balance - crystal);
    if (callback)
        callback();
}

} // namespace lw

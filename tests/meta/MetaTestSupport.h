#pragma once
// The menu with the boards of the player's own corner: the game's real
// scenes (GameSceneTest), the content loaded, the meta components and menu
// parts registered, a purchase store and an ads facade the test drives.

#include "shell/GameSceneTestSupport.h"

#include "data/ResourcesData.h"
#include "meta/MetaComponents.h"
#include "meta/PurchaseManager.h"
#include "platform/services/AdsFacade.h"
#include "platform/services/PurchaseStore.h"

#include <functional>
#include <memory>
#include <vector>

namespace lw {

// Rewarded videos as the test says: loaded or not, and every reward held
// until the test pays it (once, twice, or never).
class HeldAdsFacade final : public IAdsFacade {
public:
    bool loaded = true;
    std::vector<std::function<void()>> rewards;
    int interstitials = 0;

    bool IsLoadedVideoRewarded() override { return loaded; }
    void WatchRewardedVideo(std::function<void()> onComplete, std::function<void()> onNotLoaded) override {
        if (!loaded) {
            if (onNotLoaded)
                onNotLoaded();
            return;
        }
        rewards.push_back(std::move(onComplete));
    }
    void ShowInterstitial() override { ++interstitials; }
    // Pays the last video watched.
    void Pay() {
        if (!rewards.empty() && rewards.back())
            rewards.back()();
    }
};

// A purchase store that keeps every purchase for the test to answer, when
// and as often as it likes.
class HeldPurchaseStore final : public IPurchaseStore {
public:
    std::vector<std::function<void(PurchaseAnswer)>> answers;
    std::vector<std::string> products;
    void Buy(const PurchaseProduct& product, std::function<void(PurchaseAnswer)> answer) override {
        products.push_back(product.id);
        answers.push_back(std::move(answer));
    }
};

class MenuTest : public GameSceneTest {
protected:
    MenuTest() {
        static const bool loaded = ResourcesData::Load().empty();
        EXPECT_TRUE(loaded);
        RegisterMetaComponents();
        auto facade = std::make_unique<HeldAdsFacade>();
        ads = facade.get();
        SetAdsFacade(std::move(facade));
    }
    ~MenuTest() override {
        SetAdsFacade(nullptr);
        SetPurchaseStore(nullptr);
        PurchaseManager::ClearProducts();
    }

    // The menu of a player at `stage`, with the purchase manager running.
    void OpenMenu(int stage = 5) {
        PrepareReturningPlayer(stage);
        driver.LoadScene("GameMenu");
        PurchaseManager::CreateInstance();
        driver.Step(2);
        WaitOverlayOpen();
    }
    GameObject* OpenBoard(const char* name) {
        GameObject* board = Board_UIs::Instance()->OpenAndReturnBoard(name);
        driver.Step();
        return board;
    }
    bool IsOpen(const char* name) const { return Board_UIs::Instance()->IsBoardOpening(std::string_view(name)); }
    static std::string BoardPath(const char* name) { return std::string("MenuScreen/Canvas/Boards/") + name; }
    std::vector<std::string> Links() const {
        std::vector<std::string> urls;
        for (const auto& e : driver.Events("link_opened"))
            urls.push_back(e.value("url", ""));
        return urls;
    }
    std::vector<std::string> NoticeKeys() const {
        std::vector<std::string> keys;
        for (const auto& e : driver.Events("notice_shown"))
            keys.push_back(e.value("key", ""));
        return keys;
    }

    HeldAdsFacade* ads = nullptr;
};

} // namespace lw

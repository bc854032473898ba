#pragma once
// The game's real scenes in a test engine: the scenes registered, fresh
// stand-ins for the hosted services, no network (the headless HTTP client),
// a fixed wall clock, and the shell's process-wide state put back around
// each test. TestBoard is a board that counts its calls.

#include "ShellTestSupport.h"

#include "data/EventDispatcher.h"
#include "data/GameDatas.h"
#include "data/GameSettings.h"
#include "data/GameSetup.h"
#include "data/IShellServices.h"
#include "platform/HeadlessHttpClient.h"
#include "platform/Http.h"
#include "platform/PrefStore.h"
#include "platform/SceneManager.h"
#include "platform/Templates.h"
#include "platform/Time.h"
#include "platform/services/AppInfo.h"
#include "platform/services/HostedServices.h"
#include "platform/ui/UIMethods.h"
#include "platform/ui/UIQuery.h"
#include "shell/Badges.h"
#include "shell/Board_UIs.h"
#include "shell/Crystal.h"
#include "shell/GameMenu_Popup.h"
#include "shell/GameScenes.h"
#include "shell/Gem.h"
#include "shell/GraphicManager.h"
#include "shell/IBoard.h"
#include "shell/LoadingManager.h"
#include "shell/StartConfig.h"

#include <memory>
#include <string>
#include <vector>

namespace lw {

class TestBoard final : public Component, public IBoard {
public:
    int begins = 0;
    int closes = 0;
    // Shared call log of every test board: "+Name" for OnBegin, "-Name" for OnClose.
    static inline std::vector<std::string> calls;
    // Opened from inside this board's OnBegin, once.
    std::string openOnBegin;

    void OnBegin() override {
        ++begins;
        calls.push_back("+" + gameObject()->name);
        if (!openOnBegin.empty()) {
            std::string next = std::move(openOnBegin);
            openOnBegin.clear();
            Board_UIs::Instance()->OpenBoard(next);
        }
    }
    void OnClose() override {
        ++closes;
        calls.push_back("-" + gameObject()->name);
    }
};

class GameSceneTest : public ShellTest {
protected:
    // 2026-03-03 10:15:00 UTC, two hours east of UTC.
    static constexpr int64_t kNowMillis = 1772532900000;

    GameSceneTest() : clock(kNowMillis, 120) {
        SetWallClock(&clock);
        auto client = std::make_unique<HeadlessHttpClient>();
        http = client.get();
        SetHttp(std::move(client));
        ResetHostedServices();
        GameSettings::Reload();
        AppInfo::Set({"Lanewarden", "1.4.2", "Test Phone", "test-device-id", "Linux"});
        GraphicManager::ResetForTests();
        GameMenu_Popup::popActions.clear();
        GameSetup::gameMode = GameMode::normal;
        GameSetup::stageSelect = 14;
        Gem::active = Crystal::active = Badges::active = true;
        StartConfig::loaded = false;
        TestBoard::calls.clear();
        // Listeners of an earlier test's engine must not meet this one's objects.
        EventDispatcher::Clear();
        RegisterGameScenes();
        ComponentRegistry::Register<TestBoard>("TestBoard");
    }
    ~GameSceneTest() override {
        EventDispatcher::Clear();
        SetHttp(nullptr);
        SetWallClock(nullptr);
        ResetHostedServices();
        AppInfo::Reset();
        GameSettings::Reload();
        SetShellServices(nullptr);
        GameMenu_Popup::popActions.clear();
        GameSetup::gameMode = GameMode::normal;
        Gem::active = Crystal::active = Badges::active = true;
    }

    // A store as a player who has played before leaves it.
    void PrepareReturningPlayer(int stage) {
        Prefs().SetInt("FirstOpen", 1);
        GameDatas::SetTimeFirstOpen(DateTime::Now());
        GameDatas::SetStageCurrent(stage);
    }

    // Steps until the scene is active (and one frame more, for its starts).
    bool RunUntilScene(const std::string& name, int maxFrames = 1200) {
        bool ok = driver.RunUntil([&] { return SceneManager::ActiveSceneName() == name; }, maxFrames);
        driver.Step();
        return ok;
    }

    // Steps past the loading overlay's opening, which covers the screen.
    void WaitOverlayOpen() { driver.Step(30); }

    std::string Text(const std::string& path) const { return UIQuery::TextPlain(path).value_or("<none>"); }
    bool Shown(const std::string& path) const {
        GameObject* o = driver.Find(path);
        return o && o->activeInHierarchy();
    }
    size_t Count(const std::string& type) const { return driver.Events(type).size(); }
    size_t CountService(const std::string& service, const std::string& call) const {
        size_t n = 0;
        for (const auto& e : driver.Events("service_call"))
            if (e.value("service", "") == service && e.value("call", "") == call)
                ++n;
        return n;
    }
    std::vector<std::string> BoardsOpened() const {
        std::vector<std::string> names;
        for (const auto& e : driver.Events("board_opened"))
            names.push_back(e.value("name", ""));
        return names;
    }

    static constexpr const char* kNotice = "Popups/Canvas/PopupManager/NoticePopup";
    static constexpr const char* kConfirm = "Popups/Canvas/PopupManager/ConfirmPopup";
    static constexpr const char* kSignin = "Popups/Canvas/PopupManager/ConfirmSigninPopup";

    FixedWallClock clock;
    HeadlessHttpClient* http = nullptr;
};

} // namespace lw

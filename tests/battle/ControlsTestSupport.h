#pragma once
// The real battle scene with its HUD, boards and camera rig, for the tests
// of the controls: the flow fixture's map and units, services that open the
// scene's own boards, and a test unit that records its move orders.

#include "BattleFlowTestSupport.h"

#include "battle/HeroHudComponents.h"
#include "battle/camera/Camera_ViewStart.h"
#include "battle/controls/GetObject.h"
#include "battle/core/IMovement.h"
#include "battle/core/ObjectsManager.h"
#include "platform/Camera.h"
#include "platform/Collider2D.h"
#include "shell/Board_UIs.h"
#include "shell/camera/Camera_Movement.h"
#include "shell/camera/Camera_Zoom.h"

namespace lw::test {

// A unit that can be walked: it records each order and moves nowhere.
class TestWalker final : public Component, public IMovement {
public:
    bool canMove = true;
    std::vector<Vector3> destinations;

    void SetDestination(Vector3 goal, MoveCallback, float) override { destinations.push_back(goal); }
    bool CanMove() override { return canMove; }
};

// Opens and fills the scene's own boards, records the rest.
class SceneBoardServices : public FakeBattleServices {
public:
    int interstitials = 0;
    std::vector<std::string> confirmTexts;

    GameObject* OpenAndReturnBoard(std::string_view boardName) override {
        FakeBattleServices::OpenAndReturnBoard(boardName);
        return IBattleServices::OpenAndReturnBoard(boardName);
    }
    void CloseBoard(std::string_view boardName) override { IBattleServices::CloseBoard(boardName); }
    void SetupBoardVictory(int stars, const std::vector<std::unique_ptr<Gift>>& gifts,
                           const std::vector<std::unique_ptr<Gift>>& oneTime) override {
        FakeBattleServices::SetupBoardVictory(stars, gifts, oneTime);
        IBattleServices::SetupBoardVictory(stars, gifts, oneTime);
    }
    void SetupBoardUpdateTournament(bool success, int wave, double durationSeconds) override {
        FakeBattleServices::SetupBoardUpdateTournament(success, wave, durationSeconds);
        IBattleServices::SetupBoardUpdateTournament(success, wave, durationSeconds);
    }
    void PushConfirm(const std::string& text, std::function<void()> ok, std::function<void()> cancel) override {
        confirmTexts.push_back(text);
        FakeBattleServices::PushConfirm(text, std::move(ok), std::move(cancel));
    }
    void WatchRewardedVideo(std::function<void()> onComplete) override {
        if (!videoLoaded)
            return;
        FakeBattleServices::WatchRewardedVideo(std::move(onComplete));
    }
    void ShowInterstitial() override { ++interstitials; }
    void ReloadScene() override { ++reloads; }
    int reloads = 0;
};

class ControlsTest : public BattleFlowTest {
protected:
    ControlsTest() {
        RegisterHeroHudComponents();
        ComponentRegistry::Register<TestWalker>("TestWalker");
        SetBattleServices(&boards);
        skipOpeningMove = false;
    }

    // The battle on one long road, its opening move played out.
    void StartPlayable(std::vector<WaveSpec> waves = {{{kSitter, 1}}}) {
        Install(waves);
        StartBattle();
        driver.Step();
        ASSERT_FALSE(Camera_ViewStart::Instance()->complete);
        ASSERT_TRUE(driver.RunUntil([] { return Camera_ViewStart::Instance()->complete; }, 300));
        // The spawner reads the wave table once it sees the move complete.
        driver.Step(2);
    }

    Camera* mapCamera() const { return Camera_Movement::Instance()->cameraView(); }
    Vector3 rig() const { return Camera_Movement::Instance()->transform().position(); }
    Vector2 ScreenOf(Vector3 world) const { return mapCamera()->WorldToScreenPoint(world); }
    Vector3 WorldOf(Vector2 screen) const { return mapCamera()->ScreenToWorldPoint(screen); }

    // A walkable test unit on the map with a source of its own.
    template <class Source> GameObject* Unit(Vector3 at, float radius = 0.5f) {
        GameObject* o = CreateObject("TestUnit");
        o->transform().SetPosition(at);
        o->AddComponent<CircleCollider2D>()->radius = radius;
        o->AddComponent<TestWalker>();
        o->AddComponent<Source>();
        driver.Step();
        return o;
    }

    SceneBoardServices boards;
};

} // namespace lw::test

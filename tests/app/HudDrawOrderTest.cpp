// The battle HUD over the battle: in a tournament battle, whose waves come by
// themselves and walk in under the counters at the top-left, every part of
// the HUD is drawn after every unit, effect, world-space text and the
// backdrop, and the counters' plates are dark enough that a unit passing
// under one does not read as drawn over it.
#include "app/GamePlayCrowd.h"
#include "battle/core/TargetManager.h"
#include "battle/flow/BattleScene.h"
#include "data/EventDispatcher.h"
#include "data/GameSetup.h"
#include "data/ResourcesData.h"
#include "platform/GameObject.h"
#include "platform/Screen.h"
#include "platform/render/DrawList.h"
#include "platform/render/Graphics.h"
#include "platform/testing/TestDriver.h"
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace lw::test {
namespace {

// Below this a unit shows through a counter's plate as if over it.
constexpr float kPlateOpacity = 0.85f;

class HudDrawOrder : public ::testing::Test {
protected:
    void SetUp() override { m_screen = {Screen::width(), Screen::height()}; }
    void TearDown() override {
        Screen::SetSize(m_screen.first, m_screen.second);
        GameSetup::gameMode = GameMode::normal;
        GameSetup::stageSelect = 14;
    }
    std::pair<int, int> m_screen;
};

TEST_F(HudDrawOrder, TheHudIsDrawnOverTheBattleWithPlatesUnitsDoNotShowThrough) {
    ASSERT_TRUE(ResourcesData::Load().empty());
    Screen::SetSize(1280, 720);
    EventDispatcher::Clear();
    TargetManager::Clear();
    gameplaycrowd::Register();
    GameSetup::gameMode = GameMode::tournament;
    GameSetup::gameLevel = GameLevel::normal;
    GameSetup::stageSelect = 1;
    TestDriver driver;
    driver.LoadScene(BattleScene::kSceneName);
    // The first waves come by themselves and walk in at the top-left.
    driver.AdvanceSeconds(30);

    const DrawList& frame = Graphics::frame();
    size_t lastWorld = 0, firstHud = frame.size();
    for (size_t i = 0; i < frame.size(); ++i) {
        if (frame[i].pass == 0)
            lastWorld = i;
        else if (firstHud == frame.size())
            firstHud = i;
    }
    ASSERT_LT(firstHud, frame.size()) << "no HUD drawn";
    EXPECT_LT(lastWorld, firstHud) << "a world draw comes after the HUD's first";

    for (const char* counter : {"Lives", "Gold", "WaveCounter", "Stage"}) {
        SCOPED_TRACE(counter);
        GameObject* widget = driver.Find(std::string("GamePlay/HUD/Widgets/") + counter);
        ASSERT_NE(widget, nullptr);
        const Rect at = widget->GetComponent<RectTransform>()->ScreenRect();
        const RectDraw* plate = nullptr;
        for (size_t i = 0; i < frame.size() && !plate; ++i)
            if (frame[i].kind == DrawKind::Rect) {
                const RectDraw& r = frame.rect(frame[i]);
                // The counter's own plate: its size, where it stands.
                if (frame[i].pass == 1 && std::fabs(r.rect.width - at.width) < 1 &&
                    std::fabs(r.rect.height - at.height) < 1 &&
                    r.rect.Contains({at.x + at.width / 2, at.y + at.height / 2}))
                    plate = &r;
            }
        ASSERT_NE(plate, nullptr) << "no plate drawn under the counter";
        EXPECT_GE(plate->color.a, kPlateOpacity);
    }
}

} // namespace
} // namespace lw::test

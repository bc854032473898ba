/*
 * Drives the game menu through the real GameMenu scene, plus two small JSON templates, to check
 * when its buttons open, show, hide or point at something. Tests of the menu go through StartMenu,
 * which stores the player's stage before the scene loads, then tap buttons by path and read the
 * result from popups, labels and the event log. Progress lives in the preference store, so a case
 * that must start afresh installs a new memory store before calling StartMenu, and one that must
 * keep its progress restarts without doing so. The notice and hint tests build their own objects
 * and drive them through events or EffectManager.
 */
#include "GameSceneTestSupport.h"

#include "data/EventDispatcher.h"
#include "platform/Screen.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "shell/EffectManager.h"
#include "shell/HintBoard.h"
#include "shell/INotice.h"
#include "shell/NoticeNode.h"

namespace lw {
namespace {

// A notice whose answer is a static flag, so a test can change it without looking up the instance
// the JSON template creates. The flag outlives a test, so set it before building the template.
class TestNotice final : public Component, public INotice {
public:
    static inline bool due = false;
    bool NoticeActivate() override { return due; }
};

class ActivatorsTest : public GameSceneTest {
protected:
    void StartMenu(int stage) {
        PrepareReturningPlayer(stage);
        GameDatas::SetTimePopRate(DateTime::Now().AddHours(1));
        driver.LoadScene("GameMenu");
        driver.Step();
        WaitOverlayOpen();
    }
};

TEST_F(ActivatorsTest, ArenaAndTournamentButtonsOpenFromTheirStages) {
    struct Case {
        const char* button;
        int stage;
        bool open;
        const char* board;
        const char* unlockText;
    };
    // Each pair sits on both sides of an unlock stage: 15 is still locked and 16 already open for
    // Arena, 11 and 12 for Tournament. The unlock stage itself counts as open.
    const Case cases[] = {
        {"Arena", 15, false, "BoardArena", "Unlocks at stage 16."},
        {"Arena", 16, true, "BoardArena", nullptr},
        {"Tournament", 11, false, "BoardTournament", "Unlocks at stage 12."},
        {"Tournament", 12, true, "BoardTournament", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " at stage " + std::to_string(c.stage));
        // The stages go down as well as up (16, then 11), so each case needs an empty store and an
        // empty log. The log check below would otherwise accept a line from an earlier case.
        SetPrefs(MakeMemoryPrefStore());
        EventLog::ClearCaptured();
        StartMenu(c.stage);
        std::string path = std::string("MenuScreen/Canvas/") + c.button;
        Image* image = driver.FindComponent<Image>(path);
        EXPECT_EQ(image->GetMaterialFloat("_EffectAmount"), c.open ? 0.f : 1.f);
        EXPECT_EQ(image->GetMaterialFloat("_BrightnessAmount"), c.open ? 1.f : 0.6f);
        ASSERT_TRUE(driver.Tap(path));
        // With no board to open, the proof that the button is unlocked is the logged board name
        // together with the missing popup.
        if (c.open) {
            EXPECT_EQ(BoardsOpened(), std::vector<std::string>{}) << "the menu holds no such board yet";
            EXPECT_TRUE(Logged(std::string(c.board) + " is not exits."));
            EXPECT_FALSE(Shown("Popups/Canvas/PopupManager/BasicInfoPopup"));
        } else {
            EXPECT_TRUE(Shown("Popups/Canvas/PopupManager/BasicInfoPopup"));
            EXPECT_EQ(Text("Popups/Canvas/PopupManager/BasicInfoPopup/Bubble/Title"), "Notice");
            EXPECT_EQ(Text("Popups/Canvas/PopupManager/BasicInfoPopup/Bubble/Describe"), c.unlockText);
            ASSERT_TRUE(driver.Tap("Popups/Canvas/PopupManager/BasicInfoPopup/Close"));
            EXPECT_FALSE(Shown("Popups/Canvas/PopupManager/BasicInfoPopup"));
        }
    }
}

TEST_F(ActivatorsTest, TheLockedButtonsBubbleStaysInsideTheScreen) {
    // The screen size is shared by the whole process, so it is kept here and put back at the end
    // for later tests.
    const int width = Screen::width();
    const int height = Screen::height();
    struct Aspect {
        const char* name;
        int width;
        int height;
    };
    // The height stays at 720 while the width drops from 1280 to 960, so the second case leaves
    // the bubble less room sideways.
    const Aspect aspects[] = {{"16:9", 1280, 720}, {"4:3", 960, 720}};
    for (const Aspect& a : aspects)
        for (const char* button : {"Arena", "Tournament"}) {
            SCOPED_TRACE(std::string(button) + " at " + a.name);
            Screen::SetSize(a.width, a.height);
            SetPrefs(MakeMemoryPrefStore());
            StartMenu(1);
            ASSERT_TRUE(driver.Tap(std::string("MenuScreen/Canvas/") + button));
            ASSERT_TRUE(Shown("Popups/Canvas/PopupManager/BasicInfoPopup"));
            for (const char* part : {"Bubble", "Bubble/Title", "Bubble/Describe"}) {
                // Both the near and the far corner are checked against the screen in pixels; a
                // part that just touches an edge still counts as inside.
                Rect r =
                    driver
                        .FindComponent<RectTransform>(std::string("Popups/Canvas/PopupManager/BasicInfoPopup/") + part)
                        ->ScreenRect();
                EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.width <= float(a.width) &&
                            r.y + r.height <= float(a.height))
                    << part << " at " << r.x << ", " << r.y << " size " << r.width << " x " << r.height;
            }
            ASSERT_TRUE(driver.Tap("Popups/Canvas/PopupManager/BasicInfoPopup/Close"));
        }
    Screen::SetSize(width, height);
}

TEST_F(ActivatorsTest, ButtonsShowByStageAndTheRemoveAdsButtonFollowsItsEvent) {
    StartMenu(4);
    EXPECT_FALSE(Shown("MenuScreen/Canvas/Quest")) << "quests from stage 5";
    EXPECT_TRUE(Shown("MenuScreen/Canvas/RemoveAds"));
    // No frame is stepped before the next check, so the button has to react within this call.
    GameDatas::SetRemoveAdsForever(true);
    EXPECT_FALSE(Shown("MenuScreen/Canvas/RemoveAds"));

    driver.engine().UnloadSceneObjects();
    SetPrefs(MakeMemoryPrefStore());
    StartMenu(5);
    EXPECT_TRUE(Shown("MenuScreen/Canvas/Quest"));
    GameDatas::SetStarsStage(1, GameLevel::normal, 3);
    GameDatas::SetStarsStage(2, GameLevel::hard, 2);
    EXPECT_EQ(Text("MenuScreen/Canvas/Top/Stars"), "0") << "the stars label is written once, at its start";
    // This restart keeps the store, so the new label adds up the 3 and 2 stars set above, from two
    // stages at different levels.
    driver.engine().UnloadSceneObjects();
    StartMenu(5);
    EXPECT_EQ(Text("MenuScreen/Canvas/Top/Stars"), "5");
}

TEST_F(ActivatorsTest, ANoticeNodeFollowsItsTargetOnItsEventsOnly) {
    // The type has to be registered before the template below is parsed, since the JSON names it
    // as a string.
    ComponentRegistry::Register<TestNotice>("TestNotice");
    TestNotice::due = true;
    Templates::FromJson(nlohmann::json::parse(R"({"name": "Menu", "children": [
        {"name": "Quests", "components": [{"type": "TestNotice"}]},
        {"name": "Dot", "components": [{"type": "NoticeNode", "target": "Quests", "eventsCatcher": [15, 23]}]},
        {"name": "Lost", "components": [{"type": "NoticeNode"}]}]})"),
                        "test menu");
    driver.Step();
    EXPECT_TRUE(Shown("Menu/Dot"));
    EXPECT_TRUE(Logged("has no target with a notice"));
    TestNotice::due = false;
    EventDispatcher::PostEvent(EventID::CrystalChanged, 3);
    // The frame stepped here would also expose a node that polled its target: the flag is already
    // false, yet the dot must stay.
    driver.Step();
    EXPECT_TRUE(Shown("Menu/Dot")) << "not one of its events";
    // The target is read again within the post itself; the dot goes, and later comes back, without
    // a frame in between.
    EventDispatcher::PostEvent(EventID::GemChanged, 3);
    EXPECT_FALSE(Shown("Menu/Dot"));
    TestNotice::due = true;
    EventDispatcher::PostEvent(EventID::QuestItemChanged);
    EXPECT_TRUE(Shown("Menu/Dot"));
}

TEST_F(ActivatorsTest, ABoardHintShrinksToTheButtonAndGoesTwoSecondsLater) {
    StartMenu(2);
    // The source is inactive, so it only serves as a pattern; the marker checked below is the
    // child that appears under the hint parent.
    GameObject* source = Templates::FromJson(nlohmann::json::parse(R"({"name": "Hint", "active": false, "components": [
            {"type": "PointerMove", "speed": 4}, {"type": "HintBoard"}]})"),
                                             "test hint");
    GameObject* effects = driver.Find("MenuScreen/Canvas/Effects");
    EffectManager::Instance()->hintBoardSource = ObjectHandle(source);
    EffectManager::Instance()->hintBoardParent = ObjectHandle(effects);
    GameObject* from = driver.Find("MenuScreen/Canvas/Play");
    GameObject* to = driver.Find("MenuScreen/Canvas/Heroes");
    EffectManager::BoardHint(from, to);
    ASSERT_EQ(effects->childCount(), 1);
    GameObject* marker = effects->GetChild(0);
    driver.Step();
    // One frame in, the marker is still more than five times its size; it must have come down to
    // exactly 1 when its movement ends.
    EXPECT_GT(marker->transform().localScale().x, 5);
    ASSERT_TRUE(driver.RunUntil([&] { return !marker->GetComponent<PointerMove>()->IsMoving(); }, 600));
    EXPECT_EQ(marker->transform().localScale().x, 1);
    // The wait starts at the arrival: 1.9 s is just short of the two seconds and 2.1 s just past
    // them.
    driver.AdvanceSeconds(1.9);
    EXPECT_TRUE(marker->activeSelf());
    driver.AdvanceSeconds(0.2);
    EXPECT_FALSE(marker->activeSelf()) << "back to its pool";
}

} // namespace
} // namespace lw

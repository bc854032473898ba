// The log console on a 1280x720 screen, driven by taps as a developer would
// use it.
#include "ShellTestSupport.h"
#include "UiScreen.h"

#include "platform/SceneManager.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIQuery.h"
#include "shell/GameDebug.h"

#include <thread>

namespace lw {
namespace {

// Availability is a process-wide switch, so its old value is read in the initializer, before the
// body turns it on, and put back at the end. Otherwise the outcome of one test could depend on
// those run before it.
class GameDebugTest : public ShellTest {
protected:
    GameDebugTest() : m_wasAvailable(GameDebug::Available()) {
        GameDebug::SetAvailable(true);
        MakeUiScreen();
    }
    ~GameDebugTest() override { GameDebug::SetAvailable(m_wasAvailable); }

    GameDebug* MakeConsole() {
        auto* console = CreateObject("GameDebug")->AddComponent<GameDebug>();
        driver.Step(); // it hears the log from its start
        return console;
    }
    // The entries that show `part`, as they read on screen.
    std::vector<std::string> EntriesWith(const std::string& part) const {
        std::vector<std::string> out;
        // Entries are numbered from 0 without gaps, so the first missing label marks the end of
        // the list; 1000 is just an upper limit for the loop.
        for (int i = 0; i < 1000; ++i) {
            std::optional<std::string> t =
                UIQuery::TextPlain("GameDebug/Console/Panel/List/Content/Entry" + std::to_string(i) + "/Label");
            if (!t)
                break;
            if (t->find(part) != std::string::npos)
                out.push_back(*t);
        }
        return out;
    }
    // All n messages come from the one log line in this loop, so they share text, level and
    // origin, and the console lists them as one entry.
    static void LogBoomTimes(int n) {
        for (int i = 0; i < n; ++i)
            LW_LOG_ERROR("boom");
    }

private:
    bool m_wasAvailable;
};

TEST_F(GameDebugTest, ListsEachDistinctMessageOnceWithItsLevel) {
    GameDebug* console = MakeConsole();
    EXPECT_EQ(GameDebug::Instance(), console);
    EXPECT_NE(driver.Find("GameDebug/Console/Show"), nullptr);
    EXPECT_FALSE(driver.Find("GameDebug/Console/Panel")->activeSelf()) << "starts closed";

    // The 102 messages make three entries: the loop's hundred fold into one, the same text from
    // another line has another origin, and the warning has another level.
    LogBoomTimes(100);
    LW_LOG_ERROR("boom"); // the same text from another place
    LW_LOG_WARN("boom");  // the same text as a warning
    LW_LOG_INFO("loaded <b>GamePlay</b>");
    driver.Step();
    ASSERT_TRUE(driver.Tap("GameDebug/Console/Show"));
    EXPECT_TRUE(console->show);
    EXPECT_FALSE(driver.Find("GameDebug/Console/Show")->activeSelf());
    EXPECT_TRUE(driver.Find("GameDebug/Console/Close")->activeSelf());
    EXPECT_EQ(EntriesWith("boom"), (std::vector<std::string>{"[error] boom", "[error] boom", "[warning] boom"}));
    EXPECT_EQ(EntriesWith("GamePlay"), std::vector<std::string>{"[info] loaded GamePlay"}) << "shown as rich text";

    // Messages keep arriving while it is closed.
    ASSERT_TRUE(driver.Tap("GameDebug/Console/Close"));
    EXPECT_FALSE(driver.Find("GameDebug/Console/Panel")->activeSelf());
    LW_LOG_WARN("late");
    driver.Step();
    ASSERT_TRUE(driver.Tap("GameDebug/Console/Show"));
    EXPECT_EQ(EntriesWith("late"), std::vector<std::string>{"[warning] late"});
}

// The game makes one console at start-up, where developer tools are
// available, and only there.
TEST_F(GameDebugTest, CreateInstanceMakesOneConsoleWhereToolsAreAvailable) {
    // The fixture has turned the tools on, so they must go off before the first call can show that
    // neither an instance nor an object is made.
    GameDebug::SetAvailable(false);
    GameDebug::CreateInstance();
    EXPECT_EQ(GameDebug::Instance(), nullptr);
    EXPECT_EQ(driver.Find("GameDebug"), nullptr);
    GameDebug::SetAvailable(true);
    GameDebug::CreateInstance();
    GameDebug* console = GameDebug::Instance();
    ASSERT_NE(console, nullptr);
    GameDebug::CreateInstance();
    EXPECT_EQ(GameDebug::Instance(), console);
    // The new console hears the log only after its first step, so a message logged before this
    // could be missed.
    driver.Step();
    LW_LOG_ERROR("heard");
    driver.Step();
    ASSERT_EQ(console->listMessage.size(), 1u);
    EXPECT_EQ(console->listMessage[0].message, "heard");
    EXPECT_NE(driver.Find("GameDebug/Console/Show"), nullptr);
}

TEST_F(GameDebugTest, PressingAnEntryShowsWhereItCameFromAndClearEmptiesBothViews) {
    GameDebug* console = MakeConsole();
    LogBoomTimes(1);
    LW_LOG_WARN("second");
    driver.Step();
    ASSERT_TRUE(driver.Tap("GameDebug/Console/Show"));
    size_t boom = 0;
    // The place in listMessage is also the number in the entry's name, so the index found here
    // picks the button to tap. If nothing matches, the index equals the size and the assertion
    // stops the test before it is used.
    for (; boom < console->listMessage.size(); ++boom)
        if (console->listMessage[boom].message == "boom")
            break;
    ASSERT_LT(boom, console->listMessage.size());
    ASSERT_TRUE(driver.Tap("GameDebug/Console/Panel/List/Content/Entry" + std::to_string(boom)));
    std::optional<std::string> origin = UIQuery::TextRaw("GameDebug/Console/Panel/Describe/Content/Text");
    ASSERT_TRUE(origin);
    EXPECT_NE(origin->find("GameDebugTest.cpp:"), std::string::npos) << *origin;
    // The raw text is read, because it must equal the stored trace character for character, and
    // the plain form could drop parts that look like tags.
    EXPECT_EQ(*origin, console->listMessage[boom].stackTrace);

    ASSERT_TRUE(driver.Tap("GameDebug/Console/Panel/Clear"));
    EXPECT_TRUE(console->listMessage.empty());
    EXPECT_EQ(console->describeLog, "");
    EXPECT_EQ(UIQuery::TextRaw("GameDebug/Console/Panel/Describe/Content/Text").value_or(""), "");
    EXPECT_EQ(driver.Find("GameDebug/Console/Panel/List/Content/Entry0"), nullptr);
    // Numbering starts again at Entry0 after a clear. EntriesWith counts up from there, so it
    // would find nothing if the old numbers went on.
    LW_LOG_WARN("after clear");
    driver.Step();
    EXPECT_EQ(EntriesWith("after clear"), std::vector<std::string>{"[warning] after clear"});
}

TEST_F(GameDebugTest, TheSliderSetsTheFontOfEveryButtonAndEntryButNotItsOwnSize) {
    GameDebug* console = MakeConsole();
    LW_LOG_WARN("sized");
    driver.Step();
    ASSERT_TRUE(driver.Tap("GameDebug/Console/Show"));
    auto* slider = driver.FindComponent<Slider>("GameDebug/Console/Size");
    ASSERT_NE(slider, nullptr);
    // The size is taken before the drag and compared at the end: a slider that grew with its own
    // value would shift under the pointer while being dragged.
    Vector2 sliderSize = slider->gameObject()->GetComponent<RectTransform>()->size();
    EXPECT_EQ(console->size, 50);
    // Dragging the handle to the left edge of the screen takes the size from its starting 50 down
    // to 20. The labels are read only after one more step.
    ASSERT_TRUE(driver.Drag("GameDebug/Console/Size/Handle", {0, 720 - 15}));
    EXPECT_EQ(console->size, 20);
    driver.Step();
    for (const char* label : {"GameDebug/Console/Close/Label", "GameDebug/Console/Panel/Clear/Label",
                              "GameDebug/Console/Panel/List/Content/Entry0/Label"}) {
        auto* t = driver.FindComponent<Text>(label);
        ASSERT_NE(t, nullptr) << label;
        EXPECT_FLOAT_EQ(t->fontSize, 20) << label;
    }
    EXPECT_EQ(slider->gameObject()->GetComponent<RectTransform>()->size(), sliderSize);

    // The fraction is cut and not rounded, as 412.7 would otherwise give 413. A size set directly
    // is held to kMaxSize.
    slider->SetValue(412.7f);
    EXPECT_EQ(console->size, 412) << "whole numbers";
    console->SetSize(5000);
    EXPECT_EQ(console->size, GameDebug::kMaxSize);
}

TEST_F(GameDebugTest, MessagesFromOtherThreadsAreDroppedUnread) {
    GameDebug* console = MakeConsole();
    std::thread worker([] { LW_LOG_ERROR("from a download thread"); });
    // The join makes sure the worker's message has been logged before the checks. The message from
    // this thread then shows that the console was listening, so the missing one was really
    // dropped.
    worker.join();
    LW_LOG_ERROR("from the frame loop");
    driver.Step();
    std::vector<std::string> texts;
    for (const GameDebug::MessageLog& m : console->listMessage)
        texts.push_back(m.message);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "from a download thread"), 0);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "from the frame loop"), 1);
}

TEST_F(GameDebugTest, OneConsolePerRunAndNoneWhereDeveloperToolsAreOff) {
    GameDebug* console = MakeConsole();
    GameObject* second = CreateObject("Another");
    // The second console destroys its object already while being added, with no step in between.
    // The plain pointer must not be used after that, but the handle can still be asked and turns
    // false.
    ObjectHandle secondHandle(second);
    second->AddComponent<GameDebug>();
    EXPECT_FALSE(secondHandle);
    SceneManager::RegisterScene("ConsoleNext", [] {});
    driver.LoadScene("ConsoleNext");
    driver.Step();
    EXPECT_EQ(GameDebug::Instance(), console);
    LW_LOG_WARN("in the next scene");
    // There is no step after the log call, so a message enters listMessage during the call itself;
    // only the drawn entries need a frame.
    EXPECT_EQ(console->listMessage.back().message, "in the next scene");

    Destroy(console->gameObject());
    // The destroyed console gives up its place as the instance by the end of this step. That has
    // to come first, or the null check for the release case below would still find the old one.
    driver.Step();
    EXPECT_EQ(GameDebug::Instance(), nullptr);
    GameDebug::SetAvailable(false);
    // With the tools off, the object and its component stay alive, unlike the second console
    // above, so the pointer can still be read. It just never becomes the instance, hears nothing
    // and builds no children.
    auto* off = CreateObject("Release")->AddComponent<GameDebug>();
    driver.Step();
    LW_LOG_ERROR("hidden");
    driver.Step();
    EXPECT_EQ(GameDebug::Instance(), nullptr);
    EXPECT_TRUE(off->listMessage.empty());
    EXPECT_EQ(off->gameObject()->childCount(), 0) << "nothing is drawn";
}

TEST_F(GameDebugTest, NumberFieldsReadWholeNumbersOnly) {
    struct Case {
        const char* text;
        int value;
    };
    // The whole text has to be a number that fits an int; a leading sign is fine, but a space, a
    // trailing letter or a decimal point gives 0. The last value is too large for 32 bits and
    // gives 0 as well, so a caller cannot tell a bad text from a typed 0.
    for (Case c : {Case{"12", 12}, Case{"12a", 0}, Case{"", 0}, Case{"-7", -7}, Case{"+3", 3}, Case{" 4", 0},
                   Case{"4.5", 0}, Case{"99999999999", 0}}) {
        EXPECT_EQ(GameDebug::IntFieldValue(c.text), c.value) << '"' << c.text << '"';
    }
}

} // namespace
} // namespace lw

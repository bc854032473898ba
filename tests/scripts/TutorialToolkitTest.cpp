/*
 * Exercises the pieces the lessons are built from: typed talk, the bubble's two-tap close, the
 * pointing hand with its camera locks, and the change of a point from one camera to another. Most
 * tests freeze game time first, so whatever still moves has to run on real time. Text is checked
 * through both the bubble's runner and the label on the HUD, the hand through its object and the
 * logged hints.
 */
#include "TutorialTestSupport.h"

#include "battle/camera/PositionChanger.h"
#include "platform/Time.h"
#include "platform/ui/Text.h"
#include "shell/camera/Camera_Movement.h"
#include "shell/camera/Camera_Zoom.h"

#include <cmath>
#include <string>

namespace lw::test {
namespace {

class TutorialToolkitTest : public TutorialBattleTest {
protected:
    CharacterTalk* Girl() const { return talk->girl.Get(); }
    std::string Shown() const {
        // A missing label gives a marker that matches no text used here, so the comparison fails
        // readably instead of crashing on null.
        const Text* t = driver.FindComponent<Text>("GamePlay/HUD/Tutorial/BubbleGirl/Text");
        return t ? t->text : "<no label>";
    }
};

TEST_F(TutorialToolkitTest, TypingRunsInRealTimeWhileTheBattleIsFrozen) {
    Freeze();
    bool ended = false;
    Run(talk->Talk(GamePlay_Tutorials_CharacterHandle::Character::hero, "abcdefghij"), ended);
    const double gameTime = Time::time();
    TextRuner* runer = Girl()->textRuner();
    ASSERT_NE(runer, nullptr);
    EXPECT_TRUE(runer->activate);
    const double start = Time::realtime();
    ASSERT_TRUE(driver.RunUntil([&] { return !runer->activate; }, 60));
    // Ten letters in 0.1 s is a hundred letters a second. The end is seen at a frame boundary,
    // hence the tolerance of one and a half steps.
    EXPECT_NEAR(Time::realtime() - start, 0.1, 1.5 * driver.step());
    EXPECT_EQ(Shown(), "abcdefghij");
    EXPECT_EQ(Time::time(), gameTime);
    EXPECT_TRUE(Girl()->active);
    // Finished typing neither closes the bubble nor ends Talk; both wait for the player.
    EXPECT_FALSE(ended);
}

TEST_F(TutorialToolkitTest, FirstTapCompletesTheTextAndTalkEndsOnlyAfterTheSecond) {
    Freeze();
    bool ended = false;
    Run(talk->Talk(GamePlay_Tutorials_CharacterHandle::Character::hero, "a long enough line to be still typing"),
        ended);
    driver.Step(2);
    TextRuner* runer = Girl()->textRuner();
    ASSERT_TRUE(runer->activate);
    int calls = 0;
    // Restarts the same line with a counting callback. Talk must still end on the second tap, so
    // its end cannot hang on a completion callback set earlier.
    runer->SetText("a long enough line to be still typing", [&calls] { ++calls; });
    driver.Step();

    ASSERT_TRUE(driver.Tap("GamePlay/HUD/Tutorial/BubbleGirl"));
    driver.Step();
    EXPECT_FALSE(runer->activate);
    EXPECT_EQ(Shown(), "a long enough line to be still typing");
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(Girl()->active);
    EXPECT_FALSE(ended);

    runer->Ignore(); // a stray second completion calls back no more
    EXPECT_EQ(calls, 1);

    ASSERT_TRUE(driver.Tap("GamePlay/HUD/Tutorial/BubbleGirl"));
    driver.Step(2);
    EXPECT_FALSE(Girl()->active);
    EXPECT_TRUE(ended);
    EXPECT_TRUE(Girl()->gameObject()->activeSelf()) << "while it plays its hide";
    // Stops game time again, whatever the end of the talk did to it, so the hide has to run on
    // real time.
    Freeze();
    driver.AdvanceRealSeconds(CharacterTalk::kHideTime + 0.05);
    EXPECT_FALSE(Girl()->gameObject()->activeSelf()) << "gone from the screen once hidden, frozen or not";
}

TEST_F(TutorialToolkitTest, TypingNeverSplitsATagOrACodePoint) {
    struct Case {
        const char* text;
        int letters;
    };
    // The letters are the visible steps expected, with tags counting for nothing: "red ok" is 6,
    // and the second text has 11 bytes but 7 letters.
    const Case cases[] = {
        {"<color=#ff0000>red</color> ok", 6},
        {"caf\xc3\xa9 \xf0\x9f\x90\x89!", 7}, // é and a four-byte letter
        {"<b><i>x</i></b>", 1},
        {"a < b", 5}, // a lone '<' is a letter
    };
    Freeze();
    TextRuner* runer = Girl()->textRuner();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Girl()->Show("");
        runer->timeJump = 1; // one letter per second: every step shows
        runer->SetText(c.text);
        std::string text = c.text;
        int steps = 0;
        std::string last;
        for (int frame = 0; frame < 2000 && runer->activate; ++frame) {
            // Read before the first step too, so a label left from the previous case would break
            // the prefix check below.
            const std::string shown = Shown();
            if (shown != last) {
                ++steps;
                last = shown;
                ASSERT_EQ(text.compare(0, shown.size(), shown), 0);
                if (shown.size() < text.size()) {
                    const auto next = static_cast<unsigned char>(text[shown.size()]);
                    // UTF-8 continuation bytes have the form 10xxxxxx. A cut inside é leaves 0xA9
                    // next, and 0xA9 & 0xC0 is 0x80, which fails; a cut before it leaves 0xC3,
                    // which gives 0xC0 and passes.
                    EXPECT_NE(next & 0xC0, 0x80) << "cut inside a letter: " << shown;
                    const std::size_t open = shown.rfind('<');
                    // Passes when no '<' is shown, when the last one shown is already closed, or
                    // when the source never closes it, as in "a < b". A label of "<color" fails,
                    // because its '>' is still to come.
                    EXPECT_TRUE(open == std::string::npos || shown.find('>', open) != std::string::npos ||
                                text.find('>', open) == std::string::npos)
                        << "cut inside a tag: " << shown;
                }
            }
            driver.Step();
        }
        EXPECT_EQ(Shown(), c.text);
        // A tag typed as a step of its own would raise the count, and two letters shown at once
        // would lower it.
        EXPECT_EQ(steps, c.letters);
    }
}

TEST_F(TutorialToolkitTest, ANewTextStopsTheRunningOne) {
    Freeze();
    TextRuner* runer = Girl()->textRuner();
    Girl()->Show("the first line that is long");
    driver.Step(3);
    int firstDone = 0;
    // Set by hand on the running text; the SetText below brings no callback and must drop this one
    // without calling it.
    runer->callBack = [&firstDone] { ++firstDone; };
    runer->SetText("xy");
    ASSERT_TRUE(driver.RunUntil([&] { return !runer->activate; }, 60));
    // Gives a leftover of the first line ten more frames in which to overwrite the label.
    driver.Step(10);
    EXPECT_EQ(Shown(), "xy");
    EXPECT_EQ(firstDone, 0);
}

TEST_F(TutorialToolkitTest, AnEmptyTextEndsAtOnceAndKeepsTheLabel) {
    TextRuner* runer = Girl()->textRuner();
    Girl()->Show("ab");
    ASSERT_TRUE(driver.RunUntil([&] { return !runer->activate; }, 60));
    int calls = 0;
    // No step runs between this call and the checks, so the callback has to come before SetText
    // returns.
    runer->SetText("", [&calls] { ++calls; });
    EXPECT_FALSE(runer->activate);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Shown(), "ab");
}

TEST_F(TutorialToolkitTest, TheShownHandLocksPanZoomAndEdgeSlideUntilTurnedOff) {
    Camera_Movement* movement = Camera_Movement::Instance();
    Camera_Zoom* zoom = Camera_Zoom::Instance();
    ASSERT_NE(movement, nullptr);
    ASSERT_NE(zoom, nullptr);
    bool earlierSlide = true;
    // Installed before the hand first becomes active, so the hand has to combine its lock with
    // this condition and not replace it.
    movement->canSlide = [&earlierSlide] { return earlierSlide; };
    hand->gameObject()->SetActive(true); // its start registers the locks
    driver.Step();
    hand->TurnOff();
    driver.Step();
    ASSERT_TRUE(movement->canSlide);
    EXPECT_TRUE(movement->canScrollMap());
    EXPECT_TRUE(zoom->canZoomMap());
    EXPECT_TRUE(movement->canSlide());

    Freeze();
    hand->Hint("main", Vector3{0, 0, 0}, "GamePlay/Map/TowerPoint (1)");
    driver.Step();
    EXPECT_FALSE(movement->canScrollMap());
    EXPECT_FALSE(zoom->canZoomMap());
    EXPECT_FALSE(movement->canSlide());

    hand->TurnOff();
    driver.Step();
    EXPECT_TRUE(movement->canScrollMap());
    EXPECT_TRUE(zoom->canZoomMap());
    EXPECT_TRUE(movement->canSlide());
    earlierSlide = false; // the earlier condition still has its say
    EXPECT_FALSE(movement->canSlide());
    // The condition refers to a local of this test, so it is removed before that local goes out of
    // scope.
    movement->canSlide = {};
}

TEST_F(TutorialToolkitTest, HintsRecordWhereTheHandPoints) {
    hand->Hint("main", Vector3{-4, 0, 0}, "GamePlay/Map/TowerPoint (1)");
    const auto hints = Events("tutorial_hint");
    ASSERT_EQ(hints.size(), 1u);
    EXPECT_EQ(hints[0]["camera"], "main");
    // The log keeps the point as it was given, in the coordinates of the named camera.
    EXPECT_FLOAT_EQ(hints[0]["x"].get<float>(), -4);
    EXPECT_FLOAT_EQ(hints[0]["y"].get<float>(), 0);
    EXPECT_EQ(hints[0]["path"], "GamePlay/Map/TowerPoint (1)");
    hand->TurnOff();
}

TEST_F(TutorialToolkitTest, DragHintMovesInRealTimeWhileFrozenAndRestsOnCoincidentPoints) {
    Freeze();
    const Vector3 from{-40, 0, 0};
    const Vector3 to{40, 0, 0};
    hand->Hint("ui", from, to);
    const Vector3 start = hand->gameObject()->transform().position();
    driver.AdvanceRealSeconds(1);
    const Vector3 moved = hand->gameObject()->transform().position();
    // One real second of drag covers kDragSpeed units; the tolerance is the distance covered in
    // two frames.
    EXPECT_NEAR(moved.x - start.x, Hand::kDragSpeed, 2 * Hand::kDragSpeed * driver.step());
    EXPECT_NEAR(moved.y, start.y, 1e-4);
    // The trail runs on from the hand towards where the drag ends.
    RectTransform* trail = hand->line.Get();
    ASSERT_NE(trail, nullptr);
    Vector3 corners[4];
    trail->GetWorldCorners(corners);
    // The mean of the four corners is the middle of the trail however it is turned.
    const float middle = (corners[0].x + corners[1].x + corners[2].x + corners[3].x) / 4;
    EXPECT_GT(middle, moved.x) << "the trail lies behind the hand, away from its target";

    // With both ends equal the drag has no direction; a NaN from dividing by its zero length would
    // fail the checks below as surely as a drift.
    hand->Hint("ui", to, to);
    const Vector3 rest = hand->gameObject()->transform().position();
    driver.AdvanceRealSeconds(2);
    const Vector3 after = hand->gameObject()->transform().position();
    EXPECT_NEAR(after.x, rest.x, 1e-4);
    EXPECT_NEAR(after.y, rest.y, 1e-4);
    hand->TurnOff();
    EXPECT_FALSE(hand->gameObject()->activeSelf());
}

TEST_F(TutorialToolkitTest, PositionChangerKeepsAPointOnOneCameraAndSurvivesAnUnknownOne) {
    const Vector3 p{3.25f, -1.5f, 0.75f};
    const Vector3 same = PositionChanger::Change(p, "ui", "ui");
    EXPECT_NEAR(same.x, p.x, 1e-3);
    EXPECT_NEAR(same.y, p.y, 1e-3);

    const Vector3 back = PositionChanger::Change(PositionChanger::Change(p, "main", "ui"), "ui", "main");
    EXPECT_NEAR(back.x, p.x, 1e-3);
    EXPECT_NEAR(back.y, p.y, 1e-3);

    // An unknown camera gives the point back unchanged and logs an error with the camera's name.
    const Vector3 kept = PositionChanger::Change(p, "nowhere", "ui");
    EXPECT_FLOAT_EQ(kept.x, p.x);
    EXPECT_FLOAT_EQ(kept.y, p.y);
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.back().find("nowhere"), std::string::npos);
    errors.clear();
}

} // namespace
} // namespace lw::test

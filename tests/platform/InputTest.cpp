/*
 * Feeds mouse, touch and wheel input to the frame loop and compares what components see of it,
 * both by polling Input in Update and through pointer event handlers. A test queues input through
 * the driver or Input, runs frames with Step, then compares the log its component kept. Objects
 * are circles in front of the one camera that the fixture makes, so world and screen points can be
 * turned into each other. The last two tests drive the same path from a text script, whose player
 * must be called before each Step. Touch support is a global switch, and tests that turn it on
 * turn it off again.
 */
#include "platform/Input.h"
#include "platform/Camera.h"
#include "platform/Collider2D.h"
#include "platform/Engine.h"
#include "platform/EventLog.h"
#include "platform/Screen.h"
#include "platform/testing/ScriptPlayer.h"
#include "platform/testing/TestDriver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lw {
namespace {

class PhaseSpy : public Component {
public:
    std::vector<std::string> log;
    void Update() override {
        if (Input::GetMouseButtonDown(0))
            log.push_back("down");
        if (Input::GetMouseButtonUp(0))
            log.push_back("up");
        // A touch is logged in each frame that lists it, with its phase as a number, while the
        // mouse checks above log only the frames of press and release.
        for (int i = 0; i < Input::touchCount(); ++i)
            log.push_back("touch" + std::to_string(int(Input::GetTouch(i).phase)));
    }
};

class Clickable : public Component,
                  public IPointerDownHandler,
                  public IPointerUpHandler,
                  public IPointerClickHandler,
                  public IBeginDragHandler,
                  public IDragHandler,
                  public IEndDragHandler {
public:
    std::vector<std::string> log;
    void OnPointerDown(PointerEventData&) override { log.push_back("down"); }
    void OnPointerUp(PointerEventData&) override { log.push_back("up"); }
    void OnPointerClick(PointerEventData&) override { log.push_back("click"); }
    void OnBeginDrag(PointerEventData&) override { log.push_back("begin"); }
    void OnDrag(PointerEventData&) override { ++drags; }
    // The cast drops the fraction, so an x from 6.0 up to just under 7 logs as 6.
    void OnEndDrag(PointerEventData& e) override { log.push_back("end at " + std::to_string(int(e.worldPosition.x))); }
    int drags = 0;
};

class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::SetSize(1280, 720);
        GameObject* cam = CreateObject("Main Camera");
        cam->AddComponent<Camera>()->orthographicSize = 9;
    }
    // The z decides who is in front where circles overlap: the lower one takes the pointer. Every
    // circle has radius 1, so two of them overlap when their centres are less than 2 apart.
    Clickable* MakeClickable(const std::string& name, Vector2 at, float z) {
        GameObject* o = CreateObject(name);
        o->transform().SetLocalPosition({at.x, at.y, z});
        o->AddComponent<CircleCollider2D>()->radius = 1;
        return o->AddComponent<Clickable>();
    }
    TestDriver driver;
};

TEST_F(InputTest, MousePressAndReleaseGivePhasesNotJustDown) {
    auto* spy = CreateObject("Spy")->AddComponent<PhaseSpy>();
    Input::SetTouchSupported(false);
    driver.PointerDown({10, 10});
    driver.Step();
    // A frame with the button held is neither a press nor a release, so it must add nothing to the
    // log.
    driver.Step();
    driver.PointerUp({10, 10});
    driver.Step();
    EXPECT_EQ(spy->log, (std::vector<std::string>{"down", "up"}));
    // With touch support the same presses are touches with their phases.
    spy->log.clear();
    Input::SetTouchSupported(true);
    driver.PointerDown({10, 10}, 0);
    driver.Step();
    driver.PointerMove({40, 10}, 0);
    driver.Step();
    // No input is fed for this frame, yet the finger is still down, so the touch is listed again,
    // now with phase 2.
    driver.Step();
    driver.PointerUp({40, 10}, 0);
    driver.Step();
    // The ended touch must be gone in this frame; if it lingered, the log would have a fifth
    // entry.
    driver.Step();
    EXPECT_EQ(spy->log, (std::vector<std::string>{"touch0", "touch1", "touch2", "touch3"}));
    Input::SetTouchSupported(false);
}

TEST_F(InputTest, PointerOrWheelActiveOnlyInFramesWithAPointerOrAScroll) {
    for (bool touch : {false, true}) {
        // The same checks run twice, so the trace tells which of the two modes failed.
        SCOPED_TRACE(touch ? "touch" : "mouse");
        Input::SetTouchSupported(touch);
        driver.Step();
        EXPECT_FALSE(Input::pointerOrWheelActive()) << "idle";
        driver.PointerDown({10, 10}, touch ? 0 : -1);
        driver.Step();
        EXPECT_TRUE(Input::pointerOrWheelActive()) << "pressed";
        driver.Step();
        EXPECT_TRUE(Input::pointerOrWheelActive()) << "held";
        driver.PointerUp({10, 10}, touch ? 0 : -1);
        driver.Step();
        // The release frame still counts as active; the flag drops one frame later.
        EXPECT_TRUE(Input::pointerOrWheelActive()) << "released";
        driver.Step();
        EXPECT_FALSE(Input::pointerOrWheelActive()) << "after the release";
    }
    Input::SetTouchSupported(false);
    // A scroll has no held state, so one feed makes just one frame active.
    Input::FeedScroll({10, 10}, 1);
    driver.Step();
    EXPECT_TRUE(Input::pointerOrWheelActive()) << "wheel";
    driver.Step();
    EXPECT_FALSE(Input::pointerOrWheelActive()) << "after the wheel";
}

TEST_F(InputTest, TapDeliversDownUpClickToTopmostObject) {
    auto* back = MakeClickable("Back", {0, 0}, 1);
    auto* front = MakeClickable("Front", {0.5f, 0}, -1); // lower z stands in front
    // Front's circle spans x from -0.5 to 1.5 and so covers Back's centre at 0, which makes the
    // tap on Back fail.
    ASSERT_TRUE(driver.Tap("Back").ok == false);         // covered by Front at its centre? only if overlapping there
    back->log.clear();
    EXPECT_TRUE(driver.Tap("Front"));
    // Front's log was not cleared after the refused tap on Back, so an exact match also shows that
    // the refusal sent Front no events.
    EXPECT_EQ(front->log, (std::vector<std::string>{"down", "up", "click"}));
    EXPECT_TRUE(back->log.empty());
}

// Each failure has its own reason, and only one word or phrase of each message is fixed here, so
// the rest of the wording may change.
TEST_F(InputTest, TapFailuresSayWhy) {
    MakeClickable("Off", {5, 5}, 0)->gameObject()->SetActive(false);
    MakeClickable("Far", {500, 0}, 0);
    EXPECT_NE(driver.Tap("Missing").message.find("no object"), std::string::npos);
    EXPECT_NE(driver.Tap("Off").message.find("inactive"), std::string::npos);
    EXPECT_NE(driver.Tap("Far").message.find("nowhere"), std::string::npos);
}

TEST_F(InputTest, DragBeginsPastThresholdAndEndsOnRelease) {
    auto* c = MakeClickable("Hero", {0, 0}, 0);
    Camera* cam = Camera::main();
    Vector2 from = cam->WorldToScreenPoint({0, 0, 0});
    Vector2 to = cam->WorldToScreenPoint({6, 0, 0});
    driver.DragScreen(from, to, 8);
    // A drag takes the place of the click, and the release gives "up" before the drag's end.
    EXPECT_EQ(c->log, (std::vector<std::string>{"down", "begin", "up", "end at 6"}));
    // The drag is made in 8 steps, but one fewer OnDrag is accepted, so the test does not fix the
    // exact count.
    EXPECT_GE(c->drags, 7);
    // A small wobble is still a click.
    c->log.clear();
    driver.DragScreen(from, from + Vector2{4, 0}, 2);
    EXPECT_EQ(c->log, (std::vector<std::string>{"down", "up", "click"}));
}

class Hover : public Component,
              public IPointerDownHandler,
              public IDragHandler,
              public IPointerExitHandler,
              public IPointerEnterHandler,
              public IInitializePotentialDragHandler,
              public IRaycastFilter {
public:
    std::vector<std::string> log;
    bool accept = true;
    void OnPointerDown(PointerEventData& e) override {
        // Logs whether the hover state is already set when the press arrives, which ties the enter
        // to coming before the down.
        log.push_back(std::string("down hovering=") + (e.IsHovering(gameObject()) ? "yes" : "no"));
    }
    void OnDrag(PointerEventData&) override {}
    void OnPointerEnter(PointerEventData&) override { log.push_back("enter"); }
    void OnPointerExit(PointerEventData& e) override {
        // Any drag object other than this one, null included, logs as "none".
        log.push_back(std::string("exit dragObject=") + (e.pointerDrag.Get() == gameObject() ? "self" : "none"));
    }
    void OnInitializePotentialDrag(PointerEventData&) override { log.push_back("potential"); }
    bool IsRaycastLocationValid(Vector2) override { return accept; }
};

TEST_F(InputTest, EnterExitWhilePressedAndRaycastFilters) {
    GameObject* o = CreateObject("Hero");
    o->AddComponent<CircleCollider2D>()->radius = 1;
    auto* h = o->AddComponent<Hover>();
    Camera* cam = Camera::main();
    Vector2 on = cam->WorldToScreenPoint({0, 0, 0}), off = cam->WorldToScreenPoint({5, 0, 0});
    // The end point lies 5 units from a circle of radius 1, so the pointer leaves it while still
    // pressed. The release adds no entry, as Hover handles neither up nor end of drag.
    driver.DragScreen(on, off, 4);
    // The finger leaves the source while it holds the drag: the moment a drag-and-drop starts.
    EXPECT_EQ(h->log, (std::vector<std::string>{"enter", "down hovering=yes", "potential", "exit dragObject=self"}));
    h->log.clear();
    h->accept = false;
    driver.TapScreen(on);
    EXPECT_TRUE(h->log.empty()); // a refusing filter takes the object out of the hits
    // The object exists and is active, so the failure is neither "no object" nor "inactive":
    // nothing was hit at its place.
    EXPECT_NE(driver.Tap("Hero").message.find("nothing"), std::string::npos);
}

TEST_F(InputTest, ScriptPlayerParsesAndPlaysTaps) {
    auto* c = MakeClickable("Start", {0, 0}, 0);
    ScriptPlayer player;
    // Load returns an error if there is one, so an empty result means that the script was
    // accepted.
    ASSERT_FALSE(player.Load("# a comment\n{\"wait\": 3}\n{\"tap\": \"Start\"}\n{\"tapWorld\": [0, 0]}\n"));
    for (uint64_t f = 1; f <= 10; ++f) {
        // The player must act before the frame runs, so that the input it feeds is seen in frame f
        // itself.
        player.BeforeFrame(f);
        driver.Step();
    }
    EXPECT_EQ(c->log, (std::vector<std::string>{"down", "up", "click", "down", "up", "click"}));
    auto err = player.Load("{\"tap\": [1]}\n");
    ASSERT_TRUE(err.has_value());
    // The error names the line of the script that is wrong, counted from 1.
    EXPECT_NE(err->find("line 1"), std::string::npos);
    EXPECT_TRUE(player.Load("{\"jump\": 1}").has_value());
    EXPECT_TRUE(player.Load("not json").has_value());
}

// A waitFor holds the script while its object is covered or away, and the
// steps after it follow from the frame it became tappable; one that times
// out is reported and the script goes on.
TEST_F(InputTest, ScriptPlayerWaitsForAnObjectToBecomeTappable) {
    auto* start = MakeClickable("Start", {0, 0}, 0);
    // Same place as Start but at a lower z, so Start cannot be tapped until this object is
    // switched off.
    GameObject* cover = MakeClickable("Cover", {0, 0}, -1)->gameObject();
    ScriptPlayer player;
    ASSERT_FALSE(player.Load("{\"waitFor\": \"Start\"}\n{\"wait\": 2}\n{\"tap\": \"Start\"}\n"
                             "{\"waitFor\": \"Missing\", \"timeout\": 5}\n{\"tap\": \"Start\"}\n"));
    std::vector<uint64_t> downs;
    size_t seen = 0;
    // The limit of 60 frames makes a script that never ends fail the Finished check instead of
    // looping forever.
    for (uint64_t f = 1; f <= 60 && !player.Finished(); ++f) {
        if (f == 20)
            cover->SetActive(false);
        player.BeforeFrame(f);
        driver.Step();
        // New entries of this frame begin at index seen. Only the first is looked at, so a frame
        // that opens with an up or a click moves seen on without being counted.
        if (start->log.size() > seen) {
            if (start->log[seen] == "down")
                downs.push_back(f);
            seen = start->log.size();
        }
    }
    EXPECT_TRUE(player.Finished());
    // Tappable from frame 20: the tap comes 2 frames later; the timed-out
    // wait lasts 5 frames after the tap's 2.
    EXPECT_EQ(downs, (std::vector<uint64_t>{22, 29}));
    // An ASSERT, because the next line reads element 0 and must not run on an empty list.
    ASSERT_EQ(EventLog::OfType("script_failed").size(), 1u);
    EXPECT_EQ(EventLog::OfType("script_failed")[0]["path"], "Missing");

    // A step with a fixed frame number is refused after a waitFor, and the error points at that
    // step, not at the wait.
    auto err = player.Load("{\"waitFor\": \"Start\"}\n{\"frame\": 40, \"tap\": \"Start\"}\n");
    ASSERT_TRUE(err.has_value());
    EXPECT_NE(err->find("line 2"), std::string::npos);
    EXPECT_TRUE(player.Load("{\"waitFor\": 3}").has_value());
    EXPECT_TRUE(player.Load("{\"waitFor\": \"Start\", \"timeout\": 0}").has_value());
}

} // namespace
} // namespace lw

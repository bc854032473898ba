#include "battle/ControlsTestSupport.h"

#include "battle/camera/Camera_Vibrate.h"
#include "battle/camera/Camera_View.h"
#include "battle/camera/PositionChanger.h"
#include "battle/controls/AllyGetMovement.h"
#include "platform/Screen.h"
#include "platform/Time.h"

#include <functional>

namespace lw::test {
namespace {

class BattleCameraTest : public ControlsTest {
protected:
    Camera_Movement* pan() const { return Camera_Movement::Instance(); }
    float size() const { return mapCamera()->orthographicSize; }
    float halfWidth() const { return size() * float(Screen::width()) / float(Screen::height()); }

    // Presses the empty map at `from` and drags by `by` screen pixels.
    void DragMap(Vector2 from, Vector2 by, int frames, bool release = true) {
        driver.PointerDown(from);
        driver.Step();
        for (int i = 1; i <= frames; ++i) {
            driver.PointerMove(from + by * (float(i) / float(frames)));
            driver.Step();
        }
        if (release) {
            driver.PointerUp(from + by);
            driver.Step();
        }
    }
};

// The view always stays inside the bounds: each edge is pulled back in, and
// when the view is larger than the bounds the left and bottom edges win.
TEST_F(BattleCameraTest, TheBoundsClampKeepsTheViewInside) {
    StartPlayable();
    Camera_Movement* m = pan();
    m->boundsCenter = {0, 0};
    m->boundsExtents = {12, 9};
    const float aspect = float(Screen::width()) / float(Screen::height());
    struct Case {
        Vector3 in;
        float size;
        Vector3 out;
    };
    const float w4 = 4 * aspect;
    const Case cases[] = {
        {{0, 0, -5}, 4, {0, 0, -5}},
        {{20, 0, 0}, 4, {12 - w4, 0, 0}},
        {{-20, 0, 0}, 4, {-12 + w4, 0, 0}},
        {{0, 20, 0}, 4, {0, 5, 0}},
        {{0, -20, 0}, 4, {0, -5, 0}},
        {{3, 2, 1}, 9, {-12 + 9 * aspect, 0, 1}},          // wider than the bounds: the left edge wins
        {{0, 30, 0}, 12, {-12 + 12 * aspect, -9 + 12, 0}}, // taller too: the bottom edge wins
    };
    for (const Case& c : cases) {
        const Vector3 got = m->GetPosInMap(c.in, c.size);
        EXPECT_NEAR(got.x, c.out.x, 1e-4) << c.in.x << "," << c.in.y << " size " << c.size;
        EXPECT_NEAR(got.y, c.out.y, 1e-4) << c.in.x << "," << c.in.y << " size " << c.size;
        EXPECT_EQ(got.z, c.out.z);
    }
}

// The opening move: the battle opens at 85 % of the size with pan and zoom
// off, zooms out after 1 s of game time, and the first wave is announced
// only once it is complete.
TEST_F(BattleCameraTest, TheOpeningMoveComesBeforeTheFirstWave) {
    Install({{{kSitter, 1}}});
    StartBattle();
    Camera_ViewStart* start = Camera_ViewStart::Instance();
    ASSERT_NE(start, nullptr);
    driver.Step();
    const float full = Camera_Zoom::Instance()->zoomSize().max;
    EXPECT_FALSE(start->complete);
    EXPECT_NEAR(size(), 0.85f * full, 1e-4);
    EXPECT_FALSE(Camera_Movement::Active());
    driver.AdvanceSeconds(0.9);
    EXPECT_NEAR(size(), 0.85f * full, 1e-4);
    EXPECT_TRUE(Events("wave_announced").empty());
    ASSERT_TRUE(driver.RunUntil([&] { return start->complete; }, 120));
    EXPECT_NEAR(size(), full, 1e-4);
    EXPECT_TRUE(Camera_Movement::Active());
    driver.Step(3);
    EXPECT_EQ(Events("wave_announced").size(), 1u);
}

// A drag on the map moves the view by the drag (the grabbed point stays under
// the finger); after the release it coasts with the last frame's
// displacement for 25 frames, about 9.98 times it, then stops.
TEST_F(BattleCameraTest, ThePanFollowsTheFingerAndCoastsAfterTheRelease) {
    StartPlayable();
    Camera_Zoom::SetFullSize();
    // Zoomed in, so the view can move both ways.
    mapCamera()->orthographicSize = Camera_Zoom::Instance()->zoomSize().min;
    pan()->transform().SetPosition({0, 0, 0});
    const Vector2 from{640, 360};
    // The point under the finger when the pan starts stays under it.
    driver.PointerDown(from);
    driver.Step();
    Vector3 grabbed{};
    bool started = false;
    Vector2 at = from;
    for (int i = 1; i <= 12; ++i) {
        at = from + Vector2{-10.0f * float(i), 0};
        driver.PointerMove(at);
        driver.Step();
        if (!started && pan()->holdMap()) {
            started = true;
            grabbed = WorldOf(at);
        }
    }
    ASSERT_TRUE(started);
    ASSERT_TRUE(pan()->holdMap());
    EXPECT_NEAR(WorldOf(at).x, grabbed.x, 1e-3);
    const Vector3 before = rig();
    const float last = pan()->direction().x;
    EXPECT_GT(last, 0);
    driver.PointerUp(at);
    driver.Step();
    EXPECT_FALSE(pan()->holdMap());
    EXPECT_TRUE(pan()->coasting());
    driver.Step(30);
    EXPECT_FALSE(pan()->coasting());
    EXPECT_NEAR(rig().x - before.x, 9.98f * last, 0.02f * last + 1e-4);
    const Vector3 after = rig();
    driver.Step(5);
    EXPECT_EQ(rig(), after);
}

// Whether pan or zoom may go on (their conditions, then a raycast of the
// map and the HUD) is asked only in frames with a pointer pressed, held or
// released or the wheel turned (or a pinch to end); idle frames ask nothing.
TEST_F(BattleCameraTest, PanAndZoomAskWhetherTheyMayMoveOnlyWhileAPointerIsActive) {
    StartPlayable();
    int panAsks = 0, zoomAsks = 0;
    // First, so that no other condition cuts the ask short.
    auto& panConditions = pan()->conditions;
    panConditions.insert(panConditions.begin(), [&panAsks] {
        ++panAsks;
        return true;
    });
    auto& zoomConditions = Camera_Zoom::Instance()->conditions;
    zoomConditions.insert(zoomConditions.begin(), [&zoomAsks] {
        ++zoomAsks;
        return true;
    });
    driver.Step(30);
    EXPECT_EQ(panAsks, 0) << "no pointer, no ask";
    EXPECT_EQ(zoomAsks, 0);

    // What each frame must ask (the others may or may not, as they did).
    struct Case {
        const char* name;
        std::function<void()> act;
        bool panMustAsk, zoomMustAsk, idle;
    };
    const Case cases[] = {
        {"a press",
         [&] {
             driver.PointerDown({640, 360});
         },
         true, false, false},
        {"a held pointer", [] {}, true, false, false},
        {"the release",
         [&] {
             driver.PointerUp({640, 360});
         },
         false, false, false},
        {"idle", [] {}, false, false, true},
        {"a wheel notch",
         [] {
             Input::FeedScroll({640, 360}, 1);
         },
         false, true, false},
        {"idle again", [] {}, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        panAsks = zoomAsks = 0;
        c.act();
        driver.Step();
        if (c.panMustAsk) {
            EXPECT_GT(panAsks, 0);
        }
        if (c.zoomMustAsk) {
            EXPECT_GT(zoomAsks, 0);
        }
        if (c.idle) {
            EXPECT_EQ(panAsks, 0);
            EXPECT_EQ(zoomAsks, 0);
        }
    }
}

// The frames whose answer nothing reads do not ask: the zoom under the mouse
// alone (no wheel, no touch), and the pan while a press it refused is held
// and released. A refused press still refuses the pan that would follow it.
TEST_F(BattleCameraTest, FramesThatCannotMoveTheViewDoNotAsk) {
    StartPlayable();
    int panAsks = 0, zoomAsks = 0;
    bool panRefused = true;
    auto& panConditions = pan()->conditions;
    panConditions.insert(panConditions.begin(), [&] {
        ++panAsks;
        return !panRefused;
    });
    auto& zoomConditions = Camera_Zoom::Instance()->conditions;
    zoomConditions.insert(zoomConditions.begin(), [&zoomAsks] {
        ++zoomAsks;
        return true;
    });
    driver.Step();
    const Vector3 start = rig();

    driver.PointerDown({640, 360});
    driver.Step();
    EXPECT_EQ(panAsks, 1) << "the press asks";
    EXPECT_EQ(zoomAsks, 0) << "the mouse alone cannot zoom";
    panRefused = false;
    panAsks = zoomAsks = 0;
    for (int i = 1; i <= 10; ++i) {
        driver.PointerMove({640.f + 40.f * float(i), 360});
        driver.Step();
    }
    driver.PointerUp({1040, 360});
    driver.Step(5);
    EXPECT_EQ(panAsks, 0) << "a refused press is not asked again while held";
    EXPECT_EQ(zoomAsks, 0);
    EXPECT_EQ(rig(), start) << "the refused press did not pan";
    EXPECT_FALSE(pan()->coasting());
}

// A tap that moves less than 0.15 world units neither pans nor coasts; a
// drag into a bound stops at the bound, and dragging back moves at once.
TEST_F(BattleCameraTest, ATapDoesNotPanAndABoundStopsTheView) {
    StartPlayable();
    mapCamera()->orthographicSize = Camera_Zoom::Instance()->zoomSize().min;
    pan()->transform().SetPosition({0, 0, 0});
    DragMap({640, 360}, {4, 0}, 2);
    EXPECT_EQ(rig(), (Vector3{0, 0, 0}));
    EXPECT_FALSE(pan()->coasting());

    // Far to the right: the view stops at the left bound.
    DragMap({200, 360}, {1000, 0}, 20, false);
    const float leftEdge = -12 + halfWidth();
    EXPECT_NEAR(rig().x, leftEdge, 1e-4);
    // Back: it moves at once.
    driver.PointerMove({1100, 360});
    driver.Step();
    EXPECT_GT(rig().x, leftEdge + 0.5f);
    driver.PointerUp({1100, 360});
    driver.Step(30);
    EXPECT_GE(rig().x - halfWidth(), -12 - 1e-4);
    EXPECT_LE(rig().x + halfWidth(), 12 + 1e-4);
}

// The mouse wheel zooms between the limits, and the view stays in bounds.
TEST_F(BattleCameraTest, TheWheelZoomsWithinItsLimitsAndTheViewStaysInBounds) {
    StartPlayable();
    Camera_Zoom* zoom = Camera_Zoom::Instance();
    const float max = zoom->zoomSize().max;
    const float min = zoom->zoomSize().min;
    EXPECT_NEAR(min, 0.6f * max, 1e-4);
    for (int i = 0; i < 30; ++i) {
        Input::FeedScroll({640, 360}, 1);
        driver.Step();
    }
    EXPECT_NEAR(size(), min, 1e-4);
    pan()->transform().SetPosition(pan()->GetPosInMap({100, 100, 0}));
    for (int i = 0; i < 30; ++i) {
        Input::FeedScroll({640, 360}, -1);
        driver.Step();
    }
    EXPECT_NEAR(size(), max, 1e-4);
    EXPECT_LE(rig().x + halfWidth(), 12 + 1e-4);
    EXPECT_LE(rig().y + size(), 9 + 1e-4);
}

// Spreading two fingers zooms in down to the limit; at the limit the
// reference spread follows the fingers, so pinching back zooms out at once.
TEST_F(BattleCameraTest, APinchZoomsToItsLimitAndTheReversePinchReactsAtOnce) {
    StartPlayable();
    Input::SetTouchSupported(true);
    const float max = Camera_Zoom::Instance()->zoomSize().max;
    const float min = Camera_Zoom::Instance()->zoomSize().min;
    ASSERT_NEAR(size(), max, 1e-4);
    const Vector2 c{640, 360};
    driver.PointerDown(c, 0);
    driver.PointerDown(c + Vector2{100, 0}, 1);
    driver.Step();
    for (int i = 1; i <= 20; ++i) {
        driver.PointerMove(c + Vector2{100.0f + 10.0f * float(i), 0}, 1);
        driver.Step();
    }
    // The spread is measured in the zooming camera's world, so the fingers'
    // screen spread of 3 asks for a size of max / sqrt(3), below min; the
    // size settles near the limit.
    float lowest = size();
    for (int i = 0; i < 150; ++i) {
        driver.Step();
        lowest = std::min(lowest, size());
    }
    EXPECT_GE(lowest, min - 1e-4);
    EXPECT_LT(size(), 0.7f * max);
    // Pinching back reacts within a frame or two.
    const float atLimit = size();
    driver.PointerMove(c + Vector2{250, 0}, 1);
    driver.Step(2);
    EXPECT_GT(size(), atLimit + 0.01f);
    driver.Step(150);
    EXPECT_LE(size(), max + 1e-4);
    driver.PointerUp(c + Vector2{250, 0}, 1);
    driver.PointerUp(c, 0);
    driver.Step();
    Input::SetTouchSupported(false);
    EXPECT_LE(rig().x + halfWidth(), 12 + 1e-4);
    EXPECT_GE(rig().x - halfWidth(), -12 - 1e-4);
}

// While a drag of the controls runs neither pan nor zoom reacts.
TEST_F(BattleCameraTest, ADragOfTheControlsHoldsPanAndZoom) {
    StartPlayable();
    mapCamera()->orthographicSize = Camera_Zoom::Instance()->zoomSize().min;
    pan()->transform().SetPosition({0, 0, 0});
    GetObject* drag = GetObject::Instance();
    EXPECT_TRUE(pan()->canScrollMap());
    EXPECT_TRUE(Camera_Zoom::Instance()->canZoomMap());
    // A running drag: the pan's and the zoom's conditions are false.
    GameObject* unit = Unit<AllyGetMovement>({5, 5, 5});
    AllyGetMovement* source = unit->GetComponent<AllyGetMovement>();
    drag->SelectItem(source);
    PointerEventData e;
    e.pointerId = 3;
    drag->ForceAction(e);
    ASSERT_TRUE(drag->isAction());
    EXPECT_FALSE(pan()->canScrollMap());
    EXPECT_FALSE(Camera_Zoom::Instance()->canZoomMap());
    const float s = size();
    Input::FeedScroll({640, 360}, 1);
    DragMap({640, 360}, {-200, 0}, 10);
    EXPECT_EQ(size(), s);
    EXPECT_EQ(rig(), (Vector3{0, 0, 0}));
    drag->CancelDrag();
    EXPECT_TRUE(pan()->canScrollMap());
}

// Scripted moves: a move to where the rig stands ends at once and keeps the
// size; ViewIn flies to the point with the size following the distance.
TEST_F(BattleCameraTest, ScriptedMovesAndTheShake) {
    StartPlayable();
    Camera_View* view = Camera_View::Instance();
    ASSERT_NE(view, nullptr);
    const float root = view->rootSize();
    pan()->transform().SetPosition({0, 0, 0});
    Camera_View::ViewOut({0, 0, 0}, 1);
    driver.Step();
    EXPECT_FALSE(view->activate());
    EXPECT_EQ(size(), root);

    Camera_View::ViewIn({2, 1, 0}, 0.5f, 0.6f);
    EXPECT_TRUE(view->activate());
    EXPECT_FALSE(pan()->canScrollMap());
    ASSERT_TRUE(driver.RunUntil([&] { return !view->activate(); }, 600));
    EXPECT_NEAR(rig().x, 2, 1e-3);
    EXPECT_NEAR(rig().y, 1, 1e-3);
    EXPECT_NEAR(size(), root * 0.6f, 1e-3);
    EXPECT_TRUE(pan()->canScrollMap());

    GameObject* cam = mapCamera()->gameObject();
    Camera_Vibrate::Vibrate(0.2f, 0.3f);
    driver.Step(3);
    const Vector3 shaken = cam->transform().localPosition();
    EXPECT_LE(std::fabs(shaken.x), 0.3f);
    EXPECT_LE(std::fabs(shaken.y), 0.3f);
    EXPECT_NE(shaken, (Vector3{0, 0, 0}));
    driver.AdvanceRealSeconds(0.3);
    EXPECT_EQ(cam->transform().localPosition(), (Vector3{0, 0, 0}));
    Camera_Vibrate::Vibrate(0);
    driver.Step();
    EXPECT_EQ(cam->transform().localPosition(), (Vector3{0, 0, 0}));
}

} // namespace
} // namespace lw::test

namespace lw::test {
namespace {

// A point carried from the map camera to the interface camera lands where
// the interface camera shows the same screen point; without the other
// camera it comes back as it went.
TEST(PositionChangerTest, APointKeepsItsScreenPointFromOneCameraToTheOther) {
    TestDriver driver;
    Camera* map = CreateObject("Map camera")->AddComponent<Camera>();
    map->id = "main";
    map->orthographicSize = 6;
    map->transform().SetPosition({3, -2, -10});
    const Vector3 p{4, 1, 1};
    EXPECT_EQ(PositionChanger::Change(p, "main", "ui"), p) << "no interface camera yet";
    Camera* ui = CreateObject("UI camera")->AddComponent<Camera>();
    ui->id = "ui";
    ui->orthographicSize = 9;
    const Vector3 q = PositionChanger::Change(p, "main", "ui");
    const Vector2 seen = map->WorldToScreenPoint(p);
    const Vector2 there = ui->WorldToScreenPoint(q);
    EXPECT_NEAR(there.x, seen.x, 0.01f);
    EXPECT_NEAR(there.y, seen.y, 0.01f);
    EXPECT_GT(std::abs(q.x - p.x) + std::abs(q.y - p.y), 0.1f) << "the cameras differ";
}

} // namespace
} // namespace lw::test

/*
 * Checks the shell's static helpers for layers, angles, rounding, texts, delayed switch-off and
 * polylines, then the depth component and the pointer-phase queries. Most helper tests are tables
 * of input and expected output, compared directly. Tests that depend on time or input queue their
 * change first and then move the engine on through the fixture's driver, since components and
 * input react during a step. The pointer tests put a fake UI layer into the event system, so that
 * each one decides which objects lie under the pointer.
 */
#include "ShellTestSupport.h"

#include "platform/Camera.h"
#include "platform/Collider2D.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "shell/EdgeDrawer.h"
#include "shell/Extensions.h"
#include "shell/PhaseInput.h"
#include "shell/Position2DRuntime.h"
#include "shell/Quaternion2D.h"

#include <chrono>
#include <cmath>

namespace lw {
namespace {

using namespace std::chrono_literals;

class ExtensionsTest : public ShellTest {};

TEST_F(ExtensionsTest, LayerTests) {
    GameObject* o = CreateObject("Unit");
    o->SetLayer(5);
    // The second argument is a bit mask and not a layer number: layer 5 is matched by 1 << 5,
    // which is 32.
    EXPECT_TRUE(Extensions::CompareLayer(o, 1u << 5));
    EXPECT_FALSE(Extensions::CompareLayer(o, ~(1u << 5)));
    auto* c = o->AddComponent<EdgeDrawer>();
    // A component is judged by the layer of its object, and one shared bit is enough, so the extra
    // bit 0 does no harm. An empty mask matches nothing.
    EXPECT_TRUE(Extensions::EqualsLayer(c, (1u << 5) | 1u));
    EXPECT_FALSE(Extensions::EqualsLayer(c, 0));
}

TEST_F(ExtensionsTest, SignedAnglesAndLookAt) {
    // Angles are in degrees, positive when the turn is counterclockwise, so swapping the two
    // arguments flips the sign.
    EXPECT_NEAR(Quaternion2D::FromToRotation({1, 0}, {0, 1}), 90, 1e-4);
    EXPECT_NEAR(Quaternion2D::FromToRotation({0, 1}, {1, 0}), -90, 1e-4);
    EXPECT_NEAR(Quaternion2D::FromToRotation({1, 0}, {-1, 0}), 180, 1e-4) << "a zero cross product counts as positive";
    // A zero vector has no direction, so the answer is exactly 0 and not NaN.
    EXPECT_EQ(Quaternion2D::FromToRotation({0, 0}, {1, 0}), 0);
    // Only directions count: lengths 2 and about 4.24 still give a plain 45.
    EXPECT_NEAR(Quaternion2D::FromToRotation({2, 0}, {3, 3}), 45, 1e-4);

    GameObject* o = CreateObject("Arrow");
    o->transform().SetPosition({1, 1, 1});
    // The object stands at (1, 1), so the way to the target is (2, 0). Turning the local up axis
    // (0, 1) onto it takes -90 degrees. The target's z of 99 plays no part.
    Extensions::LookAt(o, {0, 1}, {3, 1, 99});
    EXPECT_NEAR(o->transform().angleZ(), -90, 1e-4);
    // A half turn about y and 30 degrees about z are set first, so the checks below show that
    // LookAt replaces the whole rotation and not just its z part.
    o->transform().SetEulerAngles({0, 180, 30});
    // The target differs from the object's place only in z, so the flat direction is zero and the
    // angle falls back to 0.
    Extensions::LookAt(o, {0, 1}, {1, 1, 5});
    EXPECT_EQ(o->transform().angleZ(), 0) << "looking at its own place clears the rotation";
    EXPECT_FALSE(o->transform().flipY());
}

TEST_F(ExtensionsTest, RoundsHalvesToEven) {
    struct Case {
        float value;
        int decimals;
        float expected;
    };
    // Ties go to the even neighbour: 2.5 gives 2 but 3.5 gives 4. The value 1.25 is exact in
    // binary, so at one decimal it is a true tie between 1.2 and 1.3 and goes to 1.2. For -0.4 the
    // sign of the zero is not checked, as the float comparison takes -0 and 0 as equal.
    const Case cases[] = {{2.5f, 0, 2},       {3.5f, 0, 4}, {1.25f, 1, 1.2f}, {-2.5f, 0, -2},
                          {-3.5f, 0, -4},     {2.4f, 0, 2}, {-2.6f, 0, -3},   {0.5f, 0, 0},
                          {1.006f, 2, 1.01f}, {7, 0, 7},    {-0.4f, 0, 0}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(Extensions::Round(c.value, c.decimals), c.expected) << c.value << " to " << c.decimals;
}

TEST_F(ExtensionsTest, SentenceCaseRaisesOnlyAfterFullStops) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // The start of the text and each full stop arm the raise, and the next letter uses it up.
    // Spaces, digits and further stops leave it armed, which is why "1st" becomes "1St" and "x..
    // y" becomes "X.. Y". Other marks such as ! and ? do not arm it, and capitals already there
    // are kept.
    const Case cases[] = {
        {"hello. world", "Hello. World"},
        {"  ok", "  Ok"},
        {"a.b", "A.B"},
        {"a!b", "A!b"},
        {"what? no", "What? no"},
        {"x.. y", "X.. Y"},
        {"keep UPPER", "Keep UPPER"},
        {"1st. 2nd", "1St. 2Nd"},
        {"", ""},
        {"...", "..."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Extensions::SentenceCase(c.text), c.expected) << c.text;
}

TEST_F(ExtensionsTest, SetOffSwitchesOffAfterScaledTimeWithTheLatestCallback) {
    GameObject* o = CreateObject("Effect");
    std::vector<std::string> calls;
    Extensions::SetOff(o, 0.5f, [&] { calls.push_back("first"); });
    // The second request replaces the callback but not the first deadline. The object goes off
    // about 0.5 s in, and it is "second" that gets called, once.
    Extensions::SetOff(o, 1.0f, [&] { calls.push_back("second"); });
    TimeGame::SetTimeScale(0);
    // With the scale at 0, 120 frames pass without using up any of the delay, so the 0.45 s and
    // 0.1 s below are counted from nothing.
    driver.Step(120);
    EXPECT_TRUE(o->activeSelf()) << "the delay runs in scaled time";
    TimeGame::SetTimeScale(1);
    driver.AdvanceSeconds(0.45);
    EXPECT_TRUE(o->activeSelf());
    driver.AdvanceSeconds(0.1);
    EXPECT_FALSE(o->activeSelf());
    EXPECT_EQ(calls, (std::vector<std::string>{"second"}));

    o->SetActive(true);
    // One more second goes past the 1.0 s deadline of the second request, which would switch the
    // object off again if it were still pending.
    driver.AdvanceSeconds(1);
    EXPECT_TRUE(o->activeSelf()) << "switching off cancelled the other pending switch-off";
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(ExtensionsTest, SetOffIsCancelledWhenTheObjectIsSwitchedOffEarlier) {
    GameObject* o = CreateObject("Coin");
    int calls = 0;
    Extensions::SetOff(o, 0.2f, [&] { ++calls; });
    driver.AdvanceSeconds(0.1);
    // Switching off is what cancels the request, so switching straight back on, with no frame in
    // between, does not revive it.
    o->SetActive(false);
    o->SetActive(true);
    driver.AdvanceSeconds(0.5);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(o->activeSelf());
    // The callback is optional, and an earlier cancellation does not stop a new request from
    // working.
    Extensions::SetOff(o, 0.1f);
    driver.AdvanceSeconds(0.2);
    EXPECT_FALSE(o->activeSelf());
}

TEST_F(ExtensionsTest, RandomPercentUsesTheGameSource) {
    int always = 0, never = 0, half = 0;
    for (int i = 0; i < 400; ++i) {
        always += Extensions::GetRandomPercent(100);
        never += Extensions::GetRandomPercent(0);
        half += Extensions::GetRandomPercent(50);
    }
    EXPECT_EQ(always, 400);
    EXPECT_EQ(never, 0);
    // Of 400 draws at 50 percent, 200 are expected with a standard deviation of 10, so the limits
    // of 140 and 260 lie six deviations away and chance alone will hardly fail the test.
    EXPECT_GT(half, 140);
    EXPECT_LT(half, 260);
    Random::SeedAll(7);
    bool a = Extensions::GetRandomPercent(30), b = Extensions::GetRandomPercent(30);
    // The same seed must replay the same two draws in order, which holds only if the helper draws
    // from the source that SeedAll resets.
    Random::SeedAll(7);
    EXPECT_EQ(Extensions::GetRandomPercent(30), a);
    EXPECT_EQ(Extensions::GetRandomPercent(30), b);
}

TEST_F(ExtensionsTest, RichTextTags) {
    // A colour given as text is put in as it stands, with just the # added.
    EXPECT_EQ(Extensions::ForceColorText("x", "FF0000FF"), "<color=#FF0000FF>x</color>");
    // Channels are scaled to 255 and rounded: 0.5 gives 127.5, written as 80 (128), and 0.7 gives
    // about 178.5, written as B2 (178).
    EXPECT_EQ(Extensions::ForceColorText(12.5f, Color{0.5f, 0.7f, 0, 1}), "<color=#80B200FF>12.5</color>");
    // Channels outside 0 to 1 are clamped before they are written, so 1.5 becomes FF and -1
    // becomes 00. An alpha of 0 is still written out.
    EXPECT_EQ(Extensions::ForceColorText(7, Color{1.5f, -1, 0, 0}), "<color=#FF000000>7</color>");
    EXPECT_EQ(Extensions::ForceSizeText("big", 40), "<size=40>big</size>");
    EXPECT_EQ(Extensions::ForceSizeText(3, 32.5f), "<size=32.5>3</size>");
    EXPECT_EQ(Extensions::ForceColorDamageProperty(10), "<color=#FF6400FF>10</color>");
    EXPECT_EQ(Extensions::ForceColorHpProperty("hp"), "<color=#00FF00FF>hp</color>");
    EXPECT_EQ(Extensions::ForceColorSpeedProperty(1.5), "<color=#00FFFFFF>1.5</color>");
    EXPECT_EQ(Extensions::ForceColorRangeProperty(2), "<color=#FFEB04FF>2</color>");
    EXPECT_EQ(Extensions::ForceColorTimeProperty("3s"), "<color=#2680B2FF>3s</color>");
    // Numbers are written without an exponent and with no more digits than needed: neither 1e+06
    // nor 0.100000001.
    EXPECT_EQ(Extensions::FloatText(1000000), "1000000");
    EXPECT_EQ(Extensions::FloatText(0.1f), "0.1");
}

TEST_F(ExtensionsTest, DurationTexts) {
    struct Case {
        std::chrono::nanoseconds span;
        const char* expected;
    };
    // The day part appears only from 24 hours on, and the hours then start again from 0: 26 hours
    // read as 1 day and 02. Fractions of a second are cut off, so 59 s and 999 ms stay at 59.
    const Case cases[] = {
        {24h + 2h + 3min + 4s, "1 day, 02:03:04"}, {59s, "00:00:59"}, {48h, "2 day, 00:00:00"},
        {23h + 59min + 59s + 999ms, "23:59:59"},   {0s, "00:00:00"},  {-5s, "00:00:-05"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Extensions::GetDisplay(c.span), c.expected);
}

TEST_F(ExtensionsTest, DamageAndHitPointTexts) {
    // The value is divided by 1000 with the fraction dropped, then spread by 2 each way, with the
    // low end held at 1 or more. So 4999 gives 4 and "2 - 6", while 500 gives 0 and "1 - 2"
    // instead of "-2 - 2".
    const std::pair<float, const char*> damage[] = {{10000, "8 - 12"}, {3000, "1 - 5"}, {500, "1 - 2"},
                                                    {4999, "2 - 6"},   {3999, "1 - 5"}, {0, "1 - 2"}};
    for (auto [value, text] : damage)
        EXPECT_EQ(Extensions::GetDamageDisplay(value), text) << value;
    // Below 1000 the number is shown as it is; from there one decimal and k are used, and from a
    // million m. The tie in 1250 goes up to 1.3k, unlike Extensions::Round, which takes 1.25 to
    // 1.2.
    const std::pair<float, const char*> hp[] = {{999, "999"},      {12.5f, "12.5"},    {1000, "1.0k"},
                                                {1250, "1.3k"},    {999900, "999.9k"}, {1500, "1.5k"},
                                                {2500000, "2.5m"}, {1000000, "1.0m"}};
    for (auto [value, text] : hp)
        EXPECT_EQ(Extensions::GetHpDisplay(value), text) << value;
}

// A walk that remembers its segment finds, bit for bit, the point a search
// from the start finds, whichever way and however far the distance moves,
// and a cursor reset for another polyline starts afresh there.
TEST_F(ExtensionsTest, AWalkFromItsCursorFindsThePointsASearchFromTheStartFinds) {
    // The second point is there twice, so the walk must get over a segment of length zero, in both
    // directions, without dividing by that length.
    const std::vector<Vector3> lane = {{0, 0, 0},          {0.7f, 0.3f, 0.3f},   {0.7f, 0.3f, 0.3f},
                                       {2.1f, 1.9f, 1.9f}, {2.2f, -3.3f, -3.3f}, {5.9f, -3.1f, -3.1f}};
    const std::vector<Vector3> shorter = {{1, 1, 1}, {1.3f, 2.9f, 2.9f}};
    struct Case {
        const char* name;
        float from, to, step;
    };
    // A step of 2.9 from the start leaves the first segment, which ends near 0.82, passes the
    // empty one and lands in the third, so a cursor that moved by one segment per call would fall
    // behind.
    const Case cases[] = {
        {"forward from before the start to past the end", -1, 14, 0.013f},
        {"back from past the end", 14, -1, -0.017f},
        {"forward in jumps over several segments", 0, 14, 2.9f},
        {"back in jumps", 13, 0, -4.1f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One cursor serves a whole case, so each lookup starts from where the last one ended; a
        // new one per case keeps the cases apart.
        Extensions::PathCursor cursor;
        // The sign of the step decides which way the end is tested. ASSERT ends the test at the
        // first mismatch, since one wrong segment could otherwise report hundreds of distances.
        for (float d = c.from; c.step > 0 ? d <= c.to : d >= c.to; d += c.step)
            ASSERT_EQ(Extensions::GetPositionAtDistance(lane, d, cursor), Extensions::GetPositionAtDistance(lane, d))
                << "at " << d;
    }
    Extensions::PathCursor cursor;
    // The result is not needed here: the call leaves the cursor in the middle of the lane, so the
    // jumps below start from a remembered segment. They include staying at 9 and leaving the lane
    // at both ends.
    Extensions::GetPositionAtDistance(lane, 9, cursor);
    for (float d : {3.f, 11.f, 0.5f, 9.f, 9.f, -2.f, 30.f})
        EXPECT_EQ(Extensions::GetPositionAtDistance(lane, d, cursor), Extensions::GetPositionAtDistance(lane, d))
            << "moved to " << d;
    // The cursor last served a lane of five segments, while the next polyline has just one, so a
    // remembered position would mean nothing there.
    cursor = {};
    EXPECT_EQ(Extensions::GetPositionAtDistance(shorter, 1, cursor), Extensions::GetPositionAtDistance(shorter, 1));
}

TEST_F(ExtensionsTest, PolylineLengthAndPoints) {
    // The segments are 5, 0 and 2 long, 7 in all. The repeated point covers the empty segment here
    // too.
    std::vector<Vector3> path = {{0, 0, 0}, {3, 4, 0}, {3, 4, 0}, {3, 4, 2}};
    EXPECT_EQ(Extensions::GetLengthPath({}), 0);
    EXPECT_EQ(Extensions::GetLengthPath({{1, 1, 1}}), 0);
    EXPECT_FLOAT_EQ(Extensions::GetLengthPath(path), 7);

    struct Case {
        float distance;
        Vector3 expected;
    };
    // The two ends behave differently. Past the last point the result stays there, as for 100, but
    // a negative distance runs on backwards along the first segment: -5 gives (-3, -4, 0). A
    // distance of 6 is 1 into the last segment, which runs along z.
    const Case cases[] = {
        {0, {0, 0, 0}}, {2.5f, {1.5f, 2, 0}}, {5, {3, 4, 0}},    {6, {3, 4, 1}},
        {7, {3, 4, 2}}, {100, {3, 4, 2}},     {-5, {-3, -4, 0}},
    };
    for (const Case& c : cases) {
        Vector3 p = Extensions::GetPositionAtDistance(path, c.distance);
        EXPECT_NEAR(p.x, c.expected.x, 1e-5) << c.distance;
        EXPECT_NEAR(p.y, c.expected.y, 1e-5) << c.distance;
        EXPECT_NEAR(p.z, c.expected.z, 1e-5) << c.distance;
    }
    EXPECT_EQ(Extensions::GetPositionAtDistance({{2, 2, 2}}, 10), (Vector3{2, 2, 2}));
    EXPECT_EQ(Extensions::GetPositionAtDistance({}, 1), (Vector3{0, 0, 0}));
    // The given z is dropped and y is copied into it, the same depth rule that Position2DRuntime
    // applies below.
    EXPECT_EQ(Extensions::ToPos2D({1, 2, 9}), (Vector3{1, 2, 2}));
    EXPECT_EQ(Extensions::ToPos2D(4, -3, 8), (Vector3{4, -3, -3}));
}

TEST_F(ExtensionsTest, ComponentsOfDirectChildrenOnly) {
    GameObject* parent = CreateObject("Parent");
    GameObject* a = CreateObject("A", parent);
    CreateObject("Empty", parent);
    GameObject* b = CreateObject("B", parent, false);
    GameObject* deep = CreateObject("Deep", CreateObject("Holder", parent));
    auto* ea = a->AddComponent<EdgeDrawer>();
    auto* eb = b->AddComponent<EdgeDrawer>();
    deep->AddComponent<EdgeDrawer>();
    // The result follows the order of the children. A child without the component adds no null
    // entry, and despite the helper's name the one under Holder is left out.
    EXPECT_EQ(Extensions::GetDeepComponentsInChildren<EdgeDrawer>(parent), (std::vector<EdgeDrawer*>{ea, eb}));

    GameObject* lone = CreateObject("Lone");
    CreateObject("Grand", CreateObject("Child", lone))->AddComponent<EdgeDrawer>();
    EXPECT_TRUE(Extensions::GetDeepComponentsInChildren<EdgeDrawer>(lone).empty());
}

TEST_F(ExtensionsTest, DepthRuleAppliesOnceTheObjectMoves) {
    GameObject* o = CreateObject("Unit");
    o->transform().SetPosition({1, 2, 5});
    o->AddComponent<Position2DRuntime>();
    // Here y is 2 and z is 5, so the rule would show at once if it ran on frames without a move.
    driver.Step(3);
    EXPECT_EQ(o->transform().position().z, 5) << "untouched until it moves";
    o->transform().SetPosition({1, 3, 5});
    driver.Step();
    EXPECT_EQ(o->transform().position(), (Vector3{1, 3, 3}));
    o->transform().SetPosition({1, -4, 0});
    driver.Step();
    EXPECT_EQ(o->transform().position().z, -4);
}

// A UI layer that hits its objects everywhere, topmost first.
class FakeUiRaycaster : public IRaycaster {
public:
    std::vector<GameObject*> objects;
    int priority() const override { return 100; }
    // The position is ignored and the hits go out in list order, so a test sets what is on top by
    // the order of its objects.
    void Raycast(Vector2, std::vector<RaycastHit>& out) override {
        for (GameObject* o : objects)
            out.push_back({o, {}});
    }
    bool ScreenPointOf(GameObject*, Vector2&) override { return false; }
};

class PhaseInputTest : public ShellTest {
protected:
    PhaseInputTest() { EventSystem::AddRaycaster(&ui); }
    // The event system holds a plain pointer to the member, so it has to be taken out here, while
    // the member still exists.
    ~PhaseInputTest() override { EventSystem::RemoveRaycaster(&ui); }
    FakeUiRaycaster ui;
};

TEST_F(PhaseInputTest, MouseStandsInForTouchPhases) {
    Vector2 at{100, 100};
    driver.PointerDown(at);
    // A queued press is seen only after a step, and it counts as down for that one frame.
    driver.Step();
    EXPECT_TRUE(PhaseInput::IsTouchDown());
    EXPECT_FALSE(PhaseInput::IsTouchUp()) << "a press is not a release";
    driver.Step();
    EXPECT_FALSE(PhaseInput::IsTouchDown());
    // A held mouse answers to both Stationary and Moved, even though it has not moved here, so
    // callers cannot use it to tell the two apart.
    EXPECT_TRUE(PhaseInput::IsTouch(TouchPhase::Stationary));
    EXPECT_TRUE(PhaseInput::IsTouch(TouchPhase::Moved));
    driver.PointerUp(at);
    driver.Step();
    EXPECT_TRUE(PhaseInput::IsTouchUp());
    EXPECT_FALSE(PhaseInput::IsTouch(TouchPhase::Stationary));
    driver.Step();
    EXPECT_FALSE(PhaseInput::IsTouchUp());
    EXPECT_FALSE(PhaseInput::IsTouch(TouchPhase::Canceled));
}

TEST_F(PhaseInputTest, TouchesReportTheirOwnPhases) {
    Input::SetTouchSupported(true);
    driver.PointerDown({10, 10}, 0);
    driver.Step();
    EXPECT_TRUE(PhaseInput::IsTouchDown());
    driver.PointerDown({50, 50}, 1);
    driver.PointerMove({20, 20}, 0);
    // In this frame finger 0 moves while finger 1 goes down. Both queries hold at once, because
    // each asks whether some finger is in that phase.
    driver.Step();
    EXPECT_TRUE(PhaseInput::IsTouch(TouchPhase::Moved));
    EXPECT_TRUE(PhaseInput::IsTouchDown());
    driver.PointerUp({20, 20}, 0);
    driver.Step();
    EXPECT_TRUE(PhaseInput::IsTouchUp());
    // This is finger 1, which is still held and did not move while finger 0 was lifted.
    EXPECT_TRUE(PhaseInput::IsTouch(TouchPhase::Stationary));
    EXPECT_FALSE(PhaseInput::IsTouchDown());
    driver.PointerUp({50, 50}, 1);
    driver.Step();
}

TEST_F(PhaseInputTest, PointerOverUiObjectsButNotWorldColliders) {
    GameObject* panel = CreateObject("Panel");
    GameObject* button = CreateObject("Button", panel);
    GameObject* other = CreateObject("Other");
    other->SetLayer(5);
    GameObject* cam = CreateObject("Camera");
    cam->AddComponent<Camera>();
    GameObject* unit = CreateObject("Unit");
    // The wide radius keeps the collider under the pointer. With nothing there, the three checks
    // below would pass without testing anything.
    unit->AddComponent<CircleCollider2D>()->radius = 50;
    unit->SetLayer(8);

    driver.PointerMove({640, 360});
    driver.Step();
    EXPECT_FALSE(PhaseInput::IsPointerOverGameObject()) << "a world collider is not UI";
    EXPECT_FALSE(PhaseInput::IsPointerOverGameObject(1u << 8));
    EXPECT_FALSE(PhaseInput::IsPointerOverGameObject(unit));

    // The list changes without a step and the next queries already see it, so the hits are
    // gathered at the time of the call.
    ui.objects = {button, other};
    EXPECT_TRUE(PhaseInput::IsPointerOverGameObject());
    EXPECT_TRUE(PhaseInput::IsPointerOverGameObject(panel)) << "a descendant's hit counts";
    EXPECT_TRUE(PhaseInput::IsPointerOverGameObject(other));
    // The layer query looks through the hits below the top one too: it is the second object that
    // has layer 5. Layer 8 still fails, as only the world collider has it.
    EXPECT_TRUE(PhaseInput::IsPointerOverGameObject(1u << 5));
    EXPECT_FALSE(PhaseInput::IsPointerOverGameObject(1u << 8));
    EXPECT_TRUE(PhaseInput::IsTop(panel));
    EXPECT_FALSE(PhaseInput::IsTop(other)) << "only the topmost hit is on top";

    ui.objects.clear();
    EXPECT_FALSE(PhaseInput::IsTop(panel));
}

TEST_F(PhaseInputTest, WithTouchSupportOnlyTouchesArePointers) {
    GameObject* button = CreateObject("Button");
    ui.objects = {button};
    Input::SetTouchSupported(true);
    // The fake layer hits at every position, so this can be false only because the mouse position
    // is not used once touch is supported.
    EXPECT_FALSE(PhaseInput::IsPointerOverGameObject(button)) << "no finger is down";
    driver.PointerDown({5, 5}, 0);
    driver.Step();
    EXPECT_TRUE(PhaseInput::IsPointerOverGameObject(button));
    driver.PointerUp({5, 5}, 0);
    driver.Step();
}

} // namespace
} // namespace lw

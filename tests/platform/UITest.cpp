/*
 * Exercises the UI layer as a whole: small canvases are built in code or from JSON templates, a
 * driver runs frames and feeds pointer, key and text input, and results are read back from
 * raycasts, screen rectangles, the frame's draw list and event logs. A base fixture prepares
 * screen, camera and object builders; two fixtures derived from it add a ready scroll view and a
 * ready input field. Screen and input are static state, so the base SetUp has to run before a
 * canvas is built. A changed component reaches the draw list with the next stepped frame, while
 * raycasts already see it without one. Screen coordinates are pixels counted from the lower left
 * corner.
 */
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Screen.h"
#include "platform/render/DrawList.h"
#include "platform/render/Graphics.h"
#include "platform/testing/TestDriver.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/UIInput.h"
#include "platform/ui/UIMethods.h"
#include "platform/ui/UIQuery.h"
#include "platform/ui/UISystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace lw {
namespace {

// Tolerance for rectangle edges, a hundredth of a pixel. Checks in world units or ratios give
// their own, tighter bound, because there 0.01 would be as much as a whole pixel (100 units per
// world unit).
constexpr float kEps = 0.01f;

// Compares the four parts with separate EXPECTs, so one failure shows each part that is off. x and
// y are the lower left corner, not the centre that the builders below take.
void ExpectRect(const Rect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.x, x, kEps);
    EXPECT_NEAR(r.y, y, kEps);
    EXPECT_NEAR(r.width, w, kEps);
    EXPECT_NEAR(r.height, h, kEps);
}

// A 1280x720 screen with the "ui" camera at 100 canvas units per world unit,
// so canvas units and screen pixels coincide until the screen changes.
class UITest : public ::testing::Test {
protected:
    // Screen size and touch support are static and outlive a test; some tests end on another
    // screen size, so they are set again here for the next one.
    void SetUp() override {
        Screen::SetSize(1280, 720);
        Input::SetTouchSupported(false);
        auto* cam = CreateObject("UICamera")->AddComponent<Camera>();
        cam->id = "ui";
        // Half the visible height in world units: 720 pixels / 2 / 100 units per world unit = 3.6.
        // The world positions expected further down, such as 6.3 for 630 pixels right of the
        // centre, rest on this number.
        cam->orthographicSize = 3.6f;
    }

    // Canvases of a different sortingOrder are stacked by that number; objects within one canvas
    // are stacked by their place in the hierarchy.
    static GameObject* NewCanvas(const std::string& name, int sortingOrder = 0) {
        GameObject* o = CreateObject(name);
        o->AddComponent<Canvas>()->sortingOrder = sortingOrder;
        return o;
    }
    // A rectangle of `size` whose centre sits `pos` from its parent's centre.
    static RectTransform* Place(GameObject* o, Vector2 pos, Vector2 size) {
        // The object may already have a RectTransform, so an existing one is reused and a second
        // is not added.
        auto* rt = o->GetComponent<RectTransform>();
        if (!rt)
            rt = o->AddComponent<RectTransform>();
        rt->anchoredPosition = pos;
        // sizeDelta equals the size only while both anchors are one point. Tests that spread the
        // anchors afterwards turn the same numbers into a difference from the parent: -20 then
        // means 20 units narrower than the parent.
        rt->sizeDelta = size;
        return rt;
    }
    static GameObject* NewRect(const std::string& name, GameObject* parent, Vector2 pos, Vector2 size) {
        GameObject* o = CreateObject(name, parent);
        Place(o, pos, size);
        return o;
    }
    // The sprite is left unset. Such an image still takes raycasts, which is enough for the hit
    // tests; tests that look at drawing set a sprite name to find it by.
    static Image* NewImage(const std::string& name, GameObject* parent, Vector2 pos, Vector2 size) {
        GameObject* o = CreateObject(name, parent);
        auto* img = o->AddComponent<Image>();
        Place(o, pos, size);
        return img;
    }
    // Makes the button on an image, which gives it something to hit. The listener keeps the
    // `clicks` pointer itself, so the counter must live as long as the button can be pressed; null
    // means no listener is added.
    static Button* NewButton(const std::string& name, GameObject* parent, Vector2 pos, Vector2 size, int* clicks) {
        Image* img = NewImage(name, parent, pos, size);
        auto* b = img->gameObject()->AddComponent<Button>();
        if (clicks)
            b->onClick.AddListener([clicks] { ++*clicks; });
        return b;
    }
    // Raycasts without running a frame and keeps the order of the hits, topmost first. An empty
    // result means that nothing takes raycasts at this point.
    static std::vector<std::string> HitNames(Vector2 screen) {
        std::vector<RaycastHit> hits;
        EventSystem::RaycastAll(screen, hits);
        std::vector<std::string> names;
        for (const RaycastHit& h : hits)
            names.push_back(h.object->name);
        return names;
    }

    // A member of the fixture, and gtest makes a new fixture object for each test, so no pointer
    // held down in one test's driver carries over through it. It is constructed before SetUp runs.
    TestDriver driver;
};

// Checks that the raycast order, the driver's refusals and the clicks that really arrive agree
// with one another, as one full-screen image goes from ignoring raycasts to taking them and back.
TEST_F(UITest, RaycastGivesTopmostFirstAndAnOverlayBlocksWhatLiesUnder) {
    GameObject* canvas = NewCanvas("Canvas");
    int back = 0, front = 0;
    // On screen Back covers x 540..740 and Front x 590..790, both at y 310..410. So x = 700 lies
    // in both, and x = 560 in Back alone.
    NewButton("Back", canvas, {0, 0}, {200, 100}, &back);
    NewButton("Front", canvas, {50, 0}, {200, 100}, &front);
    // A canvas made later but sorted lower lies beneath; one sorted higher lies above.
    NewImage("Floor", NewCanvas("Low", -1), {0, 0}, {1280, 720});
    Image* blocker = NewImage("Blocker", NewCanvas("Popup", 10), {0, 0}, {1280, 720});
    // With this off the highest sorted image is left out of the hit lists, although it covers the
    // whole screen.
    blocker->raycastTarget = false;

    EXPECT_EQ(HitNames({700, 360}), (std::vector<std::string>{"Front", "Back", "Floor"}));
    EXPECT_EQ(HitNames({560, 360}), (std::vector<std::string>{"Back", "Floor"}));

    // The driver refuses to tap what is covered, and says by what.
    DriveResult r = driver.Tap("Canvas/Back");
    // The middle of Back, (640, 360), is inside Front's 590..790 as well. The refusal names the
    // object on top, and `back` stays 0 below because no press was sent through to it.
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.message.find("covered by 'Canvas/Front'"), std::string::npos) << r.message;
    DriveResult tapped = driver.Tap("Canvas/Front");
    ASSERT_TRUE(tapped) << tapped.message;
    EXPECT_EQ(front, 1);
    EXPECT_EQ(back, 0);

    // A full-screen graphic that takes raycasts swallows every touch under it.
    blocker->raycastTarget = true;
    EXPECT_EQ(HitNames({700, 360}).front(), "Blocker");
    r = driver.Tap("Canvas/Front");
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.message.find("covered by 'Popup/Blocker'"), std::string::npos) << r.message;
    // Unlike Tap, this presses a bare screen point without asking what should be there. The count
    // staying at 1 shows that the UI itself keeps the press from Front, not just the driver's
    // check.
    driver.TapScreen({700, 360});
    EXPECT_EQ(front, 1);
    // Close to the screen corner the buttons are far away; the full-screen images are what the
    // pointer is over.
    EXPECT_TRUE(EventSystem::IsPointerOverUI({5, 5}));

    // A group that lets raycasts through opens the way again.
    blocker->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    // blocksRaycasts on the group takes its image out of the hits even though the image's own
    // raycastTarget is still true.
    EXPECT_EQ(HitNames({700, 360}).front(), "Front");
    driver.TapScreen({700, 360});
    EXPECT_EQ(front, 2);
}

TEST_F(UITest, MasksClipRaycastsAndDrawing) {
    GameObject* canvas = NewCanvas("Canvas");
    Image* window = NewImage("Window", canvas, {0, 0}, {200, 200});
    window->gameObject()->AddComponent<RectMask2D>();
    window->sprite = "panel";
    Image* inside = NewImage("Inside", window->gameObject(), {0, 0}, {50, 50});
    Image* spill = NewImage("Spill", window->gameObject(), {150, 0}, {200, 50});
    inside->sprite = spill->sprite = "icon";

    // x = 700 is in the visible part of Spill. x = 790 is inside Spill's own rectangle but outside
    // the mask, and Window ends at 740, so the list is empty there.
    EXPECT_EQ(HitNames({640 + 60, 360}), (std::vector<std::string>{"Spill", "Window"}));
    EXPECT_EQ(HitNames({640 + 150, 360}), std::vector<std::string>{});

    // The draw list is made by a frame; the raycasts above needed none.
    driver.Step();
    const DrawList& frame = Graphics::frame();
    auto icons = frame.SpritesNamed("icon");
    ASSERT_EQ(icons.size(), 2u);
    for (const SpriteDraw* d : icons) {
        EXPECT_EQ(d->pass, 1);
        // Both icons carry the mask's whole rectangle as their clip, not their own overlap with
        // it: Inside, at 50x50, gets the same 200x200 as Spill.
        ExpectRect(d->clip, 540, 260, 200, 200);
    }
    ASSERT_EQ(frame.SpritesNamed("panel").size(), 1u);
    // A negative clip width marks a sprite drawn without a clip. The RectMask2D clips the
    // children, not the graphic on its own object.
    EXPECT_LT(frame.SpritesNamed("panel")[0]->clip.width, 0);

    // A Mask clips too, and may hide its own graphic while still taking raycasts.
    window->gameObject()->AddComponent<Mask>()->showMaskGraphic = false;
    // The new setting needs a frame to reach the draw list. The panel then disappears from it, yet
    // x = 560, where only Window lies, still gives a hit.
    driver.Step();
    EXPECT_TRUE(Graphics::frame().SpritesNamed("panel").empty());
    EXPECT_EQ(HitNames({640 - 80, 360}), std::vector<std::string>{"Window"});
}

// Raycasts work on what a pass over the tree has kept about each object. This test adds, removes,
// disables and destroys components after something was kept, and expects the very next raycast to
// follow.
TEST_F(UITest, WhatThePassKeepsOfAnObjectFollowsItsComponents) {
    GameObject* canvas = NewCanvas("Canvas");
    Image* window = NewImage("Window", canvas, {0, 0}, {200, 200});
    auto* clip = window->gameObject()->AddComponent<RectMask2D>();
    NewImage("Spill", window->gameObject(), {150, 0}, {200, 50});
    GameObject* bare = NewRect("Bare", canvas, {-400, 0}, {100, 100});
    const Vector2 spillOut{640 + 150, 360}, bareAt{640 - 400, 360};
    // Two different reasons for an empty result: Spill's centre at x = 790 is cut off by the mask,
    // while Bare has a rectangle but no graphic that could be hit.
    EXPECT_EQ(HitNames(spillOut), std::vector<std::string>{});
    EXPECT_EQ(HitNames(bareAt), std::vector<std::string>{});
    // Runs a full frame with the mask in place, so that the removal below has to undo something
    // already kept.
    driver.Step();

    Destroy(clip); // removed at once outside a frame
    EXPECT_EQ(HitNames(spillOut), std::vector<std::string>{"Spill"});
    auto* group = window->gameObject()->AddComponent<CanvasGroup>();
    group->blocksRaycasts = false;
    EXPECT_EQ(HitNames(spillOut), std::vector<std::string>{});
    // A disabled group counts as no group: its blocksRaycasts is still false, but Spill can be hit
    // again.
    group->SetEnabled(false);
    EXPECT_EQ(HitNames(spillOut), std::vector<std::string>{"Spill"});

    Image* added = bare->AddComponent<Image>();
    EXPECT_EQ(HitNames(bareAt), std::vector<std::string>{"Bare"});
    driver.Step();
    // Destroyed during a frame: gone from the pass at once, before the flush removes it.
    struct DestroyOnUpdate : Component {
        // Set from outside after the component exists and emptied in the first Update that finds
        // it.
        Component* target = nullptr;
        std::vector<std::string> seen;
        // Destroys and raycasts within the same Update, so the count is taken while the destroyed
        // image still waits for the end-of-frame flush. std::exchange empties `target` first, so
        // the second frame does not destroy the same component again.
        void Update() override {
            if (target)
                Destroy(std::exchange(target, nullptr));
            std::vector<RaycastHit> hits;
            EventSystem::RaycastAll({640 - 400, 360}, hits);
            seen.push_back(std::to_string(hits.size()));
        }
    };
    auto* destroyer = CreateObject("Destroyer")->AddComponent<DestroyOnUpdate>();
    destroyer->target = added;
    // The first frame covers the moment right after Destroy, the second the time after the flush.
    // Both must find nothing at Bare's centre, x = 240.
    driver.Step(2);
    EXPECT_EQ(destroyer->seen, (std::vector<std::string>{"0", "0"}));
}

// Goes through the ways a button may be out of reach, and checks for each the driver's stated
// reason, a raw press and, where it applies, a press from code.
TEST_F(UITest, ButtonFiresOnTapOnlyWhileItTakesInteraction) {
    GameObject* canvas = NewCanvas("Canvas");
    int clicks = 0;
    Button* ok = NewButton("OK", canvas, {0, 0}, {200, 80}, &clicks);
    auto* image = ok->gameObject()->GetComponent<Image>();
    const Vector2 centre{640, 360};

    ASSERT_TRUE(driver.Tap("Canvas/OK"));
    EXPECT_EQ(clicks, 1);

    // Pressed colour while held; a press dragged away and released gives no click.
    driver.PointerDown(centre);
    // Each pointer event gets its own frame, so that the button sees down, move and up one after
    // another and its tint is applied before it is read.
    driver.Step();
    EXPECT_EQ(image->rendererColor(), ok->colors.pressedColor);
    // The button covers y 320..400, so y = 600 is well outside. The release happens there, which
    // makes it no click, and the tint goes back to normal.
    driver.PointerMove({640, 600});
    driver.Step();
    driver.PointerUp({640, 600});
    driver.Step();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(image->rendererColor(), ok->colors.normalColor);

    // One way to put the button out of reach, with the step that undoes it. `says` is a piece of
    // the driver's message. `pressRefused` tells whether Press() from code is refused too; letting
    // raycasts through affects the pointer alone, so it is false there.
    struct Case {
        const char* what;
        std::function<void()> block, unblock;
        const char* says;
        bool pressRefused;
    };
    // Added to the canvas, above the button, to show that a group's settings reach the objects
    // below it.
    CanvasGroup* group = canvas->AddComponent<CanvasGroup>();
    // The lambdas capture by reference and act on the same button and group, so each case has to
    // be undone before the next starts.
    std::vector<Case> cases = {
        {"not interactable", [&] { ok->interactable = false; }, [&] { ok->interactable = true; }, "not interactable",
         true},
        {"a group above not interactable", [&] { group->interactable = false; }, [&] { group->interactable = true; },
         "not interactable", true},
        {"a group above letting raycasts through", [&] { group->blocksRaycasts = false; },
         [&] { group->blocksRaycasts = true; }, "nothing can be hit", false},
        {"inactive", [&] { ok->gameObject()->SetActive(false); }, [&] { ok->gameObject()->SetActive(true); },
         "inactive", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.block();
        DriveResult r = driver.Tap("Canvas/OK");
        EXPECT_FALSE(r.ok);
        EXPECT_NE(r.message.find(c.says), std::string::npos) << r.message;
        // Tap has just refused with a reason. This sends the press to the same place regardless,
        // so that the unchanged count comes from the UI and not from the driver holding back.
        driver.TapScreen(centre);
        EXPECT_EQ(clicks, 1);
        // Press() is called only where it must fail. In the raycast case it could go through and
        // add a click.
        if (c.pressRefused) {
            EXPECT_FALSE(ok->Press());
        }
        // The EXPECTs above don't end the loop, so the count is put back to keep one failed case
        // from failing those after it.
        clicks = 1;
        c.unblock();
    }
    // The disabled colour shows while the button is refused.
    ok->interactable = false;
    // The tint follows `interactable` with a frame, so a Step comes before each colour check.
    driver.Step();
    EXPECT_EQ(image->rendererColor(), ok->colors.disabledColor);
    ok->interactable = true;
    driver.Step();
    EXPECT_EQ(image->rendererColor(), ok->colors.normalColor);
    clicks = 0;
    // After all the cases were undone the button has to work as at the start, which shows that no
    // block was left behind.
    EXPECT_TRUE(driver.Tap("Canvas/OK"));
    EXPECT_EQ(clicks, 1);
}

// Follows a three-tab group through its first frame, a switch, a tap on the active tab and a tap
// with switching off allowed. The shared log holds entries such as "2+" for tab 2 going on and
// "0-" for tab 0 going off.
TEST_F(UITest, ToggleGroupKeepsOneOn) {
    GameObject* canvas = NewCanvas("Canvas");
    auto* group = canvas->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::string> log;
    for (int i = 0; i < 3; ++i) {
        // Tabs sit 200 apart and are 150 wide, so they don't overlap and a tap reaches one tab.
        Image* img = NewImage("Tab" + std::to_string(i), canvas, {float(i) * 200 - 200, 0}, {150, 60});
        // The check mark lies over the middle of its tab and is an image too. A tap on the tab is
        // still accepted, since a child on top does not count as covering its parent.
        Image* check = NewImage("Check", img->gameObject(), {0, 0}, {20, 20});
        auto* t = img->gameObject()->AddComponent<Toggle>();
        t->graphic = Handle<Graphic>(check);
        t->SetGroup(group);
        // `i` is captured by value, because the loop variable is gone when the event fires; `log`
        // is shared by reference. No tab has gone on yet, so the listener also hears the group's
        // own first choice.
        t->onValueChanged.AddListener([&log, i](bool on) { log.push_back(std::to_string(i) + (on ? "+" : "-")); });
        toggles.push_back(t);
    }
    driver.Step();
    // None was on: the group switches the first on.
    EXPECT_TRUE(toggles[0]->isOn());
    EXPECT_EQ(log, (std::vector<std::string>{"0+"}));
    ASSERT_TRUE(driver.Tap("Canvas/Tab2"));
    // The old tab reports going off before the new one reports going on, so a listener doesn't
    // hear of two tabs on at once.
    EXPECT_EQ(log, (std::vector<std::string>{"0+", "0-", "2+"}));
    EXPECT_EQ(group->ActiveToggle(), toggles[2]);
    // A toggle shows its state through the alpha of its graphic's renderer colour, 0 for off and 1
    // for on; the check object itself stays active.
    EXPECT_EQ(toggles[0]->gameObject()->Find("Check")->GetComponent<Image>()->rendererColor().a, 0);
    EXPECT_EQ(toggles[2]->gameObject()->Find("Check")->GetComponent<Image>()->rendererColor().a, 1);
    // Tapping the one that is on changes nothing unless the group allows none.
    ASSERT_TRUE(driver.Tap("Canvas/Tab2"));
    EXPECT_TRUE(toggles[2]->isOn());
    group->allowSwitchOff = true;
    ASSERT_TRUE(driver.Tap("Canvas/Tab2"));
    // The same tap that changed nothing a moment ago now leaves the group with none on.
    EXPECT_FALSE(group->AnyTogglesOn());
}

// Builds overlapping images whose creation order differs from the wanted drawing order, then reads
// order, colour and rectangle from the frame and compares the order with raycasts.
TEST_F(UITest, DrawsInHierarchyAndCanvasOrderWithGroupAlphaAndTint) {
    // Made first but sorted at 5, so its image D has to come after A, B and C even though it is
    // the older canvas.
    GameObject* top = NewCanvas("Top", 5);
    GameObject* canvas = NewCanvas("Canvas");
    Image* a = NewImage("A", canvas, {0, 0}, {100, 100});
    Image* b = NewImage("B", a->gameObject(), {0, 0}, {50, 50});
    Image* c = NewImage("C", canvas, {0, 0}, {100, 100});
    Image* d = NewImage("D", top, {0, 0}, {100, 100});
    a->sprite = "a";
    b->sprite = "b";
    c->sprite = "c";
    d->sprite = "d";
    // A sub-canvas with its own sorting order lifts its subtree above the others.
    GameObject* lifted = NewRect("Lifted", canvas, {0, 0}, {100, 100});
    auto* sub = lifted->AddComponent<Canvas>();
    // Without this flag the sorting order given next would not set the sub-canvas apart. With it E
    // at 9 goes above D at 5, although E's parent canvas is sorted at 0.
    sub->overrideSorting = true;
    sub->sortingOrder = 9;
    NewImage("E", lifted, {0, 0}, {10, 10})->sprite = "e";
    auto* group = canvas->AddComponent<CanvasGroup>();
    group->alpha = 0.5f;
    // Final colour is image colour x renderer colour x group alpha. Red: 1 x 0.5 = 0.5. Alpha: 0.8
    // x 1 x 0.5 = 0.4.
    c->color = {1, 0, 0, 0.8f};
    c->SetRendererColor({0.5f, 1, 1, 1});

    driver.Step();
    const DrawList& frame = Graphics::frame();
    std::vector<int> at;
    for (const char* n : {"a", "b", "c", "d", "e"})
        at.push_back(frame.DrawIndexOf(n));
    EXPECT_LT(at[0], at[1]);
    EXPECT_LT(at[1], at[2]);
    EXPECT_LT(at[2], at[3]);
    EXPECT_LT(at[3], at[4]);
    const SpriteDraw* cs = frame.SpritesNamed("c")[0];
    EXPECT_NEAR(cs->color.r, 0.5f, 1e-5f);
    EXPECT_NEAR(cs->color.a, 0.4f, 1e-5f);
    // The group on Canvas still fades E to 0.5: sorting on its own does not take the sub-canvas
    // out of the group. D belongs to another canvas and stays at 1.
    EXPECT_NEAR(frame.SpritesNamed("e")[0]->color.a, 0.5f, 1e-5f);
    EXPECT_NEAR(frame.SpritesNamed("d")[0]->color.a, 1.0f, 1e-5f);
    ExpectRect(frame.SpritesNamed("a")[0]->rect, 590, 310, 100, 100);
    // Raycasts see the same order.
    std::vector<std::string> hits = HitNames({640, 360});
    // Drawing goes from bottom to top and hits from top to bottom, so this is the drawing order a,
    // b, c, d, e read backwards.
    EXPECT_EQ(hits, (std::vector<std::string>{"E", "D", "C", "B", "A"}));
}

// Covers both directions between RectTransform and Transform: anchors place the object in the
// world, a moved Transform is turned back into an anchored position, and when the anchored
// position is changed later it takes the lead again.
TEST_F(UITest, AnchorsFollowAResizedScreenAndTransformsStayInTheCameraWorld) {
    GameObject* canvas = NewCanvas("Canvas");
    RectTransform* corner = NewRect("Corner", canvas, {-10, -10}, {100, 50})->GetComponent<RectTransform>();
    // Anchors and pivot are all the top right corner, so (-10, -10) puts the rectangle's own top
    // right corner at (1270, 710). With a size of 100x50 its lower left corner is (1170, 660).
    corner->anchorMin = corner->anchorMax = corner->pivot = {1, 1};
    RectTransform* bar = NewRect("Bar", canvas, {0, 10}, {-20, 40})->GetComponent<RectTransform>();
    // The anchors span the bottom edge, so sizeDelta.x = -20 gives 1280 - 20 = 1260 units of
    // width, 10 free on each side. The pivot on the bottom edge makes y = 10 the gap below the
    // bar.
    bar->anchorMin = {0, 0};
    bar->anchorMax = {1, 0};
    bar->pivot = {0.5f, 0};

    struct Case {
        int w, h;
        Rect corner, bar;
    };
    // The canvas matches the height: a wider screen widens it, a smaller one scales it.
    for (const Case& c : {Case{1280, 720, {1170, 660, 100, 50}, {10, 10, 1260, 40}},
                          Case{1600, 720, {1490, 660, 100, 50}, {10, 10, 1580, 40}},
                          Case{640, 360, {585, 330, 50, 25}, {5, 5, 630, 20}}}) {
        // Scale is height / 720. At 1600x720 it is 1, the canvas is 1600 wide and the corner moves
        // to 1600 - 10 - 100 = 1490. At 640x360 it is 0.5, so the 10 unit gap becomes 5 pixels and
        // 100x50 becomes 50x25.
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        Screen::SetSize(c.w, c.h);
        driver.Step();
        ExpectRect(corner->ScreenRect(), c.corner.x, c.corner.y, c.corner.width, c.corner.height);
        ExpectRect(bar->ScreenRect(), c.bar.x, c.bar.y, c.bar.width, c.bar.height);
    }

    // The Transform holds the pivot's place in the "ui" camera's world.
    Screen::SetSize(1280, 720);
    driver.Step();
    Vector3 p = corner->transform().position();
    // The pivot is at pixel (1270, 710), that is (630, 350) from the screen centre, which at 100
    // units per world unit gives (6.3, 3.5).
    EXPECT_NEAR(p.x, 6.3f, 1e-4f);
    EXPECT_NEAR(p.y, 3.5f, 1e-4f);
    // Moving the Transform moves the rectangle: the anchored position follows.
    corner->transform().SetPositionXY({0, 0});
    driver.Step();
    // World (0, 0) is the screen centre. Seen from the anchor in the top right corner this is 640
    // to the left and 360 down. The pivot is the rectangle's top right corner, so the rectangle
    // ends at x = 640 and starts at 540.
    EXPECT_NEAR(corner->anchoredPosition.x, -640, 1e-3f);
    EXPECT_NEAR(corner->anchoredPosition.y, -360, 1e-3f);
    ExpectRect(corner->ScreenRect(), 540, 310, 100, 50);
    // And a changed anchored position wins over the Transform.
    corner->anchoredPosition = {-10, -10};
    // No Step in between: asking for the screen centre brings the placement up to date, and the
    // Transform read after it holds the new place. The right edge is at 1270 and the width 100, so
    // the centre is at 1220.
    EXPECT_NEAR(corner->ScreenCenter().x, 1220, kEps);
    EXPECT_NEAR(corner->transform().position().x, 6.3f, 1e-4f);

    // A copy put at a world position (a pooled pop) shows there.
    GameObject* pop = Instantiate(corner->gameObject(), Vector3{-2, 1, 0}, canvas);
    driver.Step();
    auto* popRect = pop->GetComponent<RectTransform>();
    // World (-2, 1) is 200 left of and 100 above the centre. The copy keeps the top right anchor,
    // so its anchored position is -200 - 640 = -840 and 100 - 360 = -260. Its right edge is at
    // pixel 440, its left edge 100 before that.
    EXPECT_NEAR(popRect->anchoredPosition.x, -200 - 640, 1e-3f);
    EXPECT_NEAR(popRect->anchoredPosition.y, 100 - 360, 1e-3f);
    EXPECT_NEAR(popRect->ScreenRect().x, 440 - 100, kEps);
}

// An expanding canvas keeps its whole reference rectangle on every screen:
// a narrower screen scales it down and adds height, a wider one adds width.
TEST_F(UITest, AnExpandingCanvasFitsTheReferenceOnEveryScreen) {
    GameObject* canvas = NewCanvas("Canvas");
    canvas->GetComponent<Canvas>()->expand = true;
    RectTransform* board = NewRect("Board", canvas, {0, 0}, {1280, 720})->GetComponent<RectTransform>();
    struct Case {
        int w, h;
        float scale;
        Rect board;
    };
    for (const Case& c : {Case{1280, 720, 1, {0, 0, 1280, 720}}, Case{960, 720, 0.75f, {0, 90, 960, 540}},
                          Case{1560, 720, 1, {140, 0, 1280, 720}}, Case{640, 360, 0.5f, {0, 0, 640, 360}}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        Screen::SetSize(c.w, c.h);
        driver.Step();
        EXPECT_NEAR(canvas->GetComponent<Canvas>()->ScreenScale(), c.scale, 1e-5f);
        ExpectRect(board->ScreenRect(), c.board.x, c.board.y, c.board.width, c.board.height);
    }
    Screen::SetSize(1280, 720);
}

// Runs one list through the events that should make its layout run again, and one that should not,
// and checks the exact places each time.
TEST_F(UITest, VerticalLayoutPlacesActiveChildrenAndFitsItsContent) {
    GameObject* canvas = NewCanvas("Canvas");
    GameObject* list = NewRect("List", canvas, {0, 0}, {300, 500});
    auto* layout = list->AddComponent<VerticalLayoutGroup>();
    // The order is left, right, top, bottom: children start at x 490 + 10 = 500, have 300 - 20 =
    // 280 of width, and the first one's top edge is at 610 - 20 = 590.
    layout->padding = {10, 10, 20, 20};
    layout->spacing = 5;
    // Only the width is handed to the layout. Heights stay as the rows were made: 50, 80 and 60.
    layout->childControlWidth = true;
    RectTransform* a = NewRect("A", list, {0, 0}, {40, 50})->GetComponent<RectTransform>();
    GameObject* bObj = NewRect("B", list, {0, 0}, {40, 80});
    // An inactive child takes neither room nor spacing, so C follows A directly until B is
    // switched on.
    bObj->SetActive(false);
    RectTransform* b = bObj->GetComponent<RectTransform>();
    RectTransform* c = NewRect("C", list, {0, 0}, {40, 60})->GetComponent<RectTransform>();
    GameObject* dObj = NewRect("D", list, {100, 0}, {40, 40});
    dObj->AddComponent<LayoutElement>()->ignoreLayout = true;
    // A and B take the whole width; C keeps to its preferred width.
    a->gameObject()->AddComponent<LayoutElement>()->flexibleWidth = 1;
    bObj->AddComponent<LayoutElement>()->flexibleWidth = 1;
    c->gameObject()->AddComponent<LayoutElement>()->preferredWidth = 120;
    // The list spans x 490..790, y 110..610 on screen.
    driver.Step();
    // A reaches from 590 down to 540. After 5 of spacing C reaches from 535 down to 475. D ignores
    // the layout and stays around x = 740, where its own position puts it.
    ExpectRect(a->ScreenRect(), 500, 540, 280, 50);
    ExpectRect(c->ScreenRect(), 500, 475, 120, 60);
    ExpectRect(dObj->GetComponent<RectTransform>()->ScreenRect(), 720, 340, 40, 40);

    bObj->SetActive(true);
    driver.Step();
    // B now takes 535 down to 455, and C moves down by B's height and one spacing, 85, from 475 to
    // 390.
    ExpectRect(b->ScreenRect(), 500, 455, 280, 80);
    ExpectRect(c->ScreenRect(), 500, 390, 120, 60);

    // A child moved by hand stays put until the layout has reason to run again.
    a->anchoredPosition.x += 30;
    driver.Step();
    EXPECT_NEAR(a->ScreenRect().x, 530, kEps);
    // Moving the child by hand is not a reason for the layout to run; this call is, and the next
    // frame takes the 30 units back.
    layout->SetDirty();
    driver.Step();
    EXPECT_NEAR(a->ScreenRect().x, 500, kEps);

    layout->childAlignment = TextAnchor::LowerRight;
    layout->childControlWidth = false;
    driver.Step();
    // Changing the layout's fields is enough to run it again. The rows are aligned to the padding
    // at the right and bottom: 790 - 10 - 120 = 660, and 110 + 20 = 130 for C, the last row. C
    // keeps the 120 of width it was given before.
    ExpectRect(c->ScreenRect(), 660, 130, 120, 60);

    // A size fitter shrinks the list to its children: padding, sizes, spacing.
    list->AddComponent<ContentSizeFitter>()->verticalFit = FitMode::PreferredSize;
    driver.Step();
    EXPECT_NEAR(list->GetComponent<RectTransform>()->rect().height, 20 + 50 + 5 + 80 + 5 + 60 + 20, kEps);
}

// Checks shared-out space in a row, then fixed cells in a grid.
TEST_F(UITest, HorizontalAndGridLayouts) {
    GameObject* canvas = NewCanvas("Canvas");
    GameObject* row = NewRect("Row", canvas, {0, 0}, {400, 100});
    auto* h = row->AddComponent<HorizontalLayoutGroup>();
    h->spacing = 10;
    h->childControlWidth = h->childControlHeight = true;
    // Force-expand shares the spare room on top of the preferred sizes. Three times 50 leaves 380
    // - 150 = 230, or about 76.67 more for each cell, which makes 126.67. In height the cells fill
    // the row's 100.
    h->childForceExpandWidth = h->childForceExpandHeight = true;
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 3; ++i) {
        GameObject* o = NewRect("R" + std::to_string(i), row, {0, 0}, {10, 10});
        o->AddComponent<LayoutElement>()->preferredWidth = 50;
        cells.push_back(o->GetComponent<RectTransform>());
    }
    driver.Step();
    // 400 - 2 x 10 spacing = 380, shared out evenly over the preferred 50 each.
    float w = 380.0f / 3;
    for (int i = 0; i < 3; ++i)
        ExpectRect(cells[size_t(i)]->ScreenRect(), 440 + float(i) * (w + 10), 310, w, 100);

    GameObject* grid = NewRect("Grid", canvas, {0, 0}, {400, 400});
    auto* g = grid->AddComponent<GridLayoutGroup>();
    g->cellSize = {100, 50};
    g->spacing = {10, 20};
    // Five items in three columns give two rows, the second one holding two items.
    g->constraint = GridConstraint::FixedColumnCount;
    g->constraintCount = 3;
    g->childAlignment = TextAnchor::UpperCenter;
    std::vector<RectTransform*> items;
    // The 1x1 size given to the items is replaced by cellSize, as the rectangles below show.
    for (int i = 0; i < 5; ++i)
        items.push_back(NewRect("G" + std::to_string(i), grid, {0, 0}, {1, 1})->GetComponent<RectTransform>());
    driver.Step();
    // Three columns of 100 with 10 between are 320 wide, centred in 400: x from 480.
    ExpectRect(items[0]->ScreenRect(), 480, 510, 100, 50);
    // Column three starts at 480 + 2 x (100 + 10) = 700. The grid's top is y = 560, so the first
    // row is at 510 and the second at 510 - 20 - 50 = 440. The short second row starts at 480 like
    // the first: the block of columns is centred, not each row.
    ExpectRect(items[2]->ScreenRect(), 700, 510, 100, 50);
    ExpectRect(items[3]->ScreenRect(), 480, 440, 100, 50);
    ExpectRect(items[4]->ScreenRect(), 590, 440, 100, 50);
    // Axis 1 is the height: two rows of 50 with 20 between them, 120 in all, not the 400 the grid
    // really has.
    EXPECT_NEAR(LayoutUtility::GetPreferredSize(grid, 1, 400), 50 + 20 + 50, kEps);
}

// The fill is driven through its right anchor: the slider writes its value as a share of the range
// to anchorMax.x, which the checks read next to the value itself.
TEST_F(UITest, SliderFollowsPressAndDrag) {
    GameObject* canvas = NewCanvas("Canvas");
    Image* bg = NewImage("Volume", canvas, {0, 0}, {400, 40});
    auto* slider = bg->gameObject()->AddComponent<Slider>();
    RectTransform* fill = NewImage("Fill", bg->gameObject(), {0, 0}, {0, 0})->rectTransform();
    fill->anchorMin = {0, 0};
    fill->anchorMax = {1, 1};
    slider->fillRect = Handle<RectTransform>(fill);
    slider->maxValue = 10;
    slider->wholeNumbers = true;
    std::vector<float> seen;
    slider->onValueChanged.AddListener([&seen](float v) { seen.push_back(v); });
    driver.Step();
    // The anchor was made 1 above; the first frame has already moved it to the starting value 0.
    EXPECT_EQ(fill->anchorMax.x, 0);

    // The track runs over x 440..840.
    driver.DragScreen({445, 360}, {900, 360}, 8);
    EXPECT_EQ(slider->value(), 10);
    ASSERT_FALSE(seen.empty());
    // Strictly rising whole numbers show that the event fires when the rounded value changes, not
    // for each pointer move.
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i], std::round(seen[i]));
        if (i > 0) {
            EXPECT_GT(seen[i], seen[i - 1]);
        }
    }
    EXPECT_EQ(fill->anchorMax.x, 1);

    // A press alone sets the value under it.
    driver.TapScreen({640, 360});
    // (640 - 440) / 400 = 0.5 of the range 0..10.
    EXPECT_EQ(slider->value(), 5);
    EXPECT_NEAR(fill->anchorMax.x, 0.5f, 1e-6f);

    // A refused slider ignores the pointer; setting from code clamps.
    slider->interactable = false;
    driver.DragScreen({640, 360}, {440, 360});
    EXPECT_EQ(slider->value(), 5);
    seen.clear();
    slider->SetValue(42);
    EXPECT_EQ(slider->value(), 10);
    // Rounded to 3 like a value from the pointer, but the listener is not called, so the log holds
    // just the 10 that SetValue(42) was clamped to.
    slider->SetValueWithoutNotify(3.4f);
    EXPECT_EQ(slider->value(), 3);
    EXPECT_EQ(seen, std::vector<float>{10});
}

// A scroll view recording its hooks, as game code that extends it does.
class RecordingScroll : public ScrollRect {
public:
    std::vector<std::string> log;
    // The overrides replace the base hooks, so each has to call the base itself or the view would
    // lose its own handling. This one runs at the press, before it is known whether a drag will
    // follow.
    void OnInitializePotentialDrag(PointerEventData& e) override {
        log.push_back("press " + std::to_string(e.pointerId));
        ScrollRect::OnInitializePotentialDrag(e);
    }
    void OnBeginDrag(PointerEventData& e) override {
        ScrollRect::OnBeginDrag(e);
        log.push_back("begin " + std::to_string(e.pointerId));
    }
    void OnEndDrag(PointerEventData& e) override {
        log.push_back("end " + std::to_string(e.pointerId));
        ScrollRect::OnEndDrag(e);
    }
};

// Adds a 400x300 view, on screen at y 210..510, over a content 3000 units high with a button near
// its top. `scroll->log` holds the drag hooks and `changes` the vertical positions reported.
class UIScrollTest : public UITest {
protected:
    void SetUp() override {
        // The base SetUp comes first, since the canvas built here needs the screen size and the
        // camera.
        UITest::SetUp();
        GameObject* canvas = NewCanvas("Canvas");
        Image* view = NewImage("Scroll", canvas, {0, 0}, {400, 300});
        view->gameObject()->AddComponent<RectMask2D>();
        scroll = view->gameObject()->AddComponent<RecordingScroll>();
        content = NewRect("Content", view->gameObject(), {0, 0}, {0, 3000})->GetComponent<RectTransform>();
        // The content hangs from the view's top edge and takes its full width. With anchor and
        // pivot both at the top, anchoredPosition.y is the distance scrolled: 0 at the top, 3000 -
        // 300 = 2700 at the end.
        content->anchorMin = {0, 1};
        content->anchorMax = {1, 1};
        content->pivot = {0.5f, 1};
        scroll->content = Handle<RectTransform>(content);
        scroll->horizontal = false;
        // An item near the top of the content: on screen at y 370..450.
        auto* item = NewButton("Item", content->gameObject(), {0, -100}, {300, 80}, &itemClicks);
        auto* itemRect = item->gameObject()->GetComponent<RectTransform>();
        // Anchored to the top of the content: 100 below 510 puts the centre at y = 410.
        itemRect->anchorMin = itemRect->anchorMax = {0.5f, 1};

        scroll->onValueChanged.AddListener([this](Vector2 p) { changes.push_back(p.y); });
        // Lets a frame pass so that a test starts from a placed view.
        driver.Step();
    }
    RecordingScroll* scroll = nullptr;
    RectTransform* content = nullptr;
    int itemClicks = 0;
    std::vector<float> changes;
};

// The normalised position runs against the distance scrolled: y = 2700 x (1 - p). So p = 1 is 0, p
// = 0.5 is 1350 and p = 0 is 2700.
TEST_F(UIScrollTest, NormalisedPositionReadsAndSetsTheContentPlace) {
    // Top of the content at the top of the view: 1; 2700 hidden units below.
    EXPECT_NEAR(scroll->normalizedPosition().y, 1, 1e-4f);
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(content->anchoredPosition.y, 2700, kEps);
    EXPECT_NEAR(scroll->normalizedPosition().y, 0, 1e-4f);
    scroll->SetNormalizedPosition({0, 0.5f});
    EXPECT_NEAR(content->anchoredPosition.y, 1350, kEps);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f, 1e-4f);
    // The listener's entries are looked at after a frame, and the last one must match the position
    // set last.
    driver.Step();
    ASSERT_FALSE(changes.empty());
    EXPECT_NEAR(changes.back(), 0.5f, 1e-4f);
}

// Drags upwards from y = 250, which is inside the view but below the button at 370..450, then
// follows the glide until it ends.
TEST_F(UIScrollTest, DragMovesTheContentAndTheGlideDecays) {
    driver.DragScreen({640, 250}, {640, 450}, 10);
    // The content follows the finger from where the drag began (past the threshold).
    float afterDrag = content->anchoredPosition.y;
    // The finger moves 200 pixels. The part used up by the drag threshold is lost, so the content
    // moves somewhat less but not more.
    EXPECT_GT(afterDrag, 150);
    EXPECT_LE(afterDrag, 200 + kEps);
    // -1 is the pointer id the driver uses when a test gives none. The order is press, begin, end,
    // and the drag must not count as a click on the button.
    EXPECT_EQ(scroll->log.front(), "press -1");
    EXPECT_EQ(scroll->log[1], "begin -1");
    EXPECT_EQ(scroll->log.back(), "end -1");
    EXPECT_EQ(itemClicks, 0);

    float v0 = scroll->velocity().y;
    EXPECT_GT(v0, 100);
    float prev = v0;
    for (int i = 0; i < 30; ++i) {
        driver.Step();
        // The speed may stay equal between two frames but must not grow.
        EXPECT_LE(scroll->velocity().y, prev);
        prev = scroll->velocity().y;
    }
    EXPECT_LT(prev, v0);
    EXPECT_GT(content->anchoredPosition.y, afterDrag);
    // The speed has to become exactly 0, not just small, within the 600 allowed; a glide that
    // fades without end would fail here.
    EXPECT_TRUE(driver.RunUntil([&] { return scroll->velocity().y == 0; }, 600));
    EXPECT_EQ(scroll->velocity().x, 0);

    // StopMovement halts a glide at once.
    driver.DragScreen({640, 250}, {640, 350}, 5);
    ASSERT_GT(scroll->velocity().y, 0);
    scroll->StopMovement();
    float y = content->anchoredPosition.y;
    driver.Step(3);
    // Exact comparison on purpose: after StopMovement even a small drift over three frames is a
    // failure.
    EXPECT_EQ(content->anchoredPosition.y, y);
}

// The press lands on a button, not on the view itself, and has to do two things: stop the glide
// around it and still count as a click.
TEST_F(UIScrollTest, PressStopsAGlideEvenOnAButtonInside) {
    driver.DragScreen({640, 250}, {640, 330}, 6);
    ASSERT_GT(scroll->velocity().y, 0);
    // Drops the entries of the drag above, so that the log compared below starts with the new
    // press.
    scroll->log.clear();
    Vector2 itemAt;
    ASSERT_TRUE(driver.ScreenPointOf(driver.Find("Canvas/Scroll/Content/Item"), itemAt));
    // The drag and glide carry the item upwards, perhaps past the view's top edge at 510, where
    // the mask would cut the point off. 500 keeps it inside, and the check after it makes sure
    // that the item is still there.
    itemAt.y = std::min(itemAt.y, 500.0f);
    ASSERT_EQ(HitNames(itemAt).front(), "Item");
    driver.PointerDown(itemAt, 4);
    driver.Step();
    EXPECT_EQ(scroll->velocity().y, 0);
    // No "begin" follows, as the pointer has not moved. This is why the release can still be a
    // click.
    EXPECT_EQ(scroll->log, std::vector<std::string>{"press 4"});
    driver.PointerUp(itemAt, 4);
    driver.Step();
    EXPECT_EQ(itemClicks, 1);
}

TEST_F(UIScrollTest, ElasticPullSpringsBackAndClampedStops) {
    // Pulling down at the top pulls the content past its edge, less than the finger moved.
    driver.PointerDown({640, 400});
    driver.Step();
    // Ten moves of 20 pixels, one per frame, from y = 400 down to 200. At the top of the content
    // there is nothing further up to show, so this pulls against the edge.
    for (int i = 1; i <= 10; ++i) {
        driver.PointerMove({640, 400 - 20.0f * float(i)});
        driver.Step();
    }
    float pulled = content->anchoredPosition.y;
    EXPECT_LT(pulled, -20);
    // Had the content followed the finger fully it would be near -200. The bound of -180 shows the
    // resistance, the one of -20 that it gives way at all.
    EXPECT_GT(pulled, -180);
    driver.PointerUp({640, 200});
    driver.Step();
    // Gives the spring a second to bring the content back; the wider tolerance of 0.5 allows for a
    // rest of the movement.
    driver.AdvanceRealSeconds(1.0);
    EXPECT_NEAR(content->anchoredPosition.y, 0, 0.5f);

    scroll->movementType = ScrollMovementType::Clamped;
    driver.DragScreen({640, 400}, {640, 200}, 10);
    // The same pull with Clamped: the content does not leave the edge, so there is nothing to
    // spring back from.
    EXPECT_NEAR(content->anchoredPosition.y, 0, kEps);
}

// Each finger moves far enough, 40 and 60 pixels, to start its own drag while the other is still
// down. Both are released before one Step, and the ends still come in the order of release with
// the right ids.
TEST_F(UIScrollTest, TwoFingersKeepTheirPointerIds) {
    driver.PointerDown({600, 300}, 0);
    driver.Step();
    driver.PointerMove({600, 340}, 0);
    driver.Step();
    driver.PointerDown({680, 300}, 1);
    driver.Step();
    driver.PointerMove({680, 360}, 1);
    driver.Step();
    driver.PointerUp({600, 340}, 0);
    driver.PointerUp({680, 360}, 1);
    driver.Step();
    EXPECT_EQ(scroll->log, (std::vector<std::string>{"press 0", "begin 0", "press 1", "begin 1", "end 0", "end 1"}));
}

// Puts a field with text and hint at y = 460 on screen, and writes its three events into one log
// so that their order can be checked as well as their contents.
class UIInputFieldTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        GameObject* canvas = NewCanvas("Canvas");
        Image* box = NewImage("Name", canvas, {0, 100}, {300, 50});
        field = box->gameObject()->AddComponent<InputField>();
        label = NewRect("Text", box->gameObject(), {0, 0}, {280, 40})->AddComponent<Text>();
        hint = NewRect("Placeholder", box->gameObject(), {0, 0}, {280, 40})->AddComponent<Text>();
        hint->text = "Enter name";
        // Neither text takes raycasts, so a press goes to the box that holds the field.
        label->raycastTarget = hint->raycastTarget = false;
        field->textComponent = Handle<Text>(label);
        field->placeholder = Handle<Graphic>(hint);
        field->characterLimit = 5;
        field->onValueChanged.AddListener([this](const std::string& s) { log.push_back("change " + s); });
        field->onSubmit.AddListener([this](const std::string& s) { log.push_back("submit " + s); });
        field->onEndEdit.AddListener([this](const std::string& s) { log.push_back("end " + s); });
        // An object to press that is not the field, around (640, 160).
        NewImage("Elsewhere", canvas, {0, -200}, {100, 100});
        driver.Step();
    }
    // Fed text is taken up by the field in a frame, so a test sees the result only after the Step.
    void Type(const std::string& s) {
        UIInput::FeedText(s);
        driver.Step();
    }
    InputField* field = nullptr;
    Text* label = nullptr;
    Text* hint = nullptr;
    std::vector<std::string> log;
};

TEST_F(UIInputFieldTest, TypedTextIsHeldToTheLimitAndSubmitted) {
    // Typed with no field focused: it is not kept for later, and the log compared at the end has
    // no entry for it.
    Type("ignored");
    EXPECT_EQ(field->text(), "");
    EXPECT_FALSE(UIInput::wantsTextInput());
    ASSERT_TRUE(driver.Tap("Canvas/Name"));
    EXPECT_TRUE(field->isFocused());
    EXPECT_TRUE(UIInput::wantsTextInput());

    // Characters, not bytes, count; control characters are dropped; the tag is text.
    Type("H\xC3\xA9\n<b>");
    EXPECT_EQ(field->text(), "H\xC3\xA9<b>");
    // The field is full, so this changes nothing and fires no event: the log below goes straight
    // from the first change to the first backspace.
    Type("xyz");
    EXPECT_EQ(field->text(), "H\xC3\xA9<b>");
    EXPECT_EQ(label->text, field->text());
    // Rich text is switched off on the label, otherwise the typed <b> would be taken as a tag and
    // not shown.
    EXPECT_FALSE(label->richText);
    EXPECT_FALSE(hint->enabled());

    driver.Key("backspace");
    driver.Key("backspace");
    driver.Key("backspace");
    EXPECT_EQ(field->text(), "H\xC3\xA9");
    // Removes both bytes of the letter at once. Taking one byte would leave half a character in
    // the text.
    driver.Key("backspace");
    EXPECT_EQ(field->text(), "H");
    driver.Key("return");
    EXPECT_FALSE(field->isFocused());
    EXPECT_FALSE(UIInput::wantsTextInput());
    // The whole fed string counts as one change and each backspace as one. Return gives submit
    // first, then end.
    EXPECT_EQ(log, (std::vector<std::string>{"change H\xC3\xA9<b>", "change H\xC3\xA9<b", "change H\xC3\xA9<",
                                             "change H\xC3\xA9", "change H", "submit H", "end H"}));

    field->SetText("abcdefgh");
    // The limit holds for text set from code too: the first five characters stay.
    EXPECT_EQ(field->text(), "abcde");
    field->SetText("");
    // The hint comes back as soon as the text is empty, without the field being focused.
    EXPECT_TRUE(hint->enabled());
}

// Shows the ways out of editing other than return: escape brings back the text from before, a
// press elsewhere keeps what was typed.
TEST_F(UIInputFieldTest, EscapeRestoresAndAPressElsewhereEndsEditing) {
    field->SetTextWithoutNotify("Ann");
    ASSERT_TRUE(driver.Tap("Canvas/Name"));
    Type("a");
    EXPECT_EQ(field->text(), "Anna");
    driver.Key("escape");
    EXPECT_EQ(field->text(), "Ann");
    EXPECT_FALSE(field->isFocused());

    ASSERT_TRUE(driver.Tap("Canvas/Name"));
    Type("e");
    log.clear();
    // The centre of the image Elsewhere. The typed "e" stays, and the one event is "end": leaving
    // by a press does not submit.
    driver.TapScreen({640, 160});
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(log, std::vector<std::string>{"end Anne"});

    field->interactable = false;
    EXPECT_FALSE(driver.Tap("Canvas/Name"));
    field->interactable = true;
    field->readOnly = true;
    // A read-only field accepts the tap, unlike one that is not interactable, but does not take
    // the focus.
    ASSERT_TRUE(driver.Tap("Canvas/Name"));
    EXPECT_FALSE(field->isFocused());
}

// Paths such as "Play/Label" are counted from the root of the template. The test checks that they
// become handles to the right components, that fields left out keep their defaults, and that a
// copy gets handles of its own.
TEST_F(UITest, WidgetsComeFromTemplateJsonWithHandlesInside) {
    nlohmann::json menu = nlohmann::json::parse(R"({
      "name": "Menu",
      "components": [{"type": "Canvas", "sortingOrder": 2}],
      "children": [
        {"name": "Play", "components": [
          {"type": "RectTransform", "anchoredPosition": [0, 200], "sizeDelta": [200, 80]},
          {"type": "Image", "sprite": "button", "color": "#336699"},
          {"type": "Button", "targetGraphic": "Play/Label",
           "colors": {"disabledColor": [0.2, 0.2, 0.2, 0.5]}}],
         "children": [{"name": "Label", "components": [
           {"type": "Text", "text": "<color=#FFCC00>Play</color>", "fontSize": 30, "alignment": 4}]}]},
        {"name": "List", "components": [
          {"type": "RectTransform", "sizeDelta": [300, 200]}, {"type": "Image"}, {"type": "RectMask2D"},
          {"type": "ScrollRect", "content": "List/Content", "horizontal": false, "movementType": 2}],
         "children": [{"name": "Content", "components": [
           {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
            "sizeDelta": [0, 600]},
           {"type": "VerticalLayoutGroup", "spacing": 4, "padding": {"top": 6}, "childControlWidth": true}]}]},
        {"name": "Volume", "components": [
          {"type": "RectTransform", "anchoredPosition": [0, -200], "sizeDelta": [400, 40]},
          {"type": "Image"},
          {"type": "Slider", "fillRect": "Volume/Fill", "value": 0.25}],
         "children": [{"name": "Fill", "components": [
           {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
           {"type": "Image"}]}]}
      ]})");
    GameObject* root = Templates::FromJson(menu, "menu");
    ASSERT_NE(root, nullptr) << (Templates::LastError() ? Templates::LastError()->message : "");
    auto* play = root->Find("Play")->GetComponent<Button>();
    // The path names an object, and the handle found its Text there, though the button's own
    // object has an Image as well.
    EXPECT_EQ(play->targetGraphic.Get(), root->Find("Play/Label")->GetComponent<Text>());
    EXPECT_EQ(play->colors.disabledColor.a, 0.5f);
    // The template gives only disabledColor, so the other colours keep their defaults.
    EXPECT_EQ(play->colors.normalColor, Color::White());
    auto* scroll = root->Find("List")->GetComponent<ScrollRect>();
    EXPECT_EQ(scroll->content.Get(), root->Find("List/Content")->GetComponent<RectTransform>());
    EXPECT_EQ(scroll->movementType, ScrollMovementType::Clamped);
    auto* slider = root->Find("Volume")->GetComponent<Slider>();
    driver.Step();
    EXPECT_EQ(slider->value(), 0.25f);
    // The template sets this anchor to 1; the slider has replaced it with its value's share, 0.25
    // of the range.
    EXPECT_EQ(root->Find("Volume/Fill")->GetComponent<RectTransform>()->anchorMax.x, 0.25f);
    EXPECT_EQ(root->Find("List/Content")->GetComponent<VerticalLayoutGroup>()->padding.top, 6);

    int clicks = 0;
    play->onClick.AddListener([&clicks] { ++clicks; });
    ASSERT_TRUE(driver.Tap("Menu/Play"));
    EXPECT_EQ(clicks, 1);

    // A copy of the live tree points at its own parts.
    GameObject* copy = Instantiate(root);
    auto* copyScroll = copy->Find("List")->GetComponent<ScrollRect>();
    // The handle must have moved along to the copy's own content. If it still pointed at the
    // original's, scrolling the copy would move the wrong list.
    EXPECT_EQ(copyScroll->content.Get(), copy->Find("List/Content")->GetComponent<RectTransform>());
    EXPECT_EQ(copy->Find("Play")->GetComponent<Button>()->targetGraphic.Get(),
              copy->Find("Play/Label")->GetComponent<Text>());

    // A misspelt key makes the whole template fail with null, and the error names the key, so a
    // typing mistake is not passed over silently.
    nlohmann::json bad = {{"name", "Bad"}, {"components", {{{"type", "Button"}, {"onClik", 1}}}}};
    EXPECT_EQ(Templates::FromJson(bad, "bad"), nullptr);
    ASSERT_TRUE(Templates::LastError());
    EXPECT_NE(Templates::LastError()->message.find("onClik"), std::string::npos);
}

// A board whose methods templates bind to its controls.
class TestBoard : public Component {
public:
    // Both records are read by the test to see which board, the original or the copy, a bound call
    // reached.
    int closes = 0;
    std::vector<float> volumes;
    void Close() { ++closes; }
    void SetVolume(float v) { volumes.push_back(v); }
};

TEST_F(UITest, TemplatesBindEventsToComponentMethods) {
    // The type and its methods have to be registered before the template is read, because a name
    // that can't be found makes FromJson fail, as the last cases show.
    ComponentRegistry::Register<TestBoard>("TestBoard");
    UIMethods::Register<TestBoard>("Close", &TestBoard::Close);
    UIMethods::Register<TestBoard>("SetVolume", &TestBoard::SetVolume);
    nlohmann::json board = nlohmann::json::parse(R"({
      "name": "Board",
      "components": [{"type": "Canvas"}, {"type": "TestBoard"}],
      "children": [
        {"name": "Close", "components": [
          {"type": "Image"},
          {"type": "Button", "onClick": [
            {"target": "", "component": "TestBoard", "method": "Close"},
            {"target": "Popup", "component": "GameObject", "method": "SetActive", "argument": false}]}]},
        {"name": "Popup", "components": [{"type": "RectTransform", "anchoredPosition": [0, 300]}]},
        {"name": "Volume", "components": [
          {"type": "RectTransform", "anchoredPosition": [0, -200]}, {"type": "Image"},
          {"type": "Slider", "onValueChanged": [{"target": "", "method": "SetVolume"}]}]}
      ]})");
    GameObject* root = Templates::FromJson(board, "board");
    ASSERT_NE(root, nullptr) << (Templates::LastError() ? Templates::LastError()->message : "");
    // An empty target means the root object, where TestBoard sits. The slider's call names neither
    // component nor argument: the method is found by its name and gets the slider's new value.
    auto* logic = root->GetComponent<TestBoard>();
    int listened = 0;
    root->Find("Close")->GetComponent<Button>()->onClick.AddListener([&] {
        // Code listeners run before the bound calls.
        EXPECT_EQ(logic->closes, 0);
        ++listened;
    });
    ASSERT_TRUE(driver.Tap("Board/Close"));
    EXPECT_EQ(listened, 1);
    EXPECT_EQ(logic->closes, 1);
    EXPECT_FALSE(root->Find("Popup")->activeSelf());
    // Set from code, not by the pointer, and the bound method still receives the value 0.5.
    root->Find("Volume")->GetComponent<Slider>()->SetValue(0.5f);
    EXPECT_EQ(logic->volumes, std::vector<float>{0.5f});

    // A copy's calls reach the copy's own board; code listeners stay behind.
    root->Find("Popup")->SetActive(true);
    // Popup was switched back on before copying, so the copy starts with it active and the check
    // below can see the copy's own button turn it off.
    GameObject* copy = Instantiate(root);
    auto* copyLogic = copy->GetComponent<TestBoard>();
    EXPECT_TRUE(copy->Find("Close")->GetComponent<Button>()->Press());
    EXPECT_EQ(copyLogic->closes, 1);
    EXPECT_EQ(logic->closes, 1);
    // The listener was added in code and belongs to the original's button, so pressing the copy
    // does not raise the count. The calls from the template were copied and now act on the copy's
    // board and popup.
    EXPECT_EQ(listened, 1);
    EXPECT_FALSE(copy->Find("Popup")->activeSelf());
    EXPECT_TRUE(root->Find("Popup")->activeSelf());

    // Three faults, each enough to refuse the template: an unknown method, an unknown component
    // and a missing target. An empty target is valid, a missing one is not.
    for (const char* call : {R"({"target": "", "method": "Clsoe"})",
                             R"({"target": "", "component": "Nope", "method": "Close"})", R"({"method": "Close"})"}) {
        SCOPED_TRACE(call);
        nlohmann::json bad = {{"name", "Bad"},
                              {"components", {{{"type", "Button"}, {"onClick", {nlohmann::json::parse(call)}}}}}};
        EXPECT_EQ(Templates::FromJson(bad, "bad"), nullptr);
    }
}

// A line cut by ellipsis fits its rectangle, ends in "…", never splits a
// character, and leaves the stored text as it was; a line that fits, a
// wrapped text and one without the setting are drawn whole.
TEST_F(UITest, AnEllipsisCutsALongLineToItsRectangleAndLeavesTheTextAsItIs) {
    GameObject* canvas = NewCanvas("Canvas");
    struct Case {
        const char* name;
        std::string text;
        bool ellipsis;
        bool wrap;
        bool cut;
    };
    // Far too wide for 160 units at size 20. The same text serves the cases that must stay whole,
    // so only the settings decide whether it is cut.
    const std::string longName = "Player 1a77ac46621e6425d9a9f2c0f98a51fa";
    const std::string accented =
        "\u00c9lodie "
        "\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9";
    // Wrapping wins over the ellipsis: with both set, the long name is handed over whole.
    const Case cases[] = {
        {"long name", longName, true, false, true},     {"two-byte characters", accented, true, false, true},
        {"fits", "Player 7", true, false, false},       {"wrapped", longName, true, true, false},
        {"no ellipsis", longName, false, false, false},
    };
    int i = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Text* label = NewRect("Name" + std::to_string(i++), canvas, {0, 0}, {160, 40})->AddComponent<Text>();
        label->text = c.text;
        label->fontSize = 20;
        label->ellipsis = c.ellipsis;
        label->wrap = c.wrap;
        driver.Step();
        // The earlier cases' labels are switched off: this one is the only text.
        const std::vector<const TextDraw*> texts = Graphics::frame().Texts();
        // The checks read the first entry, so this makes sure that it is this case's label and not
        // one left active.
        ASSERT_EQ(texts.size(), 1u);
        const TextDraw* drawn = texts[0];
        EXPECT_EQ(label->text, c.text) << "the stored text is left as it is";
        const std::string shown(drawn->text);
        if (!c.cut) {
            EXPECT_EQ(shown, c.text);
        } else {
            ASSERT_GE(shown.size(), 3u);
            // The ellipsis is one character but three bytes in UTF-8, hence the 3 taken off here
            // and when the kept part is split from it below.
            EXPECT_EQ(shown.substr(shown.size() - 3), "\u2026");
            // Measured with the ellipsis included, against the label's width. The screen scale is
            // 1 here, so canvas units and pixels agree.
            EXPECT_LE(Graphics::MeasureText(shown, 20, 0).x, 160);
            const std::string kept = shown.substr(0, shown.size() - 3);
            EXPECT_EQ(c.text.compare(0, kept.size(), kept), 0) << "a prefix of the text";
            // Looks at the first byte that was left out. UTF-8 continuation bytes have the form
            // 10xxxxxx: a cut inside C3 A9 would leave A9 here, and A9 & C0 = 80. A cut before the
            // letter leaves C3, and C3 & C0 = C0.
            EXPECT_NE(static_cast<unsigned char>(c.text[kept.size()]) & 0xC0, 0x80) << "cut at a character";
        }
        // Takes this label out of the next case's frame.
        label->gameObject()->SetActive(false);
    }
}

// Sets fields on the components, halves the screen, and checks that plain settings arrive
// unchanged while rectangles and the font size are scaled.
TEST_F(UITest, ImagesAndTextsCarryTheirSettingsToTheDrawList) {
    GameObject* canvas = NewCanvas("Canvas");
    Image* bar = NewImage("Bar", canvas, {0, 0}, {300, 30});
    bar->sprite = "hpbar";
    bar->fillMethod = FillMethod::Horizontal;
    bar->fillAmount = 0.25f;
    bar->SetMaterialFloat("_EffectAmount", 1);
    bar->SetMaterialFloat("_BrightnessAmount", 0.5f);
    bar->SetMaterialFloat("_ShineLocation", 0.3f);
    EXPECT_EQ(bar->GetMaterialFloat("_ShineLocation"), 0.3f);
    Image* icon = NewImage("Icon", canvas, {0, 100}, {1, 1});
    icon->sprite = "coin";
    // Replaces the 1x1 it was made with by the sprite's own size.
    icon->SetNativeSize();
    Vector2 natural = Graphics::SpriteSize("coin");
    EXPECT_EQ(icon->rectTransform()->size(), natural);
    Text* label = NewRect("Label", canvas, {0, -100}, {200, 40})->AddComponent<Text>();
    label->text = "Wave 3/10";
    label->fontSize = 20;
    label->alignment = TextAnchor::MiddleRight;
    EXPECT_GT(label->preferredWidth(), 0);
    // The preferred width is the measured width of the text, not the 200 of its rectangle.
    EXPECT_EQ(label->preferredWidth(), Graphics::MeasureText(label->text, 20, 0).x);

    // Half the screen: pixels shrink with the canvas, canvas units stay.
    Screen::SetSize(640, 360);
    driver.Step();
    const DrawList& frame = Graphics::frame();
    const SpriteDraw* b = frame.SpritesNamed("hpbar").at(0);
    EXPECT_EQ(b->fill, FillMethod::Horizontal);
    EXPECT_EQ(b->fillAmount, 0.25f);
    EXPECT_EQ(b->material.effectAmount, 1);
    EXPECT_EQ(b->material.brightnessAmount, 0.5f);
    // The centre is (320, 180) and the scale 0.5, so 300x30 becomes 150x15 at (245, 172.5). The
    // rectangle is the whole bar: the fill amount of 0.25 is passed along separately and does not
    // shorten it.
    ExpectRect(b->rect, 245, 172.5f, 150, 15);
    const TextDraw* t = frame.FindText("Wave 3/10");
    ASSERT_NE(t, nullptr);
    EXPECT_NEAR(t->size, 10, 1e-4f);
    EXPECT_EQ(t->align, TextAlign::MiddleRight);
    ExpectRect(t->rect, 270, 120, 100, 20);
}

// Play, Locked, Close and Buy differ in one thing each: free to press, refused itself, under an
// inactive panel, and under a group that is not interactable.
TEST_F(UITest, QueryListsPressableButtonsAndReadsTexts) {
    GameObject* canvas = NewCanvas("Canvas");
    NewButton("Play", canvas, {0, 0}, {100, 50}, nullptr);
    NewButton("Locked", canvas, {0, 100}, {100, 50}, nullptr)->interactable = false;
    GameObject* panel = NewRect("Panel", canvas, {0, 0}, {10, 10});
    NewButton("Close", panel, {0, 0}, {10, 10}, nullptr);
    GameObject* board = NewRect("Board", canvas, {0, 0}, {10, 10});
    board->AddComponent<CanvasGroup>()->interactable = false;
    NewButton("Buy", board, {0, 0}, {10, 10}, nullptr);
    panel->SetActive(false);
    EXPECT_EQ(UIQuery::ActiveButtons(), std::vector<std::string>{"Canvas/Play"});
    panel->SetActive(true);
    // Close now lies over the middle of Play, yet both are listed: the query goes by the buttons'
    // state, not by what covers them.
    EXPECT_EQ(UIQuery::ActiveButtons(), (std::vector<std::string>{"Canvas/Play", "Canvas/Panel/Close"}));

    Text* gold = NewRect("Gold", canvas, {0, 0}, {200, 50})->AddComponent<Text>();
    gold->text = "<color=#FFCC00>12</color> <size=40>gold</size><sprite name=\"coin\"> <bogus>";
    EXPECT_EQ(UIQuery::TextRaw("Canvas/Gold"), gold->text);
    // The known tags go and their contents stay; the sprite tag has no contents and leaves
    // nothing. An unknown tag is kept as ordinary text.
    EXPECT_EQ(UIQuery::TextPlain("Canvas/Gold"), "12 gold <bogus>");
    gold->richText = false;
    EXPECT_EQ(UIQuery::TextPlain("Canvas/Gold"), gold->text);
    EXPECT_EQ(UIQuery::TextRaw("Canvas/Nothing"), std::nullopt);
    // Play exists but has no Text, and the answer is nullopt just as for an object that isn't
    // there.
    EXPECT_EQ(UIQuery::TextRaw("Canvas/Play"), std::nullopt);
}

// A settled canvas places no rectangle in a frame where nothing changed; each
// thing a placement is made from, once changed, gets its rectangles placed
// anew (and then settles again).
TEST_F(UITest, RectanglesArePlacedAgainOnlyWhenWhatTheyFollowChanged) {
    GameObject* canvas = NewCanvas("Canvas");
    GameObject* panel = NewRect("Panel", canvas, {0, 0}, {400, 200});
    RectTransform* fill = NewRect("Fill", panel, {0, 0}, {-20, -20})->GetComponent<RectTransform>();
    fill->anchorMin = {0, 0};
    fill->anchorMax = {1, 1};
    GameObject* loose = CreateObject("Loose", canvas); // no rectangle yet
    // The fitter makes this label as wide as its text, so a longer text has to change the
    // rectangle although no size was set.
    Text* label = NewRect("Label", canvas, {0, 200}, {10, 30})->AddComponent<Text>();
    label->text = "ab";
    label->wrap = false;
    label->gameObject()->AddComponent<ContentSizeFitter>()->horizontalFit = FitMode::PreferredSize;
    GameObject* list = NewRect("List", canvas, {-400, 0}, {100, 400});
    auto* layout = list->AddComponent<VerticalLayoutGroup>();
    layout->childControlWidth = layout->childControlHeight = true;
    // The layout controls both sizes, so a row's height is its preferredHeight and not the 10 it
    // was made with. No preferred width is given, which is why a row ends up 0 wide in the check
    // at the end.
    auto row = [&](const std::string& name, float height) {
        GameObject* o = NewRect(name, list, {0, 0}, {10, 10});
        o->AddComponent<LayoutElement>()->preferredHeight = height;
        return o;
    };
    GameObject* first = row("A", 50);
    GameObject* hidden = row("B", 80);
    hidden->SetActive(false);
    // The last row stands below the others, so its position shows a change in the height of a row
    // above it.
    RectTransform* last = row("C", 60)->GetComponent<RectTransform>();
    driver.Step(2);

    // Read without bringing anything up to date, so that reading places nothing.
    auto lastTop = [&] { return last->transform().position().y; };
    auto fillWidth = [&] { return fill->cachedRect().width; };
    // `probe` reads a value that `apply` must change. The cases run on one tree and build on each
    // other: the screen case, for one, reads the rectangle that the case before it added.
    struct Case {
        const char* change;
        std::function<void()> apply;
        std::function<float()> probe;
    };
    // Some numbers: the panel growing from 400 to 600 takes Fill, 20 narrower, from 380 to 580; on
    // the wider screen the left edge that Loose hangs from moves from 640 to 800 units off the
    // centre.
    const Case cases[] = {
        {"text changed", [&] { label->text = "a much longer line"; },
         [&] { return label->gameObject()->GetComponent<RectTransform>()->cachedRect().width; }},
        {"node enabled", [&] { hidden->SetActive(true); }, lastTop},
        {"layout element set", [&] { first->GetComponent<LayoutElement>()->preferredHeight = 90; }, lastTop},
        {"rect resized",
         [&] {
             panel->GetComponent<RectTransform>()->sizeDelta = {600, 300};
         },
         fillWidth},
        // Kept as an object without one until then: what was kept is not used.
        {"rectangle added",
         [&] {
             auto* rt = loose->AddComponent<RectTransform>();
             rt->anchorMin = rt->anchorMax = {0, 0.5f};
         },
         [&] { return loose->transform().position().x; }},
        {"screen resized", [&] { Screen::SetSize(1600, 720); }, [&] { return loose->transform().position().x; }},
        {"moved by its transform",
         [&] {
             panel->transform().SetPositionXY({1, 1});
         },
         [&] { return panel->GetComponent<RectTransform>()->anchoredPosition.x; }},
        {"child added",
         [&] {
             NewRect("D", list, {0, 0}, {10, 10})->AddComponent<LayoutElement>()->preferredHeight = 5;
         },
         [&] { return float(list->GetComponent<RectTransform>()->uiParts().children.size()); }},
        // Another object in the first row's place: what was kept of the old one is not used.
        {"child replaced",
         [&] {
             Destroy(first);
             first = row("A2", 70);
             first->SetAsFirstSibling();
         },
         lastTop},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        UISystem::ResetWork();
        driver.Step();
        // Shows that the pass did run in this frame. Without it, zero placed rectangles could also
        // mean that nothing was looked at.
        EXPECT_GT(UISystem::work().treeWalks, 0u);
        EXPECT_EQ(UISystem::work().rectsPlaced, 0u);
        const float before = c.probe();
        c.apply();
        // Counts from zero again, so that the placements counted below come from this change.
        UISystem::ResetWork();
        driver.Step();
        EXPECT_GT(UISystem::work().rectsPlaced, 0u);
        EXPECT_NE(c.probe(), before);
    }
    // The replacing row sits on top, where the layout put it.
    ExpectRect(first->GetComponent<RectTransform>()->ScreenRect(), 1600 / 2 - 400 - 50, 360 + 200 - 70, 0, 70);
    // After the last change the tree must settle again; in the loop this is checked for each case
    // by the first half of the next one.
    UISystem::ResetWork();
    driver.Step();
    EXPECT_EQ(UISystem::work().rectsPlaced, 0u);
}

// Frames with no pointer ask the UI nothing; a tap asks it.
TEST_F(UITest, TheUIIsRaycastOnlyForPointerEvents) {
    GameObject* canvas = NewCanvas("Canvas");
    int clicks = 0;
    NewButton("Play", canvas, {0, 0}, {100, 50}, &clicks);
    UISystem::ResetWork();
    driver.Step(30);
    EXPECT_EQ(UISystem::work().raycasts, 0u);
    driver.TapScreen({640, 360});
    EXPECT_EQ(clicks, 1);
    EXPECT_GT(UISystem::work().raycasts, 0u);
}

} // namespace
} // namespace lw

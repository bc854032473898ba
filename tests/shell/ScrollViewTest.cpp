// The menus' scroll views on a 1280x720 screen whose "ui" camera puts one
// canvas unit on one pixel (100 to a world unit): a view of 400 x 300 at the
// centre of the screen.
#include "ShellTestSupport.h"
#include "UiScreen.h"

#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "shell/ScrollRectFixed.h"
#include "shell/ScrollRectPhase.h"
#include "shell/ScrollRectSnap.h"
#include "shell/ScrollRectSnapItem.h"

#include <cmath>

namespace lw {
namespace {

// The constructor sets up the screen and canvas, so a test or a derived fixture just adds its
// view. `content` stays null until one of them has built a list.
class ScrollViewTest : public ShellTest {
protected:
    ScrollViewTest() {
        MakeUiScreen();
        canvas = MakeUiCanvas();
    }

    // A vertical list whose content (3000 high) starts with its top at the view's top.
    ScrollRectFixed* MakeList(bool withPhase = false) {
        // With withPhase the view starts switched off, so the test can add a ScrollRectPhase and
        // fill in its fields before switching the object on, which is when the opening scroll
        // starts.
        GameObject* view = CreateObject("List", canvas, !withPhase);
        view->AddComponent<RectTransform>()->sizeDelta = {400, 300};
        view->AddComponent<Image>();
        view->AddComponent<RectMask2D>();
        auto* scroll = view->AddComponent<ScrollRectFixed>();
        scroll->horizontal = false;
        GameObject* c = CreateObject("Content", view);
        content = c->AddComponent<RectTransform>();
        // The anchors stretch the content along the view's top edge and the pivot is its own top,
        // so a width of 0 means as wide as the view, and anchoredPosition.y is how far the list
        // has been scrolled down from its top.
        content->anchorMin = {0, 1};
        content->anchorMax = {1, 1};
        content->pivot = {0.5f, 1};
        content->sizeDelta = {0, 3000};
        scroll->content = Handle<RectTransform>(content);
        return scroll;
    }

    GameObject* canvas = nullptr;
    RectTransform* content = nullptr;
};

TEST_F(ScrollViewTest, OnlyTheFingerThatTouchedLastMovesTheContent) {
    Input::SetTouchSupported(true);
    ScrollRectFixed* scroll = MakeList();
    driver.Step();
    driver.PointerDown({600, 300}, 0);
    driver.Step();
    for (int i = 1; i <= 5; ++i) {
        driver.PointerMove({600, 300 + 10.0f * float(i)}, 0);
        driver.Step();
    }
    float afterFirst = content->anchoredPosition.y;
    EXPECT_NEAR(afterFirst, 30, 0.01f) << "the finger's 50 less the 20 before the drag began";
    EXPECT_EQ(scroll->pointerID, 0);

    driver.PointerDown({700, 300}, 1);
    driver.Step();
    EXPECT_EQ(scroll->pointerID, 1);
    EXPECT_FALSE(scroll->isDragging()) << "the first finger's drag has been ended";
    // The first finger travels from 350 to 450. If it still held the scroll, these 100 units would
    // show in the content's position.
    for (int i = 1; i <= 5; ++i) {
        driver.PointerMove({600, 350 + 20.0f * float(i)}, 0);
        driver.Step();
    }
    EXPECT_NEAR(content->anchoredPosition.y, afterFirst, 0.01f) << "the first finger no longer scrolls";

    // The second finger goes down 60, from 300 to 240. Less the 20 before a drag begins that
    // leaves about 40, enough to clear the bound of 30 below.
    for (int i = 1; i <= 5; ++i) {
        driver.PointerMove({700, 300 - 12.0f * float(i)}, 1);
        driver.Step();
    }
    float afterSecond = content->anchoredPosition.y;
    EXPECT_LT(afterSecond, afterFirst - 30);
    // Lifting the first finger leaves the second one's drag going.
    driver.PointerUp({600, 450}, 0);
    driver.Step();
    driver.PointerMove({700, 180}, 1);
    driver.Step();
    EXPECT_LT(content->anchoredPosition.y, afterSecond - 20);
    driver.PointerUp({700, 180}, 1);
    driver.Step();
}

TEST_F(ScrollViewTest, SetPositionJumpsWaitsHalfASecondOfRealTimeThenGlidesUntilTouched) {
    ScrollRectFixed* scroll = MakeList();
    driver.Step();
    TimeGame::SetTimeScale(0); // a board over a paused battle
    // The first argument is where the view jumps at once, the second where the glide ends. In
    // normalized terms y = 1 is the top of the content and 0 the bottom. The glide counts as
    // running from this call on, its waiting time included.
    scroll->SetPosition({0, 1}, {0, 0});
    EXPECT_NEAR(scroll->normalizedPosition().y, 1, 1e-4f);
    EXPECT_TRUE(scroll->IsGliding());
    driver.AdvanceRealSeconds(0.45);
    EXPECT_NEAR(scroll->normalizedPosition().y, 1, 1e-4f);
    // 0.45 + 0.25 = 0.7 s since the call, so the glide has been moving for about 0.2 s and must be
    // somewhere between its ends.
    driver.AdvanceRealSeconds(0.25);
    float mid = scroll->normalizedPosition().y;
    EXPECT_LT(mid, 0.9f);
    EXPECT_GT(mid, 0.1f);

    // A touch on the view stops the glide where it is.
    driver.PointerDown({640, 360});
    driver.Step();
    float held = scroll->normalizedPosition().y;
    EXPECT_FALSE(scroll->IsGliding());
    driver.PointerUp({640, 360});
    // Longer than the wait before a glide, so one that had merely been put off by the touch would
    // show here.
    driver.AdvanceRealSeconds(0.5);
    EXPECT_NEAR(scroll->normalizedPosition().y, held, 1e-4f);

    // Left alone, a glide reaches its end and finishes.
    scroll->SetPosition({0, 0.5f}, {0, 0});
    EXPECT_TRUE(driver.RunUntil([&] { return !scroll->IsGliding(); }, 600));
    EXPECT_NEAR(scroll->normalizedPosition().y, 0, 1e-4f);
    // StopMovement ends a glide as well.
    scroll->SetPosition({0, 1}, {0, 0});
    // No time has passed since SetPosition, so this ends a glide that is still waiting to move.
    scroll->StopMovement();
    EXPECT_FALSE(scroll->IsGliding());
    EXPECT_FALSE(scroll->IsMoving());
}

TEST_F(ScrollViewTest, AGlideToWhereTheViewCannotGoEnds) {
    ScrollRectFixed* scroll = MakeList();
    // 100 high in a view of 300 leaves no distance to scroll, so the normalized position may never
    // equal the target. The glide has to end by some other condition than arriving.
    content->sizeDelta = {0, 100}; // smaller than the view: it rests where it is
    driver.Step();
    scroll->SetPosition({0, 0}, {0, 1});
    EXPECT_TRUE(driver.RunUntil([&] { return !scroll->IsGliding(); }, 300)) << "no glide that runs for ever";

    scroll->movementType = ScrollMovementType::Clamped;
    // The content is still the short one; a clamped view has no halfway position to reach either.
    scroll->SetPosition({0, 1}, {0, 0.5f});
    EXPECT_TRUE(driver.RunUntil([&] { return !scroll->IsGliding(); }, 300));
}

TEST_F(ScrollViewTest, ScrollRectPhasePlaysItsOpeningScrollEachTimeItIsSwitchedOn) {
    ScrollRectFixed* scroll = MakeList(true);
    auto* phase = scroll->gameObject()->AddComponent<ScrollRectPhase>();
    phase->start = {0, 0};
    phase->end = {0, 1};
    // Switching on finds the scroll rect and jumps to the start position within this call; no
    // frame is stepped before the checks. The list then opens at its bottom and glides to its top.
    scroll->gameObject()->SetActive(true);
    EXPECT_EQ(phase->scrollRect.Get(), scroll);
    EXPECT_NEAR(scroll->normalizedPosition().y, 0, 1e-4f);
    EXPECT_TRUE(driver.RunUntil([&] { return !scroll->IsGliding(); }, 600));
    EXPECT_NEAR(scroll->normalizedPosition().y, 1, 1e-3f);
    scroll->gameObject()->SetActive(false);
    scroll->gameObject()->SetActive(true);
    EXPECT_NEAR(scroll->normalizedPosition().y, 0, 1e-4f);
}

// A horizontal snapping list: five items 200 apart, item i's centre 100 + 200 i
// from the content's left edge, which sits at the view's centre at 0.
class SnapTest : public ScrollViewTest {
protected:
    SnapTest() {
        GameObject* view = CreateObject("Heroes", canvas);
        view->AddComponent<Image>();
        view->GetComponent<RectTransform>()->sizeDelta = {400, 300};
        scroll = view->AddComponent<ScrollRectFixed>();
        scroll->vertical = false;
        scroll->inertia = false;
        // Item 0 in the centre puts the content's left edge at -100 while the view's is at -200.
        // An unrestricted list allows that gap of 100; one held to its bounds would be pulled away
        // from the item.
        scroll->movementType = ScrollMovementType::Unrestricted;
        GameObject* c = CreateObject("Content", view);
        content = c->AddComponent<RectTransform>();
        content->pivot = {0, 0.5f};
        content->sizeDelta = {1000, 300};
        // Starts with item 0 centred: -100 + 100 = 0. In general item i is centred at x = -(100 +
        // 200 i), which gives the positions the tests expect.
        content->anchoredPosition = {-100, 0};
        scroll->content = Handle<RectTransform>(content);
        snap = view->AddComponent<ScrollRectSnap>();
        for (int i = 0; i < 5; ++i) {
            GameObject* item = CreateObject("Hero" + std::to_string(i), c);
            item->AddComponent<Image>();
            auto* rt = item->GetComponent<RectTransform>();
            rt->anchorMin = rt->anchorMax = {0, 0.5f};
            rt->sizeDelta = {180, 200};
            // Item 3 sits 40 higher than the others, so a snap that followed the item's height
            // would move the content off y = 0.
            rt->anchoredPosition = {100 + 200.0f * float(i), i == 3 ? 40.0f : 0.0f};
            // With the items 200 apart and a reach of 50 on either side, no two can be in the
            // centre at once, and between two neighbours there is a stretch where none is.
            item->AddComponent<ScrollRectSnapItem>()->distance = 0.5f; // 50 canvas units
            items.push_back(item);
        }
        // Set before the first step, so the report about item 0, which is centred from the start,
        // is recorded too.
        snap->onCenter = [this](GameObject* item) { centred.push_back(item->name); };
        driver.Step();
    }

    // Finds the item whose own flag says it is in the centre; null while the content rests between
    // two items.
    GameObject* Centred() const {
        for (GameObject* i : items)
            if (i->GetComponent<ScrollRectSnapItem>()->center)
                return i;
        return nullptr;
    }

    ScrollRectFixed* scroll = nullptr;
    ScrollRectSnap* snap = nullptr;
    std::vector<GameObject*> items;
    std::vector<std::string> centred;
};

TEST_F(SnapTest, SetItemGlidesTheItemToTheAnchorAndNextAndPreviosStepWithoutWrapping) {
    EXPECT_EQ(centred, std::vector<std::string>{"Hero0"}) << "resting in the centre tells once";
    // Hero0 has been reported as centred, but that does not make it the current item. Next()
    // counts from an item chosen through SetItem, and none has been chosen yet.
    snap->Next();
    EXPECT_EQ(snap->itemCurrent.Get(), nullptr) << "no current item: nothing happens";
    EXPECT_FALSE(scroll->IsGliding());

    snap->SetItem(items[2]);
    EXPECT_TRUE(driver.RunUntil([&] { return !scroll->IsGliding(); }, 600));
    EXPECT_NEAR(content->anchoredPosition.x, -500, 0.01f);
    EXPECT_EQ(Centred(), items[2]);
    // On the way from -100 to -500 the content crosses -300, where item 1 is centred.
    EXPECT_EQ(centred, (std::vector<std::string>{"Hero0", "Hero1", "Hero2"})) << "each passed through the centre";

    // A horizontal list ignores the item's height when centring it.
    snap->Next();
    EXPECT_EQ(snap->itemCurrent.Get(), items[3]);
    EXPECT_TRUE(driver.RunUntil([&] { return !scroll->IsGliding(); }, 600));
    EXPECT_NEAR(content->anchoredPosition.x, -700, 0.01f);
    EXPECT_EQ(content->anchoredPosition.y, 0);

    snap->Next();
    driver.RunUntil([&] { return !scroll->IsGliding(); }, 600);
    // A refused step leaves the last item current and starts no glide, so the scroll rect is idle
    // at once.
    snap->Next();
    EXPECT_EQ(snap->itemCurrent.Get(), items[4]) << "no step past the last";
    EXPECT_FALSE(scroll->IsGliding());
    snap->SetItem(items[0]);
    driver.RunUntil([&] { return !scroll->IsGliding(); }, 600);
    snap->Previos();
    EXPECT_EQ(snap->itemCurrent.Get(), items[0]) << "nor before the first";
    EXPECT_NEAR(content->anchoredPosition.x, -100, 0.01f);
}

TEST_F(SnapTest, AfterADragTheItemThatCameToTheCentreSnapsToTheAnchor) {
    centred.clear();
    // About two items to the left; the content keeps where the finger left it.
    driver.DragScreen({640, 360}, {640 - 430, 360}, 20);
    EXPECT_FALSE(scroll->IsMoving());
    GameObject* nearest = Centred();
    // The finger travels 430, of which about 20 go by before the drag begins: the content stops
    // near -510, within 50 of item 2's place at -500.
    ASSERT_EQ(nearest, items[2]);
    EXPECT_NE(std::abs(content->anchoredPosition.x + 500), 0) << "not yet exactly on it";
    EXPECT_EQ(centred, (std::vector<std::string>{"Hero1", "Hero2"}));
    snap->SetItem(nearest);
    EXPECT_TRUE(driver.RunUntil([&] { return !scroll->IsGliding(); }, 600));
    EXPECT_NEAR(content->anchoredPosition.x, -500, 0.01f);
    // The snap moves the content by about 10, all of it inside item 2's reach. An item is reported
    // again only after it has left the centre.
    EXPECT_EQ(centred, (std::vector<std::string>{"Hero1", "Hero2"})) << "resting inside the centre tells once";

    // Dragged back over the first item and on: it is told again.
    driver.DragScreen({640, 360}, {640 + 430, 360}, 20);
    // From -500 the content moves right by about 410 to roughly -90, past item 1 at -300 and into
    // the reach of item 0 at -100. Hero2 is not told again, since the drag starts inside its
    // reach.
    EXPECT_EQ(centred, (std::vector<std::string>{"Hero1", "Hero2", "Hero1", "Hero0"}));

    // A touch during the snap's glide stops it where it is.
    snap->SetItem(items[4]);
    // Lets the glide towards item 4 at -900 run for a few frames, so the touch lands on a view
    // that is still far from its end.
    driver.Step(5);
    driver.PointerDown({640, 360});
    driver.Step();
    float held = content->anchoredPosition.x;
    EXPECT_FALSE(scroll->IsGliding());
    driver.PointerUp({640, 360});
    driver.Step(30);
    // With inertia off nothing carries the content on after the finger lifts, so the position can
    // be compared exactly.
    EXPECT_EQ(content->anchoredPosition.x, held);
}

} // namespace
} // namespace lw

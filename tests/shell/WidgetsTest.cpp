// The small UI widgets on a 1280x720 screen whose "ui" camera puts one canvas
// unit on one pixel, so sizes read as pixels.
#include "ShellTestSupport.h"
#include "UiScreen.h"

#include "platform/Time.h"
#include "platform/render/DrawList.h"
#include "platform/render/Graphics.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "shell/BorderHightlight.h"
#include "shell/ButtonKeyBoard.h"
#include "shell/CanvasGroupExtension.h"
#include "shell/GameObjectRenderer.h"
#include "shell/ImageColor.h"
#include "shell/ImageMaterial.h"
#include "shell/ImageSprite.h"
#include "shell/ImageUI.h"
#include "shell/ParticleDisableCallback.h"
#include "shell/ParticleInteract.h"
#include "shell/Shiny.h"
#include "shell/SliderValueCatcher.h"
#include "shell/TextSizeFilter.h"

#include <cmath>

namespace lw {
namespace {

class WidgetsTest : public ShellTest {
protected:
    WidgetsTest() {
        MakeUiScreen();
        canvas = MakeUiCanvas();
        driver.Step();
    }

    // Adds no RectTransform itself: it relies on Image bringing one along, and sets position and
    // size on that. Without a parent the image goes directly under the test's canvas.
    Image* NewImage(const char* name, Vector2 pos, Vector2 size, GameObject* parent = nullptr) {
        GameObject* o = CreateObject(name, parent ? parent : canvas);
        auto* img = o->AddComponent<Image>();
        auto* rt = o->GetComponent<RectTransform>();
        rt->anchoredPosition = pos;
        rt->sizeDelta = size;
        return img;
    }

    GameObject* canvas = nullptr;
};

TEST_F(WidgetsTest, ImageMaterialGreysAndDimsItsOwnImageOnly) {
    Image* locked = NewImage("Locked", {-200, 0}, {100, 100});
    locked->sprite = "button_play";
    // The control image. It never gets an ImageMaterial, so it must still be drawn with the
    // defaults, effect 0 and brightness 1.
    Image* open = NewImage("Open", {200, 0}, {100, 100});
    open->sprite = "button_shop";
    auto* material = locked->gameObject()->AddComponent<ImageMaterial>();
    EXPECT_EQ(material->image(), locked);

    struct Case {
        const char* property;
        float value;
    };
    // Values stay set from round to round. After the loop the effect is back at 0 but the
    // brightness is still 0.6, which is why the drawn image below shows 0.6 with no further call.
    for (Case c : {Case{"_EffectAmount", 1}, Case{"_BrightnessAmount", 0.6f}, Case{"_EffectAmount", 0}}) {
        SCOPED_TRACE(c.property);
        material->SetFloat(c.property, c.value);
        EXPECT_FLOAT_EQ(material->GetFloat(c.property), c.value);
        EXPECT_TRUE(locked->enabled()) << "switched on again after the change";
    }
    material->SetFloat("_EffectAmount", 1);
    driver.Step();
    // Looks the images up in the drawn frame by sprite name, so the two need different sprites,
    // and a frame must have been stepped since the last change.
    auto drawnLocked = Graphics::frame().SpritesNamed("button_play");
    auto drawnOpen = Graphics::frame().SpritesNamed("button_shop");
    ASSERT_EQ(drawnLocked.size(), 1u);
    ASSERT_EQ(drawnOpen.size(), 1u);
    EXPECT_FLOAT_EQ(drawnLocked.front()->material.effectAmount, 1);
    EXPECT_FLOAT_EQ(drawnLocked.front()->material.brightnessAmount, 0.6f);
    EXPECT_FLOAT_EQ(drawnOpen.front()->material.effectAmount, 0);
    EXPECT_FLOAT_EQ(drawnOpen.front()->material.brightnessAmount, 1);

    // Only x and y are kept; the 9 in z comes back as 0.
    material->SetMainOffset({0.25f, 0.5f, 9});
    EXPECT_EQ(material->mainOffset(), (Vector3{0.25f, 0.5f, 0}));

    // No Image on this object, so there is nothing to set: the write is dropped and the read gives
    // 0.
    auto* bare = CreateObject("Bare")->AddComponent<ImageMaterial>();
    bare->SetFloat("_EffectAmount", 1);
    EXPECT_EQ(bare->GetFloat("_EffectAmount"), 0);
}

TEST_F(WidgetsTest, ImageSwitchersPickByIndexAndIgnoreIndicesOutside) {
    Image* tab = NewImage("Tab", {0, 0}, {10, 10});
    auto* ui = tab->gameObject()->AddComponent<ImageUI>();
    ui->sprs = {"tab_off", "tab_on"};
    ui->SetIndex(1);
    EXPECT_EQ(tab->sprite, "tab_on");
    Vector2 native = Graphics::SpriteSize("tab_on");
    EXPECT_EQ(tab->rectTransform()->size(), native) << "resized to the sprite";

    // With the flag off SetIndex changes the sprite but leaves the rectangle alone. The 30 x 20
    // set next is there to show that.
    ui->updateImage = false;
    tab->rectTransform()->sizeDelta = {30, 20};
    ui->SetIndex(0);
    EXPECT_EQ(tab->sprite, "tab_off");
    EXPECT_EQ(tab->rectTransform()->size(), (Vector2{30, 20}));

    auto* border = tab->gameObject()->AddComponent<ImageColor>();
    border->colors = {{1, 1, 1, 1}, {0.5f, 0.5f, 0.5f, 1}};
    border->SetIndex(1);
    EXPECT_EQ(tab->color, (Color{0.5f, 0.5f, 0.5f, 1}));

    // Both lists hold two entries, so -1 is just below the range, 2 just past its end and 7 well
    // outside.
    for (int bad : {-1, 2, 7}) {
        SCOPED_TRACE(bad);
        // Cleared each round so that the count is one message from each of the two components.
        logged.clear();
        ui->SetIndex(bad);
        border->SetIndex(bad);
        EXPECT_EQ(tab->sprite, "tab_off");
        EXPECT_EQ(tab->color, (Color{0.5f, 0.5f, 0.5f, 1}));
        EXPECT_EQ(logged.size(), 2u);
    }

    auto* hero = tab->gameObject()->AddComponent<ImageSprite>();
    hero->Setup("hero_andor");
    EXPECT_EQ(tab->sprite, "hero_andor");
}

TEST_F(WidgetsTest, TextSizeFilterFitsTheControlledAxesAndWaitsForAChange) {
    GameObject* o = CreateObject("Price", canvas);
    auto* rt = o->AddComponent<RectTransform>();
    rt->sizeDelta = {50, 40};
    auto* text = o->AddComponent<Text>();
    text->fontSize = 20;
    text->wrap = true;
    auto* fit = o->AddComponent<TextSizeFilter>();
    fit->text = Handle<Text>(text);
    // Only the width is fitted at first, so the height must keep the 40 set above although padding
    // and limits are given for it too.
    fit->controlAxes = TextSizeFilter::Mode::Horizontal;
    fit->padding = {20, 8};
    fit->minSize = {60, 0};
    fit->maxSize = {300, 100};

    // The text's width laid out within the limit, clamped to [60, 300], plus the padding.
    float previous = 0;
    // Ordered from short to long, so the width may never shrink from one round to the next. The
    // largest possible is 300 + 20 = 320.
    for (const char* t : {"9", "12,500 gems for you", "A very long line that must wrap inside the limit"}) {
        SCOPED_TRACE(t);
        text->text = t;
        driver.Step();
        float expected = std::clamp(Graphics::MeasureText(t, 20, 300).x, 60.0f, 300.0f) + 20;
        EXPECT_NEAR(rt->size().x, expected, 0.01f);
        // Zero marks the first round. "9" is narrower than the minimum, so the width is 60 + 20 =
        // 80.
        if (previous == 0) {
            EXPECT_NEAR(rt->size().x, 80, 0.01f) << "a short text sits on the minimum";
        }
        EXPECT_GE(rt->size().x, previous);
        EXPECT_LE(rt->size().x, 320);
        EXPECT_NEAR(rt->size().y, 40, 0.01f) << "the height is not controlled";
        // lastText remembers the text last fitted, so that a new text can be told from an
        // unchanged one.
        EXPECT_EQ(fit->lastText, t);
        previous = rt->size().x;
    }

    // Neither the text nor the rectangle changed: nothing is refitted.
    float width = rt->size().x;
    // A new font size alone is not one of the changes the filter watches for, so the old width
    // stays even though the text would now measure larger.
    text->fontSize = 40;
    driver.Step(3);
    EXPECT_NEAR(rt->size().x, width, 0.01f);
    // A change of the rectangle refits.
    rt->SetSizeWithCurrentAnchors(RectAxis::Vertical, 60);
    driver.Step();
    // The height was changed, yet the width grows: the refit measures the text again and now picks
    // up font size 40.
    EXPECT_GT(rt->size().x, width);

    // Both axes: a wrapped text grows in height up to the limit.
    fit->controlAxes = TextSizeFilter::Mode::Both;
    // Back to 20 to match the size passed to MeasureText below.
    text->fontSize = 20;
    text->text = "one two three four five six seven eight nine ten eleven twelve thirteen fourteen";
    driver.Step();
    Vector2 wrappedSize = Graphics::MeasureText(text->text, 20, 300);
    EXPECT_NEAR(rt->size().x, std::clamp(wrappedSize.x, 60.0f, 300.0f) + 20, 0.01f);
    float wrapped = wrappedSize.y;
    // The limit applies before the padding, so the height can reach 100 + 8 = 108. The minimum
    // height is 0 and needs no clamp here.
    EXPECT_NEAR(rt->size().y, std::min(wrapped, 100.0f) + 8, 0.01f);
}

TEST_F(WidgetsTest, SliderValueCatcherShowsAWholePercentAfterTheFirstChange) {
    Image* track = NewImage("Volume", {0, 0}, {400, 40});
    auto* slider = track->gameObject()->AddComponent<Slider>();
    slider->maxValue = 1;
    GameObject* label = CreateObject("Label", track->gameObject());
    auto* text = label->AddComponent<Text>();
    text->text = "volume";
    // Sits on the label under the slider and is given no reference to it, so it has to find the
    // slider by itself.
    label->AddComponent<SliderValueCatcher>();
    EXPECT_EQ(text->text, "volume");
    struct Case {
        float value;
        const char* shown;
    };
    // The percentage is cut, not rounded: 0.999 gives 99.9 and shows 99%. The 0 comes after the 1
    // so that it counts as a change.
    for (Case c : {Case{0.333f, "33%"}, Case{1, "100%"}, Case{0, "0%"}, Case{0.999f, "99%"}}) {
        slider->SetValue(c.value);
        EXPECT_EQ(text->text, c.shown) << c.value;
    }
}

TEST_F(WidgetsTest, CanvasGroupExtensionTintsTheWholeSubtreeWhenItsColourChanges) {
    Image* board = NewImage("Board", {0, 0}, {400, 400});
    Image* icon = NewImage("Icon", {0, 0}, {50, 50}, board->gameObject());
    // The row has no graphic of its own, so the label is reached only if the tint goes on through
    // such objects.
    GameObject* row = CreateObject("Row", board->gameObject());
    auto* label = CreateObject("Label", row)->AddComponent<Text>();
    // Made with a transparent colour, as a scene leaves it before the screen sets one.
    board->gameObject()->SetActive(false);
    // Added while the board is inactive, so the transparent colour is in place before the
    // component first runs.
    auto* tint = board->gameObject()->AddComponent<CanvasGroupExtension>();
    tint->color = {0, 0, 0, 0};
    board->gameObject()->SetActive(true);
    driver.Step();
    EXPECT_EQ(icon->rendererColor(), Color::White()) << "the starting colour applies nothing";

    tint->color = {0.5f, 0.5f, 0.5f, 1};
    driver.Step();
    for (Graphic* g : std::vector<Graphic*>{board, icon, label})
        EXPECT_EQ(g->rendererColor(), (Color{0.5f, 0.5f, 0.5f, 1})) << g->gameObject()->name;
    // colorOld has caught up with the colour applied, so the next change is measured against that
    // one.
    EXPECT_EQ(tint->colorOld, tint->color);

    // The static form needs no component on the row and takes effect without a frame. The icon is
    // the row's sibling, outside its subtree, and keeps its grey.
    CanvasGroupExtension::SetColor(row, {1, 0, 0, 1});
    EXPECT_EQ(label->rendererColor(), (Color{1, 0, 0, 1}));
    EXPECT_EQ(icon->rendererColor(), (Color{0.5f, 0.5f, 0.5f, 1}));
}

TEST_F(WidgetsTest, ShinySweepsIn25FramesRestsAndStartsOverWhenSwitchedOnAgain) {
    Image* button = NewImage("Shop", {0, 0}, {100, 100});
    auto* shiny = button->gameObject()->AddComponent<Shiny>();
    // With randomness off and a fixed rest of one second the frame counts below are exact.
    shiny->randomShine = false;
    shiny->timeRepeat = 1;
    auto location = [&] { return button->GetMaterialFloat(Shiny::kShineLocation); };
    float last = location();
    EXPECT_FLOAT_EQ(last, 0);
    int frames = 0;
    // Runs until the location drops, which marks the end of the sweep: 24 steps of 0.04 reach 0.96
    // and the 25th returns to 0. The limit of 100 frames keeps a sweep that never ends from
    // hanging the test.
    while (location() >= last && frames < 100) {
        last = location();
        driver.Step();
        ++frames;
    }
    EXPECT_EQ(frames, 25) << "0, 0.04, ... 0.96, then back to 0";
    EXPECT_NEAR(last, 0.96f, 1e-4f);
    TimeGame::SetTimeScale(0); // the rest counts real time
    // 55 frames are about 0.92 s, still inside the rest. Ten more make about 1.08 s, so the next
    // sweep has begun, and it advances by frames although game time stands still.
    driver.Step(55);
    EXPECT_FLOAT_EQ(location(), 0);
    driver.Step(10);
    EXPECT_GT(location(), 0) << "the next sweep after a second";

    driver.Step(5);
    ASSERT_GT(location(), 0.1f);
    button->gameObject()->SetActive(false);
    button->gameObject()->SetActive(true);
    // Checked before any step: enabling puts the location back at once and doesn't wait for the
    // next frame.
    EXPECT_FLOAT_EQ(location(), 0) << "re-enabled mid-sweep it starts from 0";
    driver.Step();
    EXPECT_NEAR(location(), 0.04f, 1e-4f);
}

TEST_F(WidgetsTest, BorderHighlightsRunRoundTheCornersAtTheirSpeed) {
    GameObject* frame = CreateObject("Frame");
    GameObject* corners = CreateObject("Corners", frame);
    // A square with sides of 100. The order in which the corners are created is the order in which
    // the lights visit them.
    const Vector3 at[] = {{0, 0, 0}, {100, 0, 0}, {100, 100, 0}, {0, 100, 0}};
    for (Vector3 p : at)
        CreateObject("Corner", corners)->transform().SetLocalPosition(p);
    GameObject* a = CreateObject("LightA", frame);
    GameObject* b = CreateObject("LightB", frame);
    auto* border = frame->AddComponent<BorderHightlight>();
    border->points = ObjectHandle(corners);
    border->target1 = {ObjectHandle(a), 0};
    border->target2 = {ObjectHandle(b), 6}; // counts round: corner 2
    border->speed = 1;                      // 100 units a second
    // The component was added before its fields were filled. Switching the object off and on makes
    // it start again with the corners, targets and speed now set.
    frame->SetActive(false);
    frame->SetActive(true);
    // Placed on their corners, and the first step taken at once.
    const float step = 100.0f / 60;
    EXPECT_NEAR(a->transform().localPosition().x, step, 1e-3f);
    // Index 6 of 4 corners is corner 2 at (100, 100). The light heads for corner 3, so x falls by
    // one step, 100 / 60 = 1.67, while y stays at 100.
    EXPECT_NEAR(b->transform().localPosition().x, 100 - step, 1e-3f);
    EXPECT_EQ(b->transform().localPosition().y, 100);

    driver.AdvanceSeconds(0.5);
    // Half a second is 50 units, on top of the step already taken when the object was enabled.
    EXPECT_NEAR(a->transform().localPosition().x, 50 + step, 0.01f);
    EXPECT_NEAR(b->transform().localPosition().x, 50 - step, 0.01f);
    EXPECT_NEAR(b->transform().localPosition().y, 100, 0.01f);
    driver.AdvanceSeconds(1.0);
    EXPECT_NEAR(a->transform().localPosition().x, 100, 0.5f);
    EXPECT_NEAR(a->transform().localPosition().y, 50, 2.5f) << "turned the corner";
    driver.AdvanceSeconds(2.5);
    EXPECT_NEAR(a->transform().localPosition().x, 0, 1e-3f) << "four sides in four seconds, back at the start";
    // The tolerance is two frames of travel, about 3.33 units, so the light may be a little early
    // or late on the last side, where x is 0.
    EXPECT_NEAR(a->transform().localPosition().y, 0, 2 * step + 0.01f);

    // Corners that all coincide hold the light in place without holding the frame.
    for (GameObject* c : corners->children())
        c->transform().SetLocalPosition({7, 7, 0});
    frame->SetActive(false);
    frame->SetActive(true);
    driver.Step(3);
    EXPECT_EQ(a->transform().localPosition(), (Vector3{7, 7, 0}));
    // No corners: nothing moves.
    for (GameObject* c : GameObject::ChildList(corners->children()))
        Destroy(c);
    // Gives the destroyed corners a frame to go before the light is moved by hand.
    driver.Step();
    // A position that was never a corner, so any placement on enabling would show.
    a->transform().SetLocalPosition({1, 2, 0});
    frame->SetActive(false);
    frame->SetActive(true);
    driver.Step(3);
    EXPECT_EQ(a->transform().localPosition(), (Vector3{1, 2, 0}));
}

TEST_F(WidgetsTest, ParticleHelpersSwitchEmissionAndSwitchOffWhenDone) {
    GameObject* snow = CreateObject("Snow");
    auto* ps = snow->AddComponent<ParticleSystem>();
    ps->maxParticles = 40;
    auto* interact = snow->AddComponent<ParticleInteract>();
    // The component notes the limit when it is added, so maxParticles must be set before that.
    // Activate(true) restores this 40 after Activate(false) has put 0 in its place.
    EXPECT_EQ(interact->maxParticle, 40);
    interact->Activate(false);
    EXPECT_EQ(ps->maxParticles, 0);
    interact->Activate(true);
    EXPECT_EQ(ps->maxParticles, 40);

    struct Case {
        const char* name;
        bool ownTarget;
    };
    for (Case c : {Case{"its own object", true}, Case{"another object", false}}) {
        SCOPED_TRACE(c.name);
        // Created inactive, so that the particle settings and the target are complete before
        // SetActive(true) starts it.
        GameObject* burst = CreateObject("Burst", nullptr, false);
        auto* p = burst->AddComponent<ParticleSystem>();
        p->looping = false;
        p->duration = 0.2f;
        p->burstCount = 3;
        p->emissionRate = 0;
        p->startLifetime = 0.5f;
        GameObject* holder = CreateObject("Holder");
        // With no target set the callback switches off the object it sits on; otherwise it
        // switches off the target.
        auto* callback = burst->AddComponent<ParticleDisableCallback>();
        if (!c.ownTarget)
            callback->target = ObjectHandle(holder);
        burst->SetActive(true);
        GameObject* off = c.ownTarget ? burst : holder;
        // At 0.3 s the 0.2 s duration is over, but the burst's three particles live for 0.5 s. The
        // end of emission alone must not switch anything off; by 0.7 s the particles are gone too.
        driver.AdvanceSeconds(0.3);
        EXPECT_TRUE(off->activeSelf()) << "particles still alive";
        driver.AdvanceSeconds(0.4);
        EXPECT_FALSE(off->activeSelf());
    }
}

TEST_F(WidgetsTest, ButtonKeyBoardPressesOnlyAButtonAPlayerCouldTap) {
    Image* img = NewImage("Close", {0, 0}, {100, 60});
    auto* button = img->gameObject()->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    img->gameObject()->AddComponent<ButtonKeyBoard>()->keyCode = "escape";
    driver.Step();
    driver.Key("escape");
    EXPECT_EQ(clicks, 1);
    driver.Key("space");
    EXPECT_EQ(clicks, 1);

    button->interactable = false;
    driver.Key("escape");
    EXPECT_EQ(clicks, 1) << "not interactable";
    // Restored first, so that the next refused press can only come from the cover.
    button->interactable = true;

    // A canvas with a higher sorting order and a full-screen image on top of the button. A tap
    // would land on the image, and the key has to respect that too.
    GameObject* popupCanvas = CreateObject("Popup");
    popupCanvas->AddComponent<Canvas>()->sortingOrder = 5;
    NewImage("Blocker", {0, 0}, {1280, 720}, popupCanvas);
    driver.Key("escape");
    EXPECT_EQ(clicks, 1) << "covered by a popup";
    popupCanvas->SetActive(false);
    driver.Key("escape");
    // Two and not more: the presses refused earlier are dropped, not saved up for later.
    EXPECT_EQ(clicks, 2);
}

TEST_F(WidgetsTest, GameObjectRendererShowsOneCopyOfTheLastTemplate) {
    // The parent is inactive, so the templates themselves are never shown, while the copy under
    // the active holder must be.
    GameObject* templates = CreateObject("Templates", nullptr, false);
    GameObject* heroA = CreateObject("HeroA", templates);
    // Position and scale differ from the defaults so that their reset in the copy can be seen.
    heroA->transform().SetLocalPosition({3, 4, 5});
    heroA->transform().SetLocalScale({2, 2, 2});
    GameObject* weapon = CreateObject("Weapon", heroA);
    weapon->SetLayer(7);
    GameObject* heroB = CreateObject("HeroB", templates);
    GameObject* holder = CreateObject("Preview");
    holder->SetLayer(5);
    auto* preview = holder->AddComponent<GameObjectRenderer>();

    // Three changes within one frame. The replaced copies may linger until the frame ends, so the
    // children are counted only after a step.
    preview->SetPrefabs(heroA);
    preview->SetPrefabs(heroB);
    preview->SetPrefabs(heroA);
    // Returns the template that was passed in, not the copy made from it.
    EXPECT_EQ(preview->prefabs(), heroA);
    driver.Step();
    ASSERT_EQ(holder->childCount(), 1) << "only the last copy is left after the frame";
    GameObject* shown = holder->GetChild(0);
    EXPECT_EQ(shown, preview->gameObjectRenderer.Get());
    // Compares only the start of the name, which leaves room for a suffix on the copy.
    EXPECT_EQ(shown->name.rfind("HeroA", 0), 0u);
    EXPECT_TRUE(shown->activeInHierarchy());
    EXPECT_EQ(shown->transform().localPosition(), (Vector3{0, 0, 0}));
    EXPECT_EQ(shown->transform().localScale(), Vector3::One());
    // The copy's root takes the holder's layer, 5. The weapon below it had 7 in the template and
    // must still have it.
    EXPECT_EQ(shown->layer(), 5);
    ASSERT_EQ(shown->childCount(), 1);
    EXPECT_EQ(shown->GetChild(0)->layer(), 7) << "children keep their layers";

    // Null clears the preview: the copy goes by the end of the frame and no new one is made.
    preview->SetPrefabs(nullptr);
    driver.Step();
    EXPECT_EQ(holder->childCount(), 0);
    EXPECT_EQ(preview->prefabs(), nullptr);
}

} // namespace
} // namespace lw

/*
 * Checks drawing from scene objects down to pixels, without a window. A test sets up objects or a
 * source of its own, steps the engine a frame, and then looks either at the collected draw list or
 * at a screenshot that was saved as a PNG and loaded again. The fixture fixes the scale, so
 * expected positions can be worked out by hand, with y counted from the bottom. Asset root, image
 * and layout caches, screen size and font are shared by the process and must be put back after
 * use. A last test covers which links may be opened.
 */
#include "PlatformTestSupport.h"

#include "platform/Assets.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/EventLog.h"
#include "platform/Screen.h"
#include "platform/render/DrawList.h"
#include "platform/render/Fonts.h"
#include "platform/render/Graphics.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Links.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Placeholder.h"
#include "platform/render/Renderer.h"
#include "platform/render/SoftwareRasterizer.h"
#include "platform/render/SpriteImages.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextLayout.h"
#include "platform/render/TextRenderer.h"
#include "platform/render/TrailRenderer.h"
#include "platform/testing/TestDriver.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace lw {
namespace {

namespace fs = std::filesystem;

// Plain ints, so that Near can subtract two channels without wrapping below zero.
struct Rgba {
    int r, g, b, a;
};

// The tests count y upwards, while a surface stores its top row first: at a height of 180, y 90 is
// row 89. The pitch is in bytes, so dividing by 4 is right only for formats with 32 bits per
// pixel. Coordinates are not checked against the edges.
Rgba PixelAt(SDL_Surface* s, int x, int yFromBottom) {
    int y = s->h - 1 - yFromBottom;
    uint32_t p = static_cast<const uint32_t*>(s->pixels)[y * (s->pitch / 4) + x];
    uint8_t r, g, b, a;
    SDL_GetRGBA(p, s->format, &r, &g, &b, &a);
    return {r, g, b, a};
}

// Compares the three colour channels and leaves alpha out. The default tolerance absorbs rounding
// in blending and scaling.
bool Near(Rgba p, Rgba want, int tolerance = 6) {
    return std::abs(p.r - want.r) <= tolerance && std::abs(p.g - want.g) <= tolerance &&
           std::abs(p.b - want.b) <= tolerance;
}

std::string Show(Rgba p) {
    return "(" + std::to_string(p.r) + "," + std::to_string(p.g) + "," + std::to_string(p.b) + ")";
}

// Draws whatever the test asks, as a UI or world source would.
class ProbeSource : public IDrawSource {
public:
    // May be left empty, in which case the source draws nothing. It is called again for every
    // collected frame, so whatever it captures by reference must live as long as the probe.
    std::function<void()> draw;
    ProbeSource() { Graphics::AddSource(this); }
    ~ProbeSource() override { Graphics::RemoveSource(this); }
    void Draw() override {
        if (draw)
            draw();
    }
};

// A headless renderer of 320x180 over a fresh engine, a main camera that
// shows 10 world units of height (18 pixels per unit) centred on the origin,
// and an asset root of its own with a few solid test sprites.
class RenderTest : public ::testing::Test {
protected:
    // The screen size is saved before Init changes it. The images are written and the caches
    // cleared before anything is drawn, so no picture or layout of an earlier test with the same
    // name can be reused.
    void SetUp() override {
        m_oldW = Screen::width();
        m_oldH = Screen::height();
        m_root = test::TestFolder("render");
        fs::create_directories(m_root / "sprites" / "units");
        WriteSolid("sprites/red.png", 16, 16, {255, 0, 0, 255});
        WriteSolid("sprites/blue.png", 16, 16, {0, 0, 255, 255});
        WriteSolid("sprites/white.png", 16, 16, {255, 255, 255, 255});
        WriteHalves("sprites/units/halves.png");
        Assets::SetRoot(m_root.string());
        SpriteImages::Clear();
        TextLayouter::Clear();
        ASSERT_TRUE(Renderer::Init(RenderMode::Headless, 320, 180));
        // These tests look at the pixels, as a run that saves a screenshot does.
        Renderer::SetScreenshotPending(true);
        GameObject* camObj = CreateObject("Camera");
        camera = camObj->AddComponent<Camera>();
        // Half the visible height in world units: 180 pixels over 2 * 5 units give the 18 pixels
        // per unit on which the expected positions rest.
        camera->orthographicSize = 5;
        camera->backgroundColor = {0, 0, 0, 1};
    }
    // Undoes the process-wide settings. The folder goes last, when nothing points to it any more.
    void TearDown() override {
        Renderer::Shutdown();
        Assets::SetRoot("");
        SpriteImages::Clear();
        Screen::SetSize(m_oldW, m_oldH);
        fs::remove_all(m_root);
    }

    void WriteSolid(const std::string& rel, int w, int h, Rgba c) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, Uint8(c.r), Uint8(c.g), Uint8(c.b), Uint8(c.a)));
        // The assertion leaves the function at once on failure, which GoogleTest allows only in
        // functions that return void.
        ASSERT_EQ(IMG_SavePNG(s, (m_root / rel).c_str()), 0);
        SDL_FreeSurface(s);
    }
    // Left half red, right half blue, top quarter green: shows flips and turns.
    void WriteHalves(const std::string& rel) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Rect left{0, 0, 8, 16}, right{8, 0, 8, 16}, top{0, 0, 16, 4};
        SDL_FillRect(s, &left, SDL_MapRGBA(s->format, 255, 0, 0, 255));
        SDL_FillRect(s, &right, SDL_MapRGBA(s->format, 0, 0, 255, 255));
        // Painted last, so that it covers the top of both halves. SDL counts rows from the top,
        // and 4 of 16 rows make the quarter.
        SDL_FillRect(s, &top, SDL_MapRGBA(s->format, 0, 255, 0, 255));
        ASSERT_EQ(IMG_SavePNG(s, (m_root / rel).c_str()), 0);
        SDL_FreeSurface(s);
    }

    // The object is named after its sprite. The size is in world units: the default of 2 x 2
    // covers 36 x 36 pixels.
    SpriteRenderer* AddSprite(const std::string& sprite, Vector3 pos, Vector2 size = {2, 2}) {
        GameObject* o = CreateObject(sprite);
        o->transform().SetPosition(pos);
        auto* r = o->AddComponent<SpriteRenderer>();
        r->sprite = sprite;
        r->drawSize = size;
        return r;
    }

    // Steps a frame and rasterises it through a written and re-read PNG, so
    // that the file is checked too.
    SDL_Surface* Shot() {
        driver.Step();
        std::string path = (m_root / "shot.png").string();
        EXPECT_TRUE(Renderer::SaveScreenshot(path));
        if (m_shot)
            SDL_FreeSurface(m_shot);
        SDL_Surface* loaded = IMG_Load(path.c_str());
        // A loaded PNG may have another pixel layout, while PixelAt needs 32 bits per pixel.
        m_shot = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
        if (loaded)
            SDL_FreeSurface(loaded);
        return m_shot;
    }

    // Frees the last picture; the earlier ones were freed as they were replaced.
    ~RenderTest() override {
        if (m_shot)
            SDL_FreeSurface(m_shot);
    }

    // As a member it is built before SetUp runs, so the engine exists when the renderer and the
    // camera are created.
    TestDriver driver;
    Camera* camera = nullptr;
    fs::path m_root;
    SDL_Surface* m_shot = nullptr;
    int m_oldW = 0, m_oldH = 0;
};

TEST_F(RenderTest, ScreenshotShowsTheSpriteWithItsMaterialAndColour) {
    struct Case {
        const char* name;
        std::function<void(SpriteRenderer*)> set;
        Rgba want;
    };
    // Grey uses the usual luminance weights: pure red gives 0.299 * 255, about 76. Half the effect
    // lies midway between the two, (255 + 76) / 2 = 166 for red and 38 for the others. Half
    // brightness, half tint and half alpha over black each bring 255 down to 128.
    const std::vector<Case> cases = {
        {"plain", [](SpriteRenderer*) {}, {255, 0, 0, 255}},
        {"grey at effect 1", [](SpriteRenderer* s) { s->SetFloat("_EffectAmount", 1); }, {76, 76, 76, 255}},
        {"half grey", [](SpriteRenderer* s) { s->SetFloat("_EffectAmount", 0.5f); }, {166, 38, 38, 255}},
        {"darker", [](SpriteRenderer* s) { s->SetFloat("_BrightnessAmount", 0.5f); }, {128, 0, 0, 255}},
        {"fill colour at phase 1",
         [](SpriteRenderer* s) {
             s->SetColor("_FillColor", {0, 1, 0, 1});
             s->SetFloat("_FillPhase", 1);
         },
         {0, 255, 0, 255}},
        {"tinted",
         [](SpriteRenderer* s) {
             s->color = {0.5f, 1, 1, 1};
         },
         {128, 0, 0, 255}},
        {"half alpha over black",
         [](SpriteRenderer* s) {
             s->color = {1, 1, 1, 0.5f};
         },
         {128, 0, 0, 255}},
    };
    SpriteRenderer* sprite = AddSprite("red", {0, 0, 0});
    for (const Case& c : cases) {
        // One sprite serves all cases, so colour and material go back to their defaults before
        // each one; otherwise effects would add up.
        sprite->color = {1, 1, 1, 1};
        sprite->material = {};
        c.set(sprite);
        SDL_Surface* s = Shot();
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->w, 320);
        Rgba p = PixelAt(s, 160, 90);
        EXPECT_TRUE(Near(p, c.want)) << c.name << ": " << Show(p);
        // Outside the sprite's 2 units (36 px) the background shows.
        EXPECT_TRUE(Near(PixelAt(s, 160 + 25, 90), {0, 0, 0, 255})) << c.name;
    }
}

TEST_F(RenderTest, HeadlessFramesAreCollectedButRasterisedOnlyForAScreenshot) {
    AddSprite("red", {0, 0, 0});
    // Ten frames are collected, and none of them is turned into pixels until a picture is asked
    // for.
    driver.Step(10);
    EXPECT_EQ(Renderer::rasterizedFrames(), 0);
    EXPECT_EQ(Graphics::frame().SpritesNamed("red").size(), 1u);
    EXPECT_TRUE(Renderer::SaveScreenshot((m_root / "a.png").string()));
    // The second save finds the frame already rasterised and writes the same picture to another
    // file.
    EXPECT_TRUE(Renderer::SaveScreenshot((m_root / "b.png").string()));
    EXPECT_EQ(Renderer::rasterizedFrames(), 1) << "the same frame is not drawn twice";
    EXPECT_TRUE(fs::file_size(m_root / "a.png") > 0);
}

TEST_F(RenderTest, HeadlessFramesWithNoScreenshotPendingCollectNothing) {
    AddSprite("red", {0, 0, 0});
    int draws = 0;
    ProbeSource probe;
    probe.draw = [&draws] { ++draws; };
    Renderer::SetScreenshotPending(false);
    driver.Step(3);
    // The draw list is not even filled: the sources are not asked to draw, which saves their work
    // in runs without pictures.
    EXPECT_EQ(draws, 0);
    // A screenshot asked for draws the next frames as before.
    Renderer::SetScreenshotPending(true);
    driver.Step();
    // Just one, as nothing was drawn in the three steps before.
    EXPECT_EQ(draws, 1);
    EXPECT_EQ(Graphics::frame().SpritesNamed("red").size(), 1u);
    // Init to headless starts with none pending; with the renderer not
    // running (tests reading the frame) every frame is collected.
    ASSERT_TRUE(Renderer::Init(RenderMode::Headless, 320, 180));
    driver.Step();
    EXPECT_EQ(draws, 1);
    // Nothing was collected since, so there is no picture to save: a black
    // file would pass for one.
    EXPECT_FALSE(Renderer::SaveScreenshot((m_root / "nothing.png").string()));
    // A refused save must not leave an empty file behind.
    EXPECT_FALSE(fs::exists(m_root / "nothing.png"));
    Renderer::Shutdown();
    driver.Step();
    EXPECT_EQ(draws, 2);
}

TEST_F(RenderTest, ASpriteFindsItsCameraAgainWhenCamerasChange) {
    AddSprite("red", {0, 0, 0});
    // Steps a frame first, as the list describes the last collected frame and not the present
    // state of the objects.
    auto shown = [this] {
        driver.Step();
        return Graphics::frame().SpritesNamed("red").size();
    };
    EXPECT_EQ(shown(), 1u);
    // The sprite has already been drawn through this camera, so a reference kept from the last
    // frame must be dropped and not used further.
    camera->SetEnabled(false);
    EXPECT_EQ(shown(), 0u);
    GameObject* other = CreateObject("Other");
    other->AddComponent<Camera>()->orthographicSize = 5;
    EXPECT_EQ(shown(), 1u) << "through the new main camera";
    // The camera is still enabled and still the same object; only its id has changed. A check that
    // merely asked whether the kept camera is alive would miss it.
    other->GetComponent<Camera>()->id = "elsewhere";
    EXPECT_EQ(shown(), 0u) << "the kept camera no longer has the sprite's id";
    camera->SetEnabled(true);
    EXPECT_EQ(shown(), 1u);
}

TEST_F(RenderTest, WorldSortsByLayerOrderThenLowerZInFrontAndUiDrawsOverTheWorld) {
    // Red stands lower on the map (smaller z = y): it is drawn after blue.
    SpriteRenderer* red = AddSprite("red", {0, 0, -1});
    // Half a unit is 9 pixels, so blue covers x 151 to 187 and red 142 to 178. The probe at x 164
    // lies in the overlap, where the sprite drawn last decides the colour.
    SpriteRenderer* blue = AddSprite("blue", {0.5f, 0, 1});
    SDL_Surface* s = Shot();
    EXPECT_LT(Graphics::frame().DrawIndexOf("blue"), Graphics::frame().DrawIndexOf("red"));
    EXPECT_TRUE(Near(PixelAt(s, 164, 90), {255, 0, 0, 255})) << Show(PixelAt(s, 164, 90));

    // A higher sorting order wins over depth, a higher layer over order.
    blue->sortingOrder = 1;
    s = Shot();
    EXPECT_TRUE(Near(PixelAt(s, 164, 90), {0, 0, 255, 255}));
    // Red still has the lower sorting order, so it can only come out on top through its layer.
    red->sortingLayer = 1;
    s = Shot();
    EXPECT_TRUE(Near(PixelAt(s, 164, 90), {255, 0, 0, 255}));

    // A UI rect submitted before the world still covers it.
    ProbeSource ui;
    ui.draw = [] {
        RectDraw r;
        r.rect = {150, 80, 20, 20};
        r.color = {0, 1, 0, 1};
        // The pass outranks layer, order and depth: pass 1 is drawn after the whole world,
        // whatever was submitted first.
        r.pass = 1;
        Graphics::FillRect(r);
    };
    red->gameObject()->SetActive(false);
    red->gameObject()->SetActive(true); // registers again, after the probe
    s = Shot();
    EXPECT_TRUE(Near(PixelAt(s, 160, 90), {0, 255, 0, 255})) << Show(PixelAt(s, 160, 90));
    const DrawList& f = Graphics::frame();
    // Two sprites and one rect. The rect comes last in the sorted list although its source was
    // registered before red came back.
    ASSERT_EQ(f.size(), 3u);
    EXPECT_EQ(f[2].kind, DrawKind::Rect);
}

// A text in the world sits centred on its object at the camera's scale, in
// the world pass by its sorting order, with its shadow drawn first just
// below and to the right; a text off screen or without a camera draws nothing.
TEST_F(RenderTest, AWorldTextIsCentredOnItsObjectAndSortsWithTheSprites) {
    // Placed at the same spot as the text, with a sorting order between the two values that the
    // label takes, so that the label passes from above it to below it.
    SpriteRenderer* under = AddSprite("red", {2, 1, 0});
    under->sortingOrder = 1;
    GameObject* o = CreateObject("Label");
    o->transform().SetPosition({2, 1, 0});
    auto* label = o->AddComponent<TextRenderer>();
    label->text = "12";
    label->size = 1;
    label->sortingOrder = 2;
    label->shadowColor = {0, 0, 0, 0.8f};
    driver.Step();
    std::vector<const TextDraw*> texts = Graphics::frame().Texts();
    // One label gives two entries, the shadow and then the text over it. The assertion guards the
    // two index accesses below.
    ASSERT_EQ(texts.size(), 2u);
    const TextDraw& shadow = *texts[0];
    const TextDraw& text = *texts[1];
    EXPECT_EQ(text.text, "12");
    EXPECT_FLOAT_EQ(text.size, 18) << "1 unit at 18 pixels per unit";
    EXPECT_EQ(text.pass, 0);
    // The object at (2, 1) is 36 pixels right of and 18 above the screen centre, which puts the
    // middle of the text at (196, 108).
    EXPECT_NEAR(text.rect.x + text.rect.width / 2, 160 + 2 * 18, 0.01);
    EXPECT_NEAR(text.rect.y + text.rect.height / 2, 90 + 1 * 18, 0.01);
    EXPECT_GT(shadow.rect.x, text.rect.x);
    EXPECT_LT(shadow.rect.y, text.rect.y);
    EXPECT_EQ(shadow.color.a, 0.8f);
    EXPECT_GT(Graphics::frame().DrawIndexOf("12"), Graphics::frame().DrawIndexOf("red"));

    label->sortingOrder = 0;
    driver.Step();
    EXPECT_LT(Graphics::frame().DrawIndexOf("12"), Graphics::frame().DrawIndexOf("red"));

    // 40 units are 720 pixels, far beyond the 160 between the centre and the edge.
    o->transform().SetPosition({40, 1, 0});
    driver.Step();
    EXPECT_TRUE(Graphics::frame().Texts().empty()) << "off screen";
    o->transform().SetPosition({2, 1, 0});
    camera->SetEnabled(false);
    driver.Step();
    EXPECT_TRUE(Graphics::frame().Texts().empty()) << "no camera";
}

// A lowered render scale draws the same frame on fewer pixels: the sprite
// and a clipped UI rect land at the same fraction of the frame, and the
// screen keeps its size. Scale 1 gives the full frame back.
TEST_F(RenderTest, ARenderScaleDrawsTheFrameOnFewerPixels) {
    AddSprite("red", {0, 0, 0}); // 2 x 2 world units at the centre: 36 x 36 pixels
    ProbeSource ui;
    // The clip cuts the rect at x 40, so the probe at x 20 is green while the one at x 60 lies
    // within the rect but outside the clip.
    ui.draw = [] {
        RectDraw r;
        r.rect = {0, 0, 80, 40}; // the bottom-left corner, clipped to its left half
        r.color = {0, 1, 0, 1};
        r.clip = {0, 0, 40, 40};
        r.pass = 1;
        Graphics::FillRect(r);
    };
    struct Case {
        float scale;
        int width, height;
    };
    // The sizes are 320 x 180 times the scale: 0.7 gives 224 x 126 and 0.85 gives 272 x 153. Scale
    // 1 comes last, to show that a lowered scale leaves nothing behind.
    for (Case c : {Case{0.7f, 224, 126}, Case{0.85f, 272, 153}, Case{1, 320, 180}}) {
        SCOPED_TRACE(c.scale);
        Renderer::SetRenderScale(c.scale);
        SDL_Surface* s = Shot();
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->w, c.width);
        EXPECT_EQ(s->h, c.height);
        EXPECT_EQ(Screen::width(), 320);
        // Takes coordinates of the full frame and scales them to the picture: at 0.7, (160, 90) is
        // read at (112, 63). The same probes thus serve every scale.
        auto at = [&](float x, float y) { return PixelAt(s, int(x * c.scale), int(y * c.scale)); };
        EXPECT_TRUE(Near(at(160, 90), {255, 0, 0, 255})) << Show(at(160, 90));
        // The sprite reaches 18 pixels from the centre, so 14 is still inside and the 24 of the
        // next probe is outside.
        EXPECT_TRUE(Near(at(160 + 14, 90 + 14), {255, 0, 0, 255})) << Show(at(174, 104));
        EXPECT_TRUE(Near(at(160 + 24, 90), {0, 0, 0, 255})) << Show(at(184, 90));
        EXPECT_TRUE(Near(at(20, 20), {0, 255, 0, 255})) << Show(at(20, 20));
        EXPECT_TRUE(Near(at(60, 20), {0, 0, 0, 255})) << "clipped: " << Show(at(60, 20));
    }
}

TEST_F(RenderTest, FlipTurnFillAndTileShowInThePixels) {
    // The box is 2 units = 36 px around the centre (160, 90): probes at ±12 px.
    struct Probe {
        int dx, dy;
        Rgba want;
    };
    struct Case {
        const char* name;
        std::function<void(SpriteDraw&)> set;
        std::vector<Probe> probes;
    };
    const Rgba red{255, 0, 0, 255}, blue{0, 0, 255, 255}, green{0, 255, 0, 255}, bg{0, 0, 0, 255};
    // The box spans 18 pixels each way and its green strip the top 9, so a probe at +15 meets
    // green and one at +4 does not. A quarter turn to the left brings the red half to the bottom
    // and the strip to the left side. The radial quarter runs from the top clockwise, which leaves
    // just the upper right part.
    const std::vector<Case> cases = {
        {"as drawn", [](SpriteDraw&) {}, {{-12, 0, red}, {12, 0, blue}, {0, 15, green}}},
        {"flipX", [](SpriteDraw& d) { d.flipX = true; }, {{-12, 0, blue}, {12, 0, red}}},
        {"flipY", [](SpriteDraw& d) { d.flipY = true; }, {{0, -15, green}, {6, 15, blue}, {-6, 15, red}}},
        {"turned 90 ccw", [](SpriteDraw& d) { d.angle = 90; }, {{0, -12, red}, {0, 12, blue}, {-15, 0, green}}},
        {"horizontal fill half",
         [](SpriteDraw& d) {
             d.fill = FillMethod::Horizontal;
             d.fillAmount = 0.5f;
         },
         {{-12, 0, red}, {12, 0, bg}}},
        {"vertical fill quarter",
         [](SpriteDraw& d) {
             d.fill = FillMethod::Vertical;
             d.fillAmount = 0.25f;
         },
         {{-12, -12, red}, {-12, 4, bg}}},
        {"radial fill quarter from the top, clockwise",
         [](SpriteDraw& d) {
             d.fill = FillMethod::Radial360;
             d.fillAmount = 0.25f;
         },
         {{8, 4, blue}, {-8, 4, bg}, {8, -8, bg}, {-8, -8, bg}}},
        {"tiled twice",
         [](SpriteDraw& d) {
             // The box grows from 142..178 to 124..196 and stays centred. The two tiles meet at x
             // 160, so red and blue alternate twice from left to right.
             d.rect.x -= 18;
             d.rect.width *= 2; // 72 px, tiles of 36
             d.tiledWidth = 36;
         },
         {{-30, 0, red}, {-6, 0, blue}, {6, 0, red}, {30, 0, blue}}},
        {"clipped to the left half",
         [](SpriteDraw& d) {
             d.clip = {0, 0, 160, 180};
         },
         {{-12, 0, red}, {12, 0, bg}}},
    };
    // The probe captures this by reference and submits its present content in each frame, so
    // changing it between shots is enough to change the picture.
    SpriteDraw current;
    ProbeSource probe;
    probe.draw = [&current] { Graphics::Sprite(current); };
    for (const Case& c : cases) {
        // Starts every case from defaults, so that a flip, fill or clip of the case before does
        // not carry over.
        current = SpriteDraw{};
        current.sprite = "halves";
        current.rect = {142, 72, 36, 36};
        c.set(current);
        SDL_Surface* s = Shot();
        ASSERT_NE(s, nullptr);
        for (const Probe& p : c.probes) {
            Rgba got = PixelAt(s, 160 + p.dx, 90 + p.dy);
            EXPECT_TRUE(Near(got, p.want, 20)) << c.name << " at " << p.dx << "," << p.dy << ": " << Show(got);
        }
    }
}

TEST_F(RenderTest, SpriteRendererFollowsItsObjectThroughTheCamera) {
    SpriteRenderer* r = AddSprite("red", {3, -2, 0}, {1, 1});
    // Puts the object's position at the middle of the sprite's lower edge, so the rect starts 9
    // pixels to the left of the object and exactly at its height.
    r->pivot = {0.5f, 0};
    camera->transform().SetPosition({1, 0, -10});
    driver.Step();
    auto drawn = Graphics::frame().SpritesNamed("red");
    ASSERT_EQ(drawn.size(), 1u);
    // 18 px per unit; the camera's centre is at x = 1: world (3, -2) is at (196, 54).
    EXPECT_NEAR(drawn[0]->rect.x, 196 - 9, 0.01);
    EXPECT_NEAR(drawn[0]->rect.y, 54, 0.01);
    EXPECT_NEAR(drawn[0]->rect.width, 18, 0.01);
    EXPECT_FLOAT_EQ(drawn[0]->depth, 0);

    // Facing left (the half turn about y) mirrors; a far object is not drawn.
    r->transform().SetFlipY(true);
    driver.Step();
    EXPECT_TRUE(Graphics::frame().SpritesNamed("red")[0]->flipX);
    r->transform().SetPosition({100, 0, 0});
    driver.Step();
    EXPECT_TRUE(Graphics::frame().SpritesNamed("red").empty());
    // Without a camera of its id nothing is drawn.
    r->transform().SetPosition({0, 0, 0});
    // The sprite is back in view, so the id, for which there is no camera, is the sole reason why
    // it is missing.
    r->cameraId = "other";
    driver.Step();
    EXPECT_TRUE(Graphics::frame().SpritesNamed("red").empty());
}

// Only what lies within the camera's clip planes is drawn: a spent shot
// sent 1000 behind the scene vanishes at once, while everything the scenes
// lay in front of the camera or a little behind it still shows.
TEST_F(RenderTest, WorldDrawersSkipWhatLiesOutsideTheCamerasDepthRange) {
    camera->transform().SetPosition({0, 0, -10});
    struct Case {
        float z;
        bool drawn;
    };
    // With the camera at z -10 the pairs straddle a distance of 500 on both sides: -509 and 489
    // are 499 away and drawn, -511 and 491 are 501 away and not.
    const Case cases[] = {{0, true},     {-1000, false}, {100, true}, {-509, true},
                          {-511, false}, {489, true},    {491, false}};
    SpriteRenderer* r = AddSprite("red", {0, 0, 0});
    GameObject* fx = CreateObject("Sparks");
    auto* ps = fx->AddComponent<ParticleSystem>();
    // 100 per second are more than one particle per frame at 60 steps a second, so the first shot
    // already has one to show.
    ps->emissionRate = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.z);
        r->transform().SetPosition({0, 0, c.z});
        // Two units to the right is 36 pixels, which keeps the sparks' object away from the pixel
        // used to judge the sprite.
        fx->transform().SetPosition({2, 0, c.z});
        SDL_Surface* s = Shot();
        EXPECT_EQ(Graphics::frame().SpritesNamed("red").size(), c.drawn ? 1u : 0u);
        EXPECT_EQ(Graphics::frame().SpritesNamed("particle").empty(), !c.drawn);
        EXPECT_EQ(Near(PixelAt(s, 160, 90), {0, 0, 0, 255}), !c.drawn) << Show(PixelAt(s, 160, 90));
    }
}

TEST_F(RenderTest, PlaceholdersAreStableDistinctAndDrawn) {
    const std::vector<std::string> names = {"tower1",      "tower2",    "tower3",   "enemy_orc", "enemy_wolf",
                                            "hero_knight", "icon_gold", "icon_gem", "bullet",    "effect_fire"};
    for (size_t i = 0; i < names.size(); ++i) {
        const SpriteImage& img = SpriteImages::Get(names[i]);
        EXPECT_TRUE(img.placeholder);
        EXPECT_EQ(img.width, Placeholder::kSize);
        EXPECT_EQ(Graphics::SpriteSize(names[i]), Vector2(64, 64));
        // Compares each name with those before it, so every pair is looked at once: 45 pairs for
        // the ten names.
        for (size_t j = 0; j < i; ++j) {
            Color a = Placeholder::ColorOf(names[i]), b = Placeholder::ColorOf(names[j]);
            float diff = std::max({std::fabs(a.r - b.r), std::fabs(a.g - b.g), std::fabs(a.b - b.b)});
            bool sameShape = Placeholder::ShapeOf(names[i]) == Placeholder::ShapeOf(names[j]);
            bool sameLetter = Placeholder::InitialOf(names[i]) == Placeholder::InitialOf(names[j]);
            // Two names may share a shape, a letter or nearly the same colour, but not all three.
            // The colour difference is the largest one of any single channel, on a scale from 0 to
            // 1.
            EXPECT_TRUE(!sameShape || !sameLetter || diff > 0.12f) << names[i] << " and " << names[j] << " look alike";
        }
    }
    // The same name gives the same pixels every time.
    SDL_Surface* a = Placeholder::Make("tower1");
    SDL_Surface* b = Placeholder::Make("tower1");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(std::memcmp(a->pixels, b->pixels, size_t(a->pitch * a->h)), 0);
    SDL_FreeSurface(a);
    SDL_FreeSurface(b);

    // Drawn where its renderer is, in its colour: a good part of its 72 px box.
    AddSprite("tower1", {0, 0, 0}, {4, 4});
    SDL_Surface* s = Shot();
    Color c = Placeholder::ColorOf("tower1");
    // Placeholder colours run from 0 to 1, pixels from 0 to 255.
    Rgba want{int(c.r * 255), int(c.g * 255), int(c.b * 255), 255};
    int inside = 0, outside = 0;
    for (int y = 0; y < 180; ++y)
        for (int x = 0; x < 320; ++x)
            if (Near(PixelAt(s, x, y), want, 30))
                (std::abs(x - 160) < 36 && std::abs(y - 90) < 36 ? inside : outside)++;
    // The shape need not fill its box, and the letter takes some of it, so a sixth is enough: 864
    // of the 5184 pixels.
    EXPECT_GT(inside, 72 * 72 / 6);
    EXPECT_EQ(outside, 0);
}

TEST_F(RenderTest, TextsAreListedWithPositionsAndDrawnInTheirRunColours) {
    TextDraw t;
    // The tag colours part of the text and is not part of what is shown, so the frame lists the
    // text as "Gold 100".
    t.text = "<color=#00ff00>Gold</color> 100";
    t.rect = {20, 20, 200, 40};
    t.size = 24;
    t.color = {1, 1, 1, 1};
    t.align = TextAlign::MiddleLeft;
    ProbeSource probe;
    probe.draw = [&t] { Graphics::Text(t); };
    SDL_Surface* s = Shot();
    const TextDraw* found = Graphics::frame().FindText("Gold 100");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->rect.x, 20);
    EXPECT_EQ(Graphics::frame().Texts().size(), 1u);

    // Green pixels lie over "Gold", white ones over "100", none outside the rect.
    Vector2 goldSize = Graphics::MeasureText("Gold", 24, 0);
    int green = 0, white = 0, outside = 0;
    for (int y = 0; y < 180; ++y)
        for (int x = 0; x < 320; ++x) {
            Rgba p = PixelAt(s, x, y);
            bool inRect = x >= 20 && x < 220 && y >= 20 && y < 60;
            // Skips the background and the faint edge pixels of the letters, whose blended colours
            // belong clearly to neither run.
            if (p.r + p.g + p.b < 200)
                continue;
            if (!inRect)
                ++outside;
            else if (p.g > 200 && p.r < 60 && x < 20 + goldSize.x + 1)
                ++green;
            else if (p.r > 200 && p.g > 200 && p.b > 200 && x > 20 + goldSize.x)
                ++white;
        }
    EXPECT_GT(green, 20);
    EXPECT_GT(white, 20);
    EXPECT_EQ(outside, 0);

    // The same text again is not rendered again.
    Shot();
    // The text has not changed, so its rendered run is taken from the cache. The figure covers a
    // single frame, for the first shot had runs to render.
    EXPECT_EQ(Renderer::rasterizer()->stats().textRunsRendered, 0);
    t.text = "changed";
    Shot();
    EXPECT_EQ(Renderer::rasterizer()->stats().textRunsRendered, 1);
}

TEST_F(RenderTest, TextAlignmentPlacesTheInkAndWrappingMakesLines) {
    const float wrap = 120;
    // A width of 0 turns wrapping off, which gives the full length of the line for comparison.
    Vector2 one = Graphics::MeasureText("alpha beta gamma delta", 20, 0);
    Vector2 wrapped = Graphics::MeasureText("alpha beta gamma delta", 20, wrap);
    EXPECT_GT(one.x, wrap);
    EXPECT_LE(wrapped.x, wrap);
    // More than one and a half times the height of a line can only mean at least two lines.
    EXPECT_GT(wrapped.y, one.y * 1.5f);
    EXPECT_NEAR(Graphics::MeasureText("a\nb", 20, 0).y, 2 * Graphics::MeasureText("a", 20, 0).y, 0.5f);
    EXPECT_NEAR(Graphics::MeasureText("a<br>b", 20, 0).y, Graphics::MeasureText("a\nb", 20, 0).y, 0.5f);
    // A word longer than the line is broken, not left sticking out.
    EXPECT_LE(Graphics::MeasureText("abcdefghijklmnopqrstuvwxyz", 20, 60).x, 60);
    // Tag sizes follow the canvas scale.
    EXPECT_NEAR(Graphics::MeasureText("<size=20>x</size>", 10, 0, true, 2).y, Graphics::MeasureText("x", 40, 0).y, 1);

    struct Case {
        TextAlign align;
        bool inkLeft, inkRight;
    };
    // The rect spans the whole width, so short text aligned left leaves ink below x 100, and
    // aligned right beyond x 220. The columns between belong to neither side.
    for (Case c : {Case{TextAlign::MiddleLeft, true, false}, Case{TextAlign::MiddleRight, false, true}}) {
        TextDraw t;
        t.text = "Hi";
        t.rect = {0, 60, 320, 60};
        t.align = c.align;
        ProbeSource probe;
        probe.draw = [&t] { Graphics::Text(t); };
        SDL_Surface* s = Shot();
        bool left = false, right = false;
        for (int y = 60; y < 120; ++y)
            for (int x = 0; x < 320; ++x)
                if (PixelAt(s, x, y).r > 128) {
                    if (x < 100)
                        left = true;
                    else if (x > 220)
                        right = true;
                }
        EXPECT_EQ(left, c.inkLeft);
        EXPECT_EQ(right, c.inkRight);
    }
}

TEST_F(RenderTest, TheFontComesFromTheSettingOrEnvironmentAndAMissingOneOnlyHidesText) {
    // The path is worked out on each call and not remembered, so the variable takes effect at once
    // and removing it brings the default back.
    setenv("LANEWARDEN_FONT", "/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf", 1);
    EXPECT_EQ(Fonts::Path(), "/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf");
    unsetenv("LANEWARDEN_FONT");
    EXPECT_EQ(Fonts::Path(), "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");

    Fonts::SetPath((m_root / "no-such-font.ttf").string());
    // Layouts measured with the earlier font would otherwise still be answered from the cache; the
    // same holds when the font is restored at the end.
    TextLayouter::Clear();
    EXPECT_FALSE(Fonts::Available());
    Vector2 size = Graphics::MeasureText("still measured", 20, 0);
    // Without a font the size has to be estimated, so that interfaces which place things by text
    // size keep their shape.
    EXPECT_GT(size.x, 50);
    EXPECT_GT(size.y, 15);
    TextDraw t;
    t.text = "hidden";
    t.rect = {0, 0, 320, 180};
    ProbeSource probe;
    probe.draw = [&t] { Graphics::Text(t); };
    AddSprite("red", {0, 0, 0});
    SDL_Surface* s = Shot();
    EXPECT_TRUE(Near(PixelAt(s, 160, 90), {255, 0, 0, 255}));
    // The text stays in the frame's list though no glyph is drawn, so tests that read the list
    // work on machines without the font.
    ASSERT_NE(Graphics::frame().FindText("hidden"), nullptr);
    Fonts::SetPath("");
    TextLayouter::Clear();
    EXPECT_TRUE(Fonts::Available());
}

TEST_F(RenderTest, InlineSpritesTakeRoomInTheLine) {
    Vector2 plain = Graphics::MeasureText("10 ", 24, 0);
    Vector2 withSprite = Graphics::MeasureText("10 <sprite name=\"red\">", 24, 0);
    // At text size 24 the picture takes more than 15 pixels, so it is counted in the line's width
    // and the text after it is moved along.
    EXPECT_GT(withSprite.x, plain.x + 15);
    TextDraw t;
    t.text = "<sprite name=\"red\">";
    // The text is centred in the rect by default, so the single inline sprite covers the rect's
    // middle at (150, 75).
    t.rect = {100, 50, 100, 50};
    ProbeSource probe;
    probe.draw = [&t] { Graphics::Text(t); };
    SDL_Surface* s = Shot();
    EXPECT_TRUE(Near(PixelAt(s, 150, 75), {255, 0, 0, 255})) << Show(PixelAt(s, 150, 75));
}

TEST_F(RenderTest, LineRingTrailAndParticles) {
    // A closed ring of radius 3 units (54 px) around the centre.
    GameObject* ringObj = CreateObject("Ring");
    auto* ring = ringObj->AddComponent<LineRenderer>();
    // The points are taken relative to the object, which stands at the origin.
    ring->useWorldSpace = false;
    ring->loop = true;
    ring->width = 0.3f;
    ring->SetColor({1, 1, 0, 1});
    // 36 points at steps of 10 degrees stop at 350; loop adds the segment back to the first point.
    for (int i = 0; i < 36; ++i) {
        float a = float(i) * 10 * kDeg2Rad;
        ring->positions.push_back({std::cos(a) * 3, std::sin(a) * 3, 0});
    }
    SDL_Surface* s = Shot();
    EXPECT_TRUE(Near(PixelAt(s, 160 + 54, 90), {255, 255, 0, 255}, 30)) << Show(PixelAt(s, 214, 90));
    EXPECT_TRUE(Near(PixelAt(s, 160, 90 - 54), {255, 255, 0, 255}, 30));
    EXPECT_TRUE(Near(PixelAt(s, 160, 90), {0, 0, 0, 255}));

    // A trail keeps the last `time` seconds of positions; Clear forgets them.
    GameObject* shot = CreateObject("Shot");
    auto* trail = shot->AddComponent<TrailRenderer>();
    trail->time = 0.5f;
    for (int i = 0; i < 60; ++i) {
        // Moves 0.1 units per step and ends at -5 + 5.9 = 0.9, the x expected of the newest
        // position, which is the last in the list.
        shot->transform().SetPosition({-5 + i * 0.1f, 2, 2});
        driver.Step();
    }
    // Half a second at 60 steps a second is 30 positions; the bounds leave room for two either way
    // at the edges of the time span.
    EXPECT_GE(trail->positionCount(), 28);
    EXPECT_LE(trail->positionCount(), 32);
    EXPECT_NEAR(trail->GetPosition(trail->positionCount() - 1).x, 0.9f, 1e-4);
    trail->Clear();
    EXPECT_EQ(trail->positionCount(), 0);
    // Switching the object off and on must not bring back old positions or draw a line from them:
    // after one step there is a single new one.
    shot->SetActive(false);
    shot->SetActive(true);
    driver.Step();
    EXPECT_EQ(trail->positionCount(), 1);

    // Particles: at most maxParticles alive, stopped listeners once after the last dies.
    GameObject* fx = CreateObject("Sparks", nullptr, false);
    auto* ps = fx->AddComponent<ParticleSystem>();
    ps->maxParticles = 5;
    ps->emissionRate = 100;
    ps->startLifetime = 0.4f;
    ps->looping = false;
    ps->duration = 0.5f;
    int stopped = 0;
    ps->AddStoppedListener([&stopped] { ++stopped; });
    fx->SetActive(true);
    EXPECT_TRUE(ps->isPlaying());
    driver.Step(6);
    // Six steps are 0.1 seconds, in which a rate of 100 would give ten particles; the limit holds
    // them at five.
    EXPECT_EQ(ps->particleCount(), 5);
    EXPECT_GE(Graphics::frame().SpritesNamed("particle").size(), 1u);
    // Now at about 0.52 seconds, past the duration of 0.5: emission has ended, but particles born
    // shortly before still have part of their 0.4 seconds left.
    driver.AdvanceSeconds(0.42);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_GT(ps->particleCount(), 0);
    EXPECT_EQ(stopped, 0) << "particles are still alive";
    // About 0.97 seconds have passed, more than the 0.9 at which the last possible particle dies,
    // so the listener has been called.
    driver.AdvanceSeconds(0.45);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_EQ(stopped, 1);
    driver.Step(10);
    EXPECT_EQ(stopped, 1);
    // A limit of zero is valid and means that playing produces nothing.
    ps->maxParticles = 0;
    ps->Play();
    driver.Step(5);
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(RenderTest, SpriteRendererFromATemplateReadsItsMaterial) {
    nlohmann::json tree = {{"name", "Locked"},
                           {"components",
                            {{{"type", "SpriteRenderer"},
                              {"sprite", "red"},
                              {"drawSize", {2, 2}},
                              {"material", {{"_EffectAmount", 1}, {"_FillColor", "#00ff00"}}}}}}};
    GameObject* o = Templates::FromJson(tree, "test");
    ASSERT_NE(o, nullptr);
    auto* r = o->GetComponent<SpriteRenderer>();
    ASSERT_NE(r, nullptr);
    EXPECT_FLOAT_EQ(r->GetFloat("_EffectAmount"), 1);
    // The hex string is turned into a colour with full alpha, as no alpha digits are given.
    EXPECT_EQ(r->GetColor("_FillColor"), (Color{0, 1, 0, 1}));
    SDL_Surface* s = Shot();
    // The grey of the plain effect, 76 per channel, without a trace of green: the fill colour has
    // no influence while its phase is not set.
    EXPECT_TRUE(Near(PixelAt(s, 160, 90), {76, 76, 76, 255})) << Show(PixelAt(s, 160, 90));

    nlohmann::json bad = tree;
    // An unknown property makes the whole template fail instead of being ignored, so a misspelt
    // name is noticed.
    bad["components"][0]["material"] = {{"_NoSuchThing", 1}};
    EXPECT_EQ(Templates::FromJson(bad, "bad"), nullptr);
}

TEST(LinksTest, HeadlessRecordsTheLinksItWouldOpenAndRefusesOtherSchemes) {
    TestDriver driver;
    struct Case {
        const char* url;
        bool opens;
    };
    // The scheme decides, whatever its case, and web and mail addresses are the accepted ones.
    // Something must follow the scheme, and a space or line break anywhere in the address refuses
    // it.
    const Case cases[] = {
        {"https://example.com/privacy", true},
        {"http://example.com", true},
        {"HTTPS://example.com/x?y=1", true},
        {"mailto:support@example.com?subject=Feedback%20v1", true},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"market://details?id=x", false},
        {"https://example.com/\nrm -rf", false},
        {"https://example.com/a b", false},
        {"https:", false},
        {"mailto:", false},
        {"", false},
    };
    for (const Case& c : cases) {
        // Each case starts with no captured events, so the count below belongs to this address
        // alone.
        EventLog::ClearCaptured();
        EXPECT_EQ(OpenUrl(c.url), c.opens) << c.url;
        auto opened = EventLog::OfType("link_opened");
        // A refused link must not be recorded either. As an assertion it also guards the access to
        // the first event below.
        ASSERT_EQ(opened.size(), c.opens ? 1u : 0u) << c.url;
        if (c.opens) {
            // The address is recorded just as it was given; the upper-case scheme is not
            // rewritten.
            EXPECT_EQ(opened[0]["url"], c.url);
        }
    }
}

} // namespace
} // namespace lw

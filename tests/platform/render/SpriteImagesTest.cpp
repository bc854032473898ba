/*
 * Tests how sprite names become images, against a throwaway asset folder holding one two-coloured
 * SVG. SpriteImages::Get is asked for a name, with or without a pixel size, and the tests check
 * the returned size, pixels, id and placeholder flag. The rasterisation counter shows whether a
 * call made a new image or reused one. That cache is static state shared by the tests, so the
 * fixture clears it around each one. The last fixture test goes through the renderer instead, and
 * a separate table checks how an SVG's natural size is read from its text.
 */
#include "platform/PlatformTestSupport.h"
#include "support/LogRecorder.h"

#include "platform/Assets.h"
#include "platform/Camera.h"
#include "platform/Screen.h"
#include "platform/render/Graphics.h"
#include "platform/render/Placeholder.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteImages.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/SvgImage.h"
#include "platform/testing/TestDriver.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace lw {
namespace {

namespace fs = std::filesystem;

// A 40 x 20 picture: its left half red, its right half blue.
const char* const kSpriteImagesHalvesSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20" viewBox="0 0 40 20">
<rect x="0" y="0" width="20" height="20" fill="#ff0000"/><rect x="20" y="0" width="20" height="20" fill="#0000ff"/>
</svg>)";

// Reads one pixel as a 32-bit value, so the surface must have four bytes per pixel. The pitch is
// in bytes and may include row padding, which is why the row step is pitch / 4 and not the width.
// The coordinates are not range-checked.
uint32_t SpriteImagesPixelAt(const SDL_Surface* s, int x, int y) {
    return static_cast<const uint32_t*>(s->pixels)[y * (s->pitch / 4) + x];
}

class SpriteImagesTest : public ::testing::Test {
protected:
    // The clear also puts the rasterisation count back to zero, which the tests with exact counts
    // rely on.
    void SetUp() override {
        m_root = test::TestFolder("sprites");
        fs::create_directories(m_root / "sprites" / "units");
        Write("sprites/units/halves.svg", kSpriteImagesHalvesSvg);
        Assets::SetRoot(m_root.string());
        SpriteImages::Clear();
    }
    void TearDown() override {
        Assets::SetRoot("");
        SpriteImages::Clear();
        fs::remove_all(m_root);
    }
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // next call reads it. The target folder must already exist, since opening a file does not
    // create it.
    void Write(const std::string& rel, const std::string& text) { std::ofstream(m_root / rel) << text; }

    fs::path m_root;
};

TEST_F(SpriteImagesTest, AnSvgDrawsAtItsNaturalSizeAndAtTheAskedSize) {
    const SpriteImage& natural = SpriteImages::Get("halves");
    ASSERT_TRUE(natural.surface);
    EXPECT_FALSE(natural.placeholder);
    EXPECT_EQ(natural.width, 40);
    EXPECT_EQ(natural.height, 20);
    EXPECT_EQ(Graphics::SpriteSize("halves"), Vector2(40, 20));

    // Drawn 100 pixels wide it is rasterised at 128 x 64, not scaled up.
    const SpriteImage& big = SpriteImages::Get("halves", 100);
    ASSERT_TRUE(big.surface);
    EXPECT_EQ(big.width, 128);
    EXPECT_EQ(big.height, 64);
    EXPECT_NE(big.id, natural.id);
    // The colours meet at x = 64 in the 128-wide image. Both samples lie well away from that seam
    // and the borders, so edge smoothing cannot blend them.
    EXPECT_EQ(SpriteImagesPixelAt(big.surface, 10, 32), 0xffff0000u);
    EXPECT_EQ(SpriteImagesPixelAt(big.surface, 118, 32), 0xff0000ffu);
    // The layout size stays the natural one.
    EXPECT_EQ(Graphics::SpriteSize("halves"), Vector2(40, 20));
}

TEST_F(SpriteImagesTest, EachSizeIsRasterisedOnce) {
    SpriteImages::Get("halves");
    const size_t afterLoad = SpriteImages::Rasterisations();
    EXPECT_EQ(afterLoad, 1u);
    const uint32_t id = SpriteImages::Get("halves", 100).id;
    EXPECT_EQ(SpriteImages::Rasterisations(), 2u);
    // Every size up to the same power of two is the same image.
    for (int px : {65, 90, 100, 128}) {
        SCOPED_TRACE(px);
        EXPECT_EQ(SpriteImages::Get("halves", px).id, id);
    }
    EXPECT_EQ(SpriteImages::Rasterisations(), 2u);
    // 129 rounds up to 256, while 5000 and 9000 both end at the cap and share one image: two new
    // rasterisations on top of two make four.
    SpriteImages::Get("halves", 129);
    SpriteImages::Get("halves", 5000); // the largest size caps it
    SpriteImages::Get("halves", 9000);
    EXPECT_EQ(SpriteImages::Rasterisations(), 4u);
    EXPECT_EQ(SpriteImages::Get("halves", 9000).width, SpriteImages::kMaxRasterSide);
    // References handed out earlier still read the same image.
    const SpriteImage& first = SpriteImages::Get("halves", 100);
    // Fills the cache with the remaining sizes while a reference is held; storage that moved its
    // entries would leave that reference dangling.
    for (int px = 16; px <= SpriteImages::kMaxRasterSide; px *= 2)
        SpriteImages::Get("halves", px);
    EXPECT_EQ(first.id, id);
    EXPECT_EQ(first.width, 128);
}

TEST_F(SpriteImagesTest, RasterSidesArePowersOfTwoWithinTheLimits) {
    // Pairs of asked pixels and expected side: values below 16, even negative ones, give 16, exact
    // powers stay as they are, and one pixel more moves to the next power.
    const std::vector<std::pair<int, int>> cases = {{-5, 16}, {0, 16},   {16, 16},     {17, 32},
                                                    {64, 64}, {65, 128}, {2048, 2048}, {100000, 2048}};
    for (auto [pixels, side] : cases) {
        SCOPED_TRACE(pixels);
        EXPECT_EQ(SpriteImages::RasterSide(pixels), side);
    }
}

TEST_F(SpriteImagesTest, ABadPictureFallsBackToThePlaceholderAndIsLoggedOnce) {
    Write("sprites/broken.svg", "<svg this is not a picture");
    // Well-formed, but the root has neither a width and height nor a viewBox; the rect's own width
    // must not be taken for the picture's.
    Write("sprites/sizeless.svg", R"(<svg xmlns="http://www.w3.org/2000/svg"><rect width="4" height="4"/></svg>)");
    std::vector<std::string> lines;
    test::LogRecorder log(lines);
    log.Listen(LogLevel::Error);
    for (const char* name : {"broken", "sizeless"}) {
        SCOPED_TRACE(name);
        lines.clear();
        // Six lookups per name, alternating sized and unsized, must leave a single error line
        // between them.
        for (int i = 0; i < 3; ++i) {
            const SpriteImage& img = SpriteImages::Get(name, 200);
            EXPECT_TRUE(img.placeholder);
            EXPECT_EQ(img.width, Placeholder::kSize);
            SpriteImages::Get(name);
        }
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find(name), std::string::npos);
    }
    // A name with no file at all is no fault: it is not logged.
    lines.clear();
    EXPECT_TRUE(SpriteImages::Get("never_drawn").placeholder);
    EXPECT_FALSE(SpriteImages::HasFile("never_drawn"));
    EXPECT_TRUE(lines.empty());
}

TEST_F(SpriteImagesTest, APaintedPngWinsOverTheDrawnPicture) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 255, 0, 255));
    ASSERT_EQ(IMG_SavePNG(s, (m_root / "sprites" / "units" / "halves.png").c_str()), 0);
    SDL_FreeSurface(s);
    SpriteImages::Clear();
    const SpriteImage& img = SpriteImages::Get("halves", 300);
    ASSERT_TRUE(img.surface);
    // The PNG keeps its own 8 pixels although 300 were asked for.
    EXPECT_EQ(img.width, 8);
    EXPECT_EQ(SpriteImagesPixelAt(img.surface, 4, 4), 0xff00ff00u);
    EXPECT_EQ(SpriteImages::Rasterisations(), 0u);
}

TEST_F(SpriteImagesTest, AFrameDrawnAgainRasterisesNothing) {
    const int oldW = Screen::width(), oldH = Screen::height();
    ASSERT_TRUE(Renderer::Init(RenderMode::Headless, 320, 180));
    // Headless frames are collected for drawing only when pixels are wanted.
    Renderer::SetScreenshotPending(true);
    {
        TestDriver driver;
        GameObject* camObj = CreateObject("Camera");
        Camera* camera = camObj->AddComponent<Camera>();
        camera->orthographicSize = 5;
        GameObject* o = CreateObject("Halves");
        auto* r = o->AddComponent<SpriteRenderer>();
        r->sprite = "halves";
        // The view is 2 x 5 = 10 units high on 180 pixels, so 18 pixels per unit; 6 units make 108
        // pixels, which rounds up to a 128 raster.
        r->drawSize = {6, 3};
        driver.Step();
        ASSERT_TRUE(Renderer::Rasterize());
        const size_t first = SpriteImages::Rasterisations();
        EXPECT_EQ(first, 2u); // its natural size for layout, then the drawn one
        // This lookup must find the image the frame already made; a new one would raise the count
        // and fail the comparison after the loop.
        EXPECT_EQ(SpriteImages::Get("halves", 108).width, 128);
        for (int i = 0; i < 5; ++i) {
            driver.Step();
            ASSERT_TRUE(Renderer::Rasterize());
        }
        EXPECT_EQ(SpriteImages::Rasterisations(), first);
    }
    Renderer::Shutdown();
    Screen::SetSize(oldW, oldH);
}

TEST(SvgImageTest, TheNaturalSizeComesFromWidthAndHeightElseTheViewBox) {
    struct Case {
        const char* text;
        int width, height;
    };
    // Width and height win over the viewBox, whose last two numbers are the fallback. The
    // stroke-width case guards against matching the tail of a longer attribute name. Percentages,
    // an oversized width and text without a size all give 0 x 0.
    const std::vector<Case> cases = {
        {R"(<svg width="64" height="32">)", 64, 32},
        {R"(<svg xmlns="x" width='10px' height='12px' viewBox="0 0 1 1">)", 10, 12},
        {R"(<?xml version="1.0"?><svg viewBox="-13 -10 26 20">)", 26, 20},
        {R"(<svg viewBox="0,0,30,40">)", 30, 40},
        {R"(<svg stroke-width="3" width="7" height="9">)", 7, 9},
        {R"(<svg width="50%" height="50%">)", 0, 0},
        {R"(<svg width="99999" height="5">)", 0, 0},
        {R"(<svg>)", 0, 0},
        {"no picture", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        SvgSize size = SvgImage::NaturalSize(c.text);
        EXPECT_EQ(size.width, c.width);
        EXPECT_EQ(size.height, c.height);
    }
}

} // namespace
} // namespace lw

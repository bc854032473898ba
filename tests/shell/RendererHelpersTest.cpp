/*
 * Draws rings through a line renderer and lays down a trail, then reads the points back to check
 * their number and place. The ring tests build an object with Ring(), call the drawer and look at
 * the line renderer on the same object; the effect is there when the call returns, so they step no
 * frames. The trail test does step frames, because a trail gathers its points while the object
 * moves.
 */
#include "ShellTestSupport.h"

#include "platform/render/LineRenderer.h"
#include "platform/render/TrailRenderer.h"
#include "shell/RangeDrawer.h"
#include "shell/TrailReset.h"

#include <cmath>

namespace lw {
namespace {

class RendererHelpersTest : public ShellTest {
protected:
    RangeDrawer* Ring() {
        GameObject* o = CreateObject("Range");
        o->AddComponent<LineRenderer>();
        return o->AddComponent<RangeDrawer>();
    }
};

TEST_F(RendererHelpersTest, RingOfTheDefaults) {
    RangeDrawer* ring = Ring();
    LineRenderer* line = ring->lineRenderer.Get();
    ASSERT_NE(line, nullptr) << "the line renderer is found on the object";
    ring->DrawRanger(1);
    // 2π / 0.1 = 62.83 points, truncated.
    ASSERT_EQ(line->positionCount(), 62);
    EXPECT_FALSE(line->useWorldSpace);
    EXPECT_EQ(line->widthMultiplier, 0.1f);
    EXPECT_EQ(ring->textureScale(), (Vector2{10, 1}));
    float step = 360.0f / (2 * kPi / 0.1f);
    EXPECT_NEAR(step, 5.73f, 0.01f);
    // Point i lies at i * step degrees. atan2 answers between -180 and 180, so std::remainder
    // folds the expected angle into that range: point 40, at about 229.2, is compared as -130.8.
    for (int i = 0; i < 62; ++i) {
        Vector3 p = line->GetPosition(i);
        EXPECT_NEAR(std::hypot(p.x, p.y), 0.97f, 1e-5) << "0.03 inside the radius";
        EXPECT_NEAR(std::atan2(p.y, p.x) * kRad2Deg, std::remainder(i * step, 360.0f), 1e-3);
    }
    EXPECT_EQ(ring->r, 1) << "DrawRanger does not store the radius";
}

TEST_F(RendererHelpersTest, StretchedRingAndTheStoredRadius) {
    RangeDrawer* ring = Ring();
    ring->scale = {1, 0.5f};
    ring->SetRanger(2);
    EXPECT_EQ(ring->ranger(), 2);
    LineRenderer* line = ring->lineRenderer.Get();
    // 2π * 2 / 0.1 = 125.66, truncated. The refused calls below are recognised by this count
    // staying as it is.
    EXPECT_EQ(line->positionCount(), 125);
    EXPECT_NEAR(line->GetPosition(0).x, 1.97f, 1e-5);
    EXPECT_EQ(ring->GetPos(90, 2).x, 1.97f * std::cos(90 * kDeg2Rad));
    // The stretch applies after the 0.03 is taken off: (2 - 0.03) * 0.5 = 0.985.
    EXPECT_NEAR(ring->GetPos(90, 2).y, 0.985f, 1e-5);

    ring->DrawRanger(-1);
    EXPECT_EQ(line->positionCount(), 125) << "a negative radius draws nothing";
    ring->SetRanger(-1);
    EXPECT_EQ(ring->r, -1) << "but is stored";
    EXPECT_EQ(line->positionCount(), 125);

    ring->lengthNode = 0;
    ring->DrawRanger(3);
    EXPECT_EQ(line->positionCount(), 125) << "no segment length, no ring";
    ring->lengthNode = -0.1f;
    ring->DrawRanger(3);
    EXPECT_EQ(line->positionCount(), 125);
}

TEST_F(RendererHelpersTest, RingLineIsSwitchedOnAndOff) {
    RangeDrawer* ring = Ring();
    ring->SetActive(false);
    EXPECT_FALSE(ring->lineRenderer->enabled());
    ring->SetActive(true);
    EXPECT_TRUE(ring->lineRenderer->enabled());

    auto* bare = CreateObject("Bare")->AddComponent<RangeDrawer>();
    bare->DrawRanger(1);
    EXPECT_TRUE(Logged("has no line renderer"));
}

TEST_F(RendererHelpersTest, TrailIsClearedWhenTheShotIsSwitchedOff) {
    GameObject* shot = CreateObject("Shot");
    auto* trail = shot->AddComponent<TrailRenderer>();
    shot->AddComponent<TrailReset>();
    for (int i = 0; i < 10; ++i) {
        shot->transform().Translate({0.2f, 0, 0});
        driver.Step();
    }
    EXPECT_GT(trail->positionCount(), 0);
    shot->SetActive(false);
    // No frame is stepped in between, so the trail has to be empty as soon as SetActive returns.
    EXPECT_EQ(trail->positionCount(), 0);
}

} // namespace
} // namespace lw

// World transforms are kept between reads: every change of the object or of
// an ancestor must show in the next read.
#include "platform/Engine.h"
#include "platform/testing/TestDriver.h"

#include <gtest/gtest.h>

#include <functional>

namespace lw {
namespace {

struct WorldCacheCase {
    const char* what;
    std::function<void(GameObject* grand, GameObject* parent, GameObject* child)> change;
    Vector3 position;
    float angleZ;
    bool flipY;
    Vector3 lossyScale;
};

TEST(WorldTransformCache, EveryChangeUpTheChainShowsInTheNextRead) {
    const WorldCacheCase cases[] = {
        {"grandparent moved",
         [](GameObject* g, GameObject*, GameObject*) {
             g->transform().SetLocalPosition({0, 5, 0});
         },
         {3, 5, 0},
         0,
         false,
         {1, 1, 1}},
        {"parent rotated",
         [](GameObject*, GameObject* p, GameObject*) { p->transform().SetLocalAngleZ(90); },
         {3, 1, 0},
         90,
         false,
         {1, 1, 1}},
        {"parent scaled",
         [](GameObject*, GameObject* p, GameObject*) {
             p->transform().SetLocalScale({3, 3, 1});
         },
         {6, 0, 0},
         0,
         false,
         {3, 3, 1}},
        {"parent turned",
         [](GameObject*, GameObject* p, GameObject*) { p->transform().SetLocalFlipY(true); },
         {2, 0, 0},
         0,
         true,
         {1, 1, 1}},
        {"grandparent rotated",
         [](GameObject* g, GameObject*, GameObject*) { g->transform().SetLocalAngleZ(180); },
         {-2, 0, 0},
         180,
         false,
         {1, 1, 1}},
        {"own place moved",
         [](GameObject*, GameObject*, GameObject* c) {
             c->transform().SetLocalPosition({0, 1, 0});
         },
         {3, 1, 0},
         0,
         false,
         {1, 1, 1}},
        {"parent placed in the world",
         [](GameObject*, GameObject* p, GameObject*) {
             p->transform().SetPosition({10, 0, 0});
         },
         {11, 0, 0},
         0,
         false,
         {1, 1, 1}},
        {"moved under the grandparent",
         [](GameObject* g, GameObject*, GameObject* c) { c->SetParent(g, false); },
         {2, 0, 0},
         0,
         false,
         {1, 1, 1}},
        {"parent destroyed, its place taken",
         [](GameObject* g, GameObject* p, GameObject* c) {
             c->SetParent(nullptr, false);
             Destroy(p);
             GameObject* q = CreateObject("Q", g);
             q->transform().SetLocalPosition({5, 0, 0});
             c->SetParent(q, false);
         },
         {7, 0, 0},
         0,
         false,
         {1, 1, 1}},
    };
    for (const WorldCacheCase& k : cases) {
        SCOPED_TRACE(k.what);
        TestDriver driver;
        GameObject* g = CreateObject("G");
        g->transform().SetLocalPosition({1, 0, 0});
        GameObject* p = CreateObject("P", g);
        p->transform().SetLocalPosition({2, 0, 0});
        GameObject* c = CreateObject("C", p);
        c->transform().SetLocalPosition({1, 0, 0});
        const Transform& t = c->transform();
        ASSERT_NEAR(t.position().x, 4, 1e-5);
        uint64_t before = t.worldVersion();
        EXPECT_EQ(t.worldVersion(), before) << "a read with no change keeps the kept values";
        k.change(g, c->parent(), c);
        EXPECT_NE(t.worldVersion(), before);
        EXPECT_NEAR(t.position().x, k.position.x, 1e-5);
        EXPECT_NEAR(t.position().y, k.position.y, 1e-5);
        EXPECT_NEAR(t.position().z, k.position.z, 1e-5);
        EXPECT_NEAR(t.angleZ(), k.angleZ, 1e-5);
        EXPECT_EQ(t.flipY(), k.flipY);
        EXPECT_NEAR(t.lossyScale().x, k.lossyScale.x, 1e-5);
        EXPECT_NEAR(t.lossyScale().y, k.lossyScale.y, 1e-5);
        // The kept value is the one a walk up the chain gives.
        Vector3 walked = c->parent()->transform().TransformPoint(c->transform().localPosition);
        EXPECT_EQ(t.position().x, walked.x);
        EXPECT_EQ(t.position().y, walked.y);
    }
}

TEST(WorldTransformCache, ASiblingsChangeLeavesTheKeptValues) {
    TestDriver driver;
    GameObject* p = CreateObject("P");
    GameObject* a = CreateObject("A", p);
    GameObject* b = CreateObject("B", p);
    a->transform().SetLocalPosition({1, 2, 3});
    uint64_t before = a->transform().worldVersion();
    b->transform().SetLocalPosition({5, 5, 5});
    b->transform().SetLocalAngleZ(30);
    EXPECT_EQ(a->transform().worldVersion(), before);
    EXPECT_NEAR(b->transform().position().x, 5, 1e-5);
}

// A chain deeper than the reads keep on hand: a change at its top still
// shows at its foot, and an unchanged chain keeps its values.
TEST(WorldTransformCache, AChangeAtTheTopOfADeepChainShowsAtItsFoot) {
    TestDriver driver;
    GameObject* top = CreateObject("Top");
    GameObject* foot = top;
    for (int i = 0; i < 40; ++i) {
        foot = CreateObject("Link", foot);
        foot->transform().SetLocalPosition({1, 0, 0});
    }
    EXPECT_NEAR(foot->transform().position().x, 40, 1e-4);
    const uint64_t before = foot->transform().worldVersion();
    EXPECT_EQ(foot->transform().worldVersion(), before);
    top->transform().SetLocalPosition({0, 3, 0});
    EXPECT_NE(foot->transform().worldVersion(), before);
    EXPECT_NEAR(foot->transform().position().y, 3, 1e-4);
    top->transform().SetLocalAngleZ(90);
    EXPECT_NEAR(foot->transform().position().x, 0, 1e-3);
    EXPECT_NEAR(foot->transform().position().y, 43, 1e-3);
}

// The shortcuts give the very numbers of the long ways round: several points
// at once as one at a time, Euler angles as flip then angle.
TEST(WorldTransformCache, ShortcutsGiveTheSameNumbersAsTheLongWay) {
    TestDriver driver;
    GameObject* g = CreateObject("G");
    g->transform().SetLocalPosition({1.3f, -0.7f, 0.25f});
    g->transform().SetLocalAngleZ(33.3f);
    g->transform().SetLocalScale({1.7f, 0.9f, 1});
    GameObject* p = CreateObject("P", g);
    p->transform().SetLocalPosition({-2.1f, 0.45f, 0});
    p->transform().SetLocalAngleZ(-71.9f);
    p->transform().SetLocalFlipY(true);
    GameObject* c = CreateObject("C", p);
    c->transform().SetLocalPosition({0.3f, 0.6f, -0.1f});
    c->transform().SetLocalAngleZ(12.5f);
    c->transform().SetLocalScale({0.8f, 1.25f, 1});

    Vector3 points[3] = {{0.5f, -0.5f, 0}, {-1.25f, 0.75f, 0.5f}, {3, 3, 0}};
    Vector3 oneByOne[3];
    for (int i = 0; i < 3; ++i)
        oneByOne[i] = c->transform().TransformPoint(points[i]);
    c->transform().TransformPoints(points, 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(points[i].x, oneByOne[i].x);
        EXPECT_EQ(points[i].y, oneByOne[i].y);
        EXPECT_EQ(points[i].z, oneByOne[i].z);
    }

    const Vector3 angles[] = {{0, 180, 47.25f}, {0, 0, -123.5f}, {0, 540, 10}, {0, -180, 0.1f}, {0, 719, 5}};
    for (Vector3 e : angles) {
        SCOPED_TRACE(e.y);
        Transform& t = c->transform();
        t.SetEulerAngles(e);
        const float angle = t.localAngleZ;
        const bool flip = t.localFlipY;
        t.SetLocalAngleZ(1);
        t.SetLocalFlipY(!flip);
        t.SetFlipY(e.y == 180 || e.y == 540 || e.y == -180);
        t.SetAngleZ(e.z);
        EXPECT_EQ(t.localFlipY, flip);
        EXPECT_EQ(t.localAngleZ, angle);
    }
}

} // namespace
} // namespace lw

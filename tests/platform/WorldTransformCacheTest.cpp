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
             g->transform().localPosition = {0, 5, 0};
         },
         {3, 5, 0},
         0,
         false,
         {1, 1, 1}},
        {"parent rotated",
         [](GameObject*, GameObject* p, GameObject*) { p->transform().localAngleZ = 90; },
         {3, 1, 0},
         90,
         false,
         {1, 1, 1}},
        {"parent scaled",
         [](GameObject*, GameObject* p, GameObject*) {
             p->transform().localScale = {3, 3, 1};
         },
         {6, 0, 0},
         0,
         false,
         {3, 3, 1}},
        {"parent turned",
         [](GameObject*, GameObject* p, GameObject*) { p->transform().localFlipY = true; },
         {2, 0, 0},
         0,
         true,
         {1, 1, 1}},
        {"grandparent rotated",
         [](GameObject* g, GameObject*, GameObject*) { g->transform().localAngleZ = 180; },
         {-2, 0, 0},
         180,
         false,
         {1, 1, 1}},
        {"own place moved",
         [](GameObject*, GameObject*, GameObject* c) {
             c->transform().localPosition = {0, 1, 0};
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
             q->transform().localPosition = {5, 0, 0};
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
        g->transform().localPosition = {1, 0, 0};
        GameObject* p = CreateObject("P", g);
        p->transform().localPosition = {2, 0, 0};
        GameObject* c = CreateObject("C", p);
        c->transform().localPosition = {1, 0, 0};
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
    a->transform().localPosition = {1, 2, 3};
    uint64_t before = a->transform().worldVersion();
    b->transform().localPosition = {5, 5, 5};
    b->transform().localAngleZ = 30;
    EXPECT_EQ(a->transform().worldVersion(), before);
    EXPECT_NEAR(b->transform().position().x, 5, 1e-5);
}

} // namespace
} // namespace lw

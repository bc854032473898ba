// World transforms are kept between reads: every change of the object or of
// an ancestor must show in the next read.
#include "platform/Engine.h"
#include "platform/testing/TestDriver.h"

#include <gtest/gtest.h>

#include <bit>
#include <functional>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

namespace lw {
namespace {

// One row of the table: a change to a three-level chain and the world values the lowest object
// must read afterwards.
struct WorldCacheCase {
    const char* what;
    // May re-parent the child or destroy its parent, but must leave the child alive and under some
    // parent, since the checks go through both afterwards.
    std::function<void(GameObject* grand, GameObject* parent, GameObject* child)> change;
    Vector3 position;
    float angleZ;
    bool flipY;
    Vector3 lossyScale;
};

// Each row starts from the same chain along x, 1 + 2 + 1, so the child reads 4 before its change.
// No row ends at 4, so a position left stale fails.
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
             // A scale stretches what lies below an object, not the object's own offset: 1 + 2 + 3
             // * 1 = 6.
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
             // A world position, so the grandparent's 1 is not added again: the parent stands at
             // 10 and the child at 10 + 1.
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
             // The child is taken out first, so it does not hang from the parent when that is
             // destroyed. With false it keeps its local place of 1.
             c->SetParent(nullptr, false);
             Destroy(p);
             GameObject* q = CreateObject("Q", g);
             q->transform().SetLocalPosition({5, 0, 0});
             // A different object now stands where the parent was, and its own place must count: 1
             // + 5 + 1 = 7.
             c->SetParent(q, false);
         },
         {7, 0, 0},
         0,
         false,
         {1, 1, 1}},
        {"grandparent scaled",
         [](GameObject* g, GameObject*, GameObject*) {
             // The grandparent's scale stretches both offsets below it: 1 + 2 * 2 + 2 * 1 = 7.
             g->transform().SetLocalScale({2, 1, 1});
         },
         {7, 0, 0},
         0,
         false,
         {2, 1, 1}},
        {"grandparent turned",
         [](GameObject* g, GameObject*, GameObject*) { g->transform().SetLocalFlipY(true); },
         {-2, 0, 0},
         0,
         true,
         {1, 1, 1}},
        {"moved under the grandparent, keeping its place in the world",
         [](GameObject* g, GameObject* p, GameObject* c) {
             // This alone puts the child at {3, 1, 0} with angle 90, since its offset of 1 now
             // points up from the parent at x 3.
             p->transform().SetLocalAngleZ(90);
             // With true the local values are worked out anew, so that the world ones stay as the
             // turn just left them.
             c->SetParent(g, true);
         },
         {3, 1, 0},
         90,
         false,
         {1, 1, 1}},
        {"parent moved while the child was inactive",
         [](GameObject*, GameObject* p, GameObject* c) {
             c->SetActive(false);
             // Written while the child is inactive: the change must not be lost on it, and it
             // reads 1 + 2 + 1 = 4 and 3 once active again.
             p->transform().SetLocalPosition({2, 3, 0});
             c->SetActive(true);
         },
         {4, 3, 0},
         0,
         false,
         {1, 1, 1}},
        {"parked in a pool, then taken out under another parent",
         [](GameObject*, GameObject*, GameObject* c) {
             GameObject* pool = CreateObject("Pool");
             pool->transform().SetLocalPosition({-50, 0, 0});
             c->SetActive(false);
             c->SetParent(pool, false);
             // This read in mid-change makes the child hold values for the pool, -50 + 1 = -49,
             // which the next move must then replace.
             EXPECT_NEAR(c->transform().position().x, -49, 1e-5);
             GameObject* road = CreateObject("Road");
             road->transform().SetLocalPosition({0, 8, 0});
             road->transform().SetLocalAngleZ(180);
             c->SetParent(road, false);
             // The road is turned by 180 degrees, so a local -1 lands at +1 from it: {1, 8, 0}.
             c->transform().SetLocalPosition({-1, 0, 0});
             c->SetActive(true);
         },
         {1, 8, 0},
         180,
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
        // Taken after a read, so the child already holds values and a new number can only come
        // from the change.
        uint64_t before = t.worldVersion();
        EXPECT_EQ(t.worldVersion(), before) << "a read with no change keeps the kept values";
        // The parent is asked from the child here, before the change. The reference t stays in use
        // after it, so the child itself must not be replaced.
        k.change(g, c->parent(), c);
        // Only a difference is asked for, not a step of one, as some rows make several writes.
        EXPECT_NE(t.worldVersion(), before);
        EXPECT_NEAR(t.position().x, k.position.x, 1e-5);
        EXPECT_NEAR(t.position().y, k.position.y, 1e-5);
        EXPECT_NEAR(t.position().z, k.position.z, 1e-5);
        EXPECT_NEAR(t.angleZ(), k.angleZ, 1e-5);
        EXPECT_EQ(t.flipY(), k.flipY);
        EXPECT_NEAR(t.lossyScale().x, k.lossyScale.x, 1e-5);
        EXPECT_NEAR(t.lossyScale().y, k.lossyScale.y, 1e-5);
        // The kept value is the one a walk up the chain gives.
        Vector3 walked = c->parent()->transform().TransformPoint(c->transform().localPosition());
        // Compared exactly, without a tolerance. The parent is looked up again because the change
        // may have put the child under another one.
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
    // Versions go up the chain only: a sibling is no ancestor, so neither its move nor its turn
    // may cost this object its values.
    EXPECT_EQ(a->transform().worldVersion(), before);
    EXPECT_NEAR(b->transform().position().x, 5, 1e-5);
}

// A chain deeper than the reads keep on hand: a change at its top still
// shows at its foot, and an unchanged chain keeps its values.
TEST(WorldTransformCache, AChangeAtTheTopOfADeepChainShowsAtItsFoot) {
    TestDriver driver;
    GameObject* top = CreateObject("Top");
    GameObject* foot = top;
    // Each link adds 1 along x to a top at the origin, so the foot stands at 40.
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
    // The whole chain swings upwards about the top at {0, 3, 0}: x falls to 0 and y becomes 3 + 40
    // = 43. The tolerance is wider because rounding adds up over 40 links.
    top->transform().SetLocalAngleZ(90);
    EXPECT_NEAR(foot->transform().position().x, 0, 1e-3);
    EXPECT_NEAR(foot->transform().position().y, 43, 1e-3);
}

// The shortcuts give the very numbers of the long ways round: several points
// at once as one at a time, Euler angles as flip then angle.
TEST(WorldTransformCache, ShortcutsGiveTheSameNumbersAsTheLongWay) {
    TestDriver driver;
    GameObject* g = CreateObject("G");
    // Uneven numbers, a flip and unequal scales at several levels, so that a different order of
    // operations would show in the last bits.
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
    // Overwrites the points in place, which is why the single results had to be taken before it.
    c->transform().TransformPoints(points, 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(points[i].x, oneByOne[i].x);
        EXPECT_EQ(points[i].y, oneByOne[i].y);
        EXPECT_EQ(points[i].z, oneByOne[i].z);
    }

    // Half turns about y in several spellings: 540 and -180 count as turned, while 719 is one
    // degree short of two full turns and counts as not turned.
    const Vector3 angles[] = {{0, 180, 47.25f}, {0, 0, -123.5f}, {0, 540, 10}, {0, -180, 0.1f}, {0, 719, 5}};
    for (Vector3 e : angles) {
        SCOPED_TRACE(e.y);
        Transform& t = c->transform();
        t.SetEulerAngles(e);
        const float angle = t.localAngleZ();
        const bool flip = t.localFlipY();
        // Both local values are spoiled first, so the long way cannot pass merely by leaving the
        // shortcut's result standing.
        t.SetLocalAngleZ(1);
        t.SetLocalFlipY(!flip);
        // Flip goes before angle: a local flip reverses the sign of the parent's angle, so the
        // local angle needed for a given world angle depends on it.
        t.SetFlipY(e.y == 180 || e.y == 540 || e.y == -180);
        t.SetAngleZ(e.z);
        EXPECT_EQ(t.localFlipY(), flip);
        EXPECT_EQ(t.localAngleZ(), angle);
    }
}

// Reads at different depths leave a mix of fresh and stale values in a chain;
// a change above must still reach every value below it.
TEST(WorldTransformCache, AChangeReachesValuesBelowThoseReadSince) {
    TestDriver driver;
    GameObject* g = CreateObject("G");
    GameObject* p = CreateObject("P", g);
    GameObject* c = CreateObject("C", p);
    c->transform().SetLocalPosition({1, 0, 0});
    EXPECT_NEAR(c->transform().position().x, 1, 1e-6);
    p->transform().SetLocalPosition({2, 0, 0});
    // Reading only the parent leaves it fresh above a stale child, the mix this test is after.
    EXPECT_NEAR(p->transform().position().x, 2, 1e-6) << "the parent read alone, the child left stale";
    g->transform().SetLocalPosition({0, 4, 0});
    // The child is read before the parent, so this read must take in both moves by itself: x 0 + 2
    // + 1, y 4.
    EXPECT_NEAR(c->transform().position().x, 3, 1e-6);
    EXPECT_NEAR(c->transform().position().y, 4, 1e-6);
    EXPECT_NEAR(p->transform().position().y, 4, 1e-6);

    // A child made under a parent whose values are fresh, then the parent turned.
    GameObject* late = CreateObject("Late", p);
    late->transform().SetLocalPosition({1, 0, 0});
    EXPECT_NEAR(late->transform().position().x, 3, 1e-6);
    p->transform().SetLocalFlipY(true);
    // The parent stays at 2 and the child's offset is mirrored: 2 - 1 = 1.
    EXPECT_NEAR(late->transform().position().x, 1, 1e-6);
    EXPECT_TRUE(late->transform().flipY());
}

TEST(WorldTransformCache, AWriteOfTheValueHeldKeepsTheKeptValues) {
    TestDriver driver;
    GameObject* p = CreateObject("P");
    GameObject* c = CreateObject("C", p);
    p->transform().SetLocalPosition({1, 2, 3});
    p->transform().SetLocalAngleZ(30);
    p->transform().SetLocalScale({2, 2, 1});
    const uint64_t before = c->transform().worldVersion();
    p->transform().SetLocalPosition({1, 2, 3});
    p->transform().SetLocalAngleZ(30);
    p->transform().SetLocalFlipY(false);
    p->transform().SetLocalScale({2, 2, 1});
    c->transform().SetLocalPosition({0, 0, 0});
    EXPECT_EQ(c->transform().worldVersion(), before);
    // -0 is another value bit for bit, and a world angle from scratch keeps its sign.
    GameObject* r = CreateObject("R");
    EXPECT_EQ(std::bit_cast<uint32_t>(r->transform().angleZ()), std::bit_cast<uint32_t>(0.f));
    // 0 and -0 are equal under ==, so a setter comparing that way would drop this write. Nor may a
    // root's angle be added to a zero, since 0 + -0 gives +0.
    r->transform().SetLocalAngleZ(-0.f);
    EXPECT_EQ(std::bit_cast<uint32_t>(r->transform().angleZ()), std::bit_cast<uint32_t>(-0.f));
}

// The local values are read in place and written only through the setters.
static_assert(!std::is_assignable_v<decltype((std::declval<Transform&>().localPosition())), Vector3>);
// The inner parentheses make decltype keep the value category. For a plain float or bool, a
// returned copy passes as well as a const reference.
static_assert(!std::is_assignable_v<decltype((std::declval<Transform&>().localAngleZ())), float>);
static_assert(!std::is_assignable_v<decltype((std::declval<Transform&>().localFlipY())), bool>);
// Stricter than for the scalars: a temporary of class type can normally be assigned to, so a
// non-const Vector3 returned by value would fail here.
static_assert(!std::is_assignable_v<decltype((std::declval<Transform&>().localScale())), Vector3>);

// The world values from scratch: every level taken again from the root.
struct FromScratch {
    Vector3 position;
    // A plain sum, not folded into one turn: local angles of 300 and 200 give 500.
    float angleZ;
    bool flipY;
    Vector3 lossyScale;
};

// Recurses to the root, whose local values are its world values, and uses only angle and flip from
// the level above.
FromScratch WorldFromScratch(const Transform& t) {
    const Transform* p = t.parent();
    if (!p)
        return {t.localPosition(), t.localAngleZ(), t.localFlipY(), t.localScale()};
    const FromScratch up = WorldFromScratch(*p);
    Vector3 s = t.localScale();
    // Multiplied from the object upwards instead of taking the parent's product: float products
    // depend on grouping, and the results are compared bit for bit.
    for (const Transform* q = p; q; q = q->parent())
        s = {s.x * q->localScale().x, s.y * q->localScale().y, s.z * q->localScale().z};
    // A flip reverses the parent's angle: parent 30 and a flipped child at 10 give -30 + 10 = -20.
    // Two flips cancel, hence the != on the flips.
    return {p->TransformPoint(t.localPosition()), up.angleZ * (t.localFlipY() ? -1.f : 1.f) + t.localAngleZ(),
            up.flipY != t.localFlipY(), s};
}

// Comparing bits tells 0 from -0, which a float comparison would not.
uint32_t Bits(float v) {
    return std::bit_cast<uint32_t>(v);
}

void ExpectSameBits(Vector3 kept, Vector3 scratch) {
    EXPECT_EQ(Bits(kept.x), Bits(scratch.x));
    EXPECT_EQ(Bits(kept.y), Bits(scratch.y));
    EXPECT_EQ(Bits(kept.z), Bits(scratch.z));
}

void ExpectAsFromScratch(const GameObject* o) {
    const Transform& t = o->transform();
    const FromScratch w = WorldFromScratch(t);
    // Names the object in a failure, as the random run checks a different one at each step.
    SCOPED_TRACE(o->name);
    ExpectSameBits(t.position(), w.position);
    EXPECT_EQ(Bits(t.angleZ()), Bits(w.angleZ));
    EXPECT_EQ(t.flipY(), w.flipY);
    ExpectSameBits(t.lossyScale(), w.lossyScale);
}

struct ShapeCase {
    const char* what;
    // parents[i]: the index of object i's parent, -1 for a root.
    std::vector<int> parents;
    // Fixed, so that a failing run can be repeated with the same standard library. The
    // distributions may draw differently in another.
    uint32_t seed;
};

// Random writes, re-parentings, activity changes and reads over a few
// shapes: every kept value read is the one from scratch, bit for bit.
TEST(WorldTransformCache, KeptValuesAreThoseFromScratchBitForBit) {
    const ShapeCase cases[] = {
        {"flat: walkers at the root", {-1, -1, -1, -1, -1, -1}, 11},
        {"walkers carrying bars and effects", {-1, 0, 0, 1, -1, 4, 4, 6}, 23},
        {"a chain six deep", {-1, 0, 1, 2, 3, 4}, 37},
        {"a map with a pool holder", {-1, 0, 0, 0, 1, 2, 3, -1, 7, 7}, 41},
    };
    for (const ShapeCase& k : cases) {
        SCOPED_TRACE(k.what);
        TestDriver driver;
        std::vector<GameObject*> objects;
        // Objects are made in index order, so a parent must come before its children in the list:
        // in the second shape object 7 hangs from 6, and 6 from 4.
        for (size_t i = 0; i < k.parents.size(); ++i)
            objects.push_back(
                CreateObject("O" + std::to_string(i), k.parents[i] < 0 ? nullptr : objects[size_t(k.parents[i])]));
        std::mt19937 rng(k.seed);
        auto pick = [&] { return objects[std::uniform_int_distribution<size_t>(0, objects.size() - 1)(rng)]; };
        auto value = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
        for (int step = 0; step < 400; ++step) {
            GameObject* o = pick();
            Transform& t = o->transform();
            switch (std::uniform_int_distribution<int>(0, 8)(rng)) {
            case 0:
                // Braces evaluate the draws from left to right, which keeps the sequence the same
                // for a given seed.
                t.SetLocalPosition({value(-5, 5), value(-5, 5), value(-1, 1)});
                break;
            case 1:
                t.SetLocalAngleZ(value(-360, 360));
                break;
            case 2:
                t.SetLocalFlipY(!t.localFlipY());
                break;
            case 3:
                // Kept away from zero, because a world position cannot be brought back into local
                // terms through a zero scale.
                t.SetLocalScale({value(0.25f, 2), value(0.25f, 2), 1});
                break;
            case 4:
                t.SetPosition({value(-5, 5), value(-5, 5), 0});
                break;
            case 5:
                t.SetEulerAngles({0, value(0, 1) < 0.5f ? 180.f : 0.f, value(-180, 180)});
                break;
            case 6: {
                // One time in four the object becomes a root, otherwise it goes under a random
                // one. A further draw decides whether it keeps its world place.
                GameObject* to = value(0, 1) < 0.25f ? nullptr : pick();
                // Skips a move under itself or its own descendant, which would close a loop and
                // leave the walks to the root without an end.
                if (to != o && !(to && to->IsChildOf(o)))
                    o->SetParent(to, value(0, 1) < 0.5f);
                break;
            }
            case 7:
                o->SetActive(!o->activeSelf());
                break;
            // Draw 8 writes nothing, so the read below also meets values that were left alone.
            default:
                break;
            }
            // Just one object, picked apart from the one written, is read per step. The others may
            // stay stale over several writes, which builds up mixed chains.
            ExpectAsFromScratch(pick());
        }
        // A last sweep over all objects catches a stale value that the random reads happened to
        // miss.
        for (const GameObject* o : objects)
            ExpectAsFromScratch(o);
    }
}

} // namespace
} // namespace lw

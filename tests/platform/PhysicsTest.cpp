/*
 * Checks collider queries and trigger callbacks in a running engine. Small objects with one
 * collider are placed in the scene, changed through their collider or transform, and then queried,
 * with the hits compared by object name and often by order. Queries have to be right straight
 * after a change, while triggers are told during frames, so those tests step the driver first. The
 * tests with many colliders also step between changes, so that the search grid is carried from
 * frame to frame.
 */
#include "platform/Camera.h"
#include "platform/Collider2D.h"
#include "platform/Engine.h"
#include "platform/Physics2D.h"
#include "platform/testing/TestDriver.h"
#include "support/AllocationCounter.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace lw {
namespace {

// Makes an object with one collider of type C and returns the collider, so a test can set its
// shape in the same statement. The layer is set before the component is added, so the collider
// starts out in it; z follows y.
template <class C> C* Make(const std::string& name, Vector2 at, int layer = 0) {
    GameObject* o = CreateObject(name);
    o->transform().SetLocalPosition({at.x, at.y, at.y});
    o->SetLayer(layer);
    return o->AddComponent<C>();
}

// Keeps the order of the hits, so comparing with a list checks the order as well as the members.
std::vector<std::string> Names(const std::vector<Collider2D*>& cs) {
    std::vector<std::string> out;
    for (auto* c : cs)
        out.push_back(c->gameObject()->name);
    return out;
}

class PhysicsTest : public ::testing::Test {
protected:
    TestDriver driver;
    // Shared by the queries of a test; each query replaces what the one before left, which the
    // checks for an empty list rely on.
    std::vector<Collider2D*> hits;
};

TEST_F(PhysicsTest, CircleQueriesByLayerInStableOrder) {
    Make<CircleCollider2D>("near", {1, 0}, 8)->radius = 0.5f;
    Make<CircleCollider2D>("far", {5, 0}, 8)->radius = 0.5f;
    Make<CircleCollider2D>("other", {0.5f, 0}, 9)->radius = 0.5f;
    // The box spans x from -1.7 to -0.7: its centre is outside the circle of radius 1 but its side
    // is inside, so it has to be found by its shape.
    auto* box = Make<BoxCollider2D>("box", {-1.2f, 0}, 8);
    box->size = {1, 1};
    Physics2D::OverlapCircleAll({0, 0}, 1.0f, Physics2D::Mask({8}), hits);
    EXPECT_EQ(Names(hits), (std::vector<std::string>{"near", "box"}));
    Physics2D::OverlapCircleAll({0, 0}, 1.0f, Physics2D::kAllLayers, hits);
    // The order is that of creation, not of distance: "other" is nearest to the centre and still
    // comes second.
    EXPECT_EQ(Names(hits), (std::vector<std::string>{"near", "other", "box"}));
    // Disabled and inactive colliders are not found.
    driver.Find("near")->SetActive(false);
    box->SetEnabled(false);
    Physics2D::OverlapCircleAll({0, 0}, 1.0f, Physics2D::Mask({8}), hits);
    EXPECT_TRUE(hits.empty());
}

TEST_F(PhysicsTest, ShapesFollowTransformsAndPointQueries) {
    auto* box = Make<BoxCollider2D>("box", {0, 0});
    box->size = {2, 1};
    box->transform().SetLocalAngleZ(90); // now 1 wide, 2 tall
    EXPECT_NE(Physics2D::OverlapPoint({0, 0.9f}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({0.9f, 0}), nullptr);
    // Scaled by 2 and placed at x = 5, the triangle has the corners (5, 0), (9, 0) and (5, 4). The
    // point (7, 1) is (1, 0.5) in its own space, where x + y = 1.5 is under 2; (9, 3) is (2, 1.5)
    // with 3.5.
    auto* poly = Make<PolygonCollider2D>("tri", {5, 0});
    poly->points = {{0, 0}, {2, 0}, {0, 2}};
    poly->transform().SetLocalScale({2, 2, 1});
    EXPECT_EQ(Physics2D::OverlapPoint({7, 1}), poly);
    EXPECT_EQ(Physics2D::OverlapPoint({9, 3}), nullptr); // beyond the hypotenuse
    auto* circle = Make<CircleCollider2D>("c", {-5, 0});
    circle->radius = 1;
    circle->transform().SetLocalScale({3, 3, 1});
    // Scale 3 makes the radius 3, so the circle reaches from x = -8 to -2 and the point lies
    // inside by 0.5. At its unscaled size it would be missed.
    EXPECT_EQ(Physics2D::OverlapPoint({-7.5f, 0}), circle);
    EXPECT_TRUE(circle->Overlaps(*circle)); // trivially
    EXPECT_FALSE(circle->Overlaps(*box));
}

TEST_F(PhysicsTest, KeptBoundsFollowEveryChangeOfTheColliderAndItsParents) {
    GameObject* holder = CreateObject("Holder");
    auto* circle = Make<CircleCollider2D>("Circle", {0, 0});
    circle->gameObject()->SetParent(holder);
    auto* box = Make<BoxCollider2D>("Box", {10, 0});
    box->gameObject()->SetParent(holder);
    // Gives the name when exactly one collider is hit and otherwise the number of hits as text, so
    // "0" in the table means nothing there and a double hit can't pass for a name.
    auto hitAt = [this](Vector2 p) {
        Physics2D::OverlapPointAll(p, Physics2D::kAllLayers, hits);
        return hits.size() == 1 ? hits[0]->gameObject()->name : std::to_string(hits.size());
    };
    struct Step {
        const char* what;
        std::function<void()> change;
        Vector2 probe;
        const char* expect;
    };
    // The steps build on one another, so their order matters. Once the parent is at (0, 20) with
    // scale 2, the circle sits at (10, 20) with radius 4 and reaches x = 14; the resized box sits
    // at (20, 20), 8 wide, and reaches 24. Turning the parent by 90 degrees swings the box to (0,
    // 40), which leaves (20, 20) empty.
    const Step steps[] = {
        {"as placed", [] {}, {0.4f, 0}, "Circle"},
        {"radius grown", [&] { circle->radius = 2; }, {1.5f, 0}, "Circle"},
        {"offset moved",
         [&] {
             circle->offset = {5, 0};
         },
         {6.5f, 0},
         "Circle"},
        {"parent moved",
         [&] {
             holder->transform().SetLocalPosition({0, 20, 0});
         },
         {6.5f, 20},
         "Circle"},
        {"parent scaled",
         [&] {
             holder->transform().SetLocalScale({2, 2, 1});
         },
         {10 + 3.5f, 20},
         "Circle"},
        {"box resized",
         [&] {
             box->size = {4, 1};
         },
         {20 + 3.5f, 20},
         "Box"},
        {"parent turned about z", [&] { holder->transform().SetLocalAngleZ(90); }, {0, 40}, "Box"},
        {"not where it was", [] {}, {20, 20}, "0"},
    };
    for (const Step& st : steps) {
        SCOPED_TRACE(st.what);
        st.change();
        // Asked twice: at once, when bounds kept from before the change would give the old answer,
        // and again after a frame has run.
        EXPECT_EQ(hitAt(st.probe), st.expect);
        driver.Step();
        EXPECT_EQ(hitAt(st.probe), st.expect) << "after a frame";
    }
}

TEST_F(PhysicsTest, LinecastFindsFirstHit) {
    // The farther circle is made first, so the answer can't come from the order of creation. The
    // line enters the nearer one at 2 - 0.5 = 1.5.
    Make<CircleCollider2D>("a", {5, 0})->radius = 1;
    Make<CircleCollider2D>("b", {2, 0})->radius = 0.5f;
    auto hit = Physics2D::Linecast({0, 0}, {10, 0});
    ASSERT_NE(hit.collider, nullptr);
    EXPECT_EQ(hit.collider->gameObject()->name, "b");
    EXPECT_NEAR(hit.point.x, 1.5f, 1e-4);
    EXPECT_EQ(Physics2D::Linecast({0, 3}, {10, 3}).collider, nullptr);
}

// Hits come nearest first, colliders at one distance in the order they were
// enabled; once the caller's list has room, a cast through several colliders
// allocates nothing.
TEST_F(PhysicsTest, LinecastAllSortsItsHitsWithoutAllocating) {
    Make<CircleCollider2D>("far", {6, 0})->radius = 0.5f;
    Make<CircleCollider2D>("near", {2, 0})->radius = 0.5f;
    Make<CircleCollider2D>("middle", {4, 0})->radius = 0.5f;
    Make<CircleCollider2D>("middle2", {4, 0})->radius = 0.5f;
    // Hides the fixture's list of the same name, as a cast fills hits of another type.
    std::vector<Physics2D::LineHit> hits;
    // Run once uncounted so the list gets its room; the same cast is then counted. The names are
    // gathered after the count ends, because building them allocates.
    Physics2D::LinecastAll({0, 0}, {10, 0}, Physics2D::kAllLayers, hits);
    test::AllocationCounter::Begin();
    Physics2D::LinecastAll({0, 0}, {10, 0}, Physics2D::kAllLayers, hits);
    EXPECT_EQ(test::AllocationCounter::End(), 0);
    std::vector<std::string> names;
    for (const Physics2D::LineHit& h : hits)
        names.push_back(h.collider->gameObject()->name);
    EXPECT_EQ(names, (std::vector<std::string>{"near", "middle", "middle2", "far"}));
}

TEST_F(PhysicsTest, ManyCollidersStayCorrectThroughTheGrid) {
    // A 20 by 20 lattice with whole-number centres from -10 to 9 on both axes; i / 20 is an
    // integer division and gives the row.
    for (int i = 0; i < 400; ++i)
        Make<CircleCollider2D>("c" + std::to_string(i), {float(i % 20) - 10, float(i / 20) - 10})->radius = 0.3f;
    driver.Step();
    // The radius separates near from diagonal neighbours: the nearest point of one at distance 1
    // is 0.7 away, that of a diagonal one 1.41 - 0.3 = 1.11, just beyond 1.05.
    Physics2D::OverlapCircleAll({0, 0}, 1.05f, Physics2D::kAllLayers, hits);
    // The centre cell and its four neighbours at distance 1.
    EXPECT_EQ(hits.size(), 5u);
}

// The grid keeps its place between frames while the colliders stay inside
// it: a collider moved within it, out of it or far away, and a crowd that
// shrinks to a corner, are each found where they are and only there.
TEST_F(PhysicsTest, TheKeptGridFollowsCollidersThatMoveLeaveItOrShrinkIt) {
    std::vector<CircleCollider2D*> crowd;
    for (int i = 0; i < 400; ++i) {
        crowd.push_back(Make<CircleCollider2D>("c" + std::to_string(i), {float(i % 20) - 10, float(i / 20) - 10}));
        crowd.back()->radius = 0.3f;
    }
    // Sits in the middle between four lattice circles, whose nearest points are 0.71 - 0.3 = 0.41
    // away, so a query of radius 0.2 finds the probe alone.
    auto* probe = Make<CircleCollider2D>("probe", {0.5f, 0.5f});
    probe->radius = 0.1f;
    driver.Step();
    const auto foundAt = [this](Vector2 at) {
        Physics2D::OverlapCircleAll(at, 0.2f, Physics2D::kAllLayers, hits);
        return Names(hits) == std::vector<std::string>{"probe"};
    };
    ASSERT_TRUE(foundAt({0.5f, 0.5f}));
    struct Case {
        const char* what;
        Vector2 to;
        bool shrink; // every other collider goes first
    };
    // Each row starts from where the row before left the probe, so the order counts. All places
    // end in a half to keep clear of the crowd.
    const Case cases[] = {
        {"within the grid, to another cell", {-7.5f, 6.5f}, false},
        {"just out of the grid", {11.5f, 10.5f}, false},
        {"far away", {300.5f, -200.5f}, false},
        {"back inside", {3.5f, -4.5f}, false},
        {"with the crowd gone", {40.5f, 40.5f}, true},
        {"a step on from there", {41.5f, 39.5f}, false},
    };
    Vector2 from = {0.5f, 0.5f};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.shrink) {
            // Goes through the crowd before its list is cleared, as the pointers are of no use
            // once the objects are destroyed.
            for (CircleCollider2D* o : crowd)
                Destroy(o->gameObject());
            crowd.clear();
        }
        probe->transform().SetLocalPosition({c.to.x, c.to.y, 0});
        driver.Step();
        EXPECT_TRUE(foundAt(c.to));
        // Even the smallest move, by (1, -1), takes the probe 1.41 away, far more than the 0.25 of
        // both radii, so a hit here means an old place was kept.
        Physics2D::OverlapCircleAll(from, 0.15f, Physics2D::kAllLayers, hits);
        for (Collider2D* h : hits)
            EXPECT_NE(h, probe) << "not where it was";
        from = c.to;
    }
}

// The grid remembers each collider's place in the enable order: when some
// go and the others close up, a query still finds each survivor where it is,
// once, in enable order, and a newcomer after them; a resized one is found
// by its new size.
TEST_F(PhysicsTest, TheGridFollowsCollidersThatGoComeOrGrow) {
    // The circles stand 0.5 apart with radius 0.4, so neighbours overlap and share cells; a circle
    // listed in several cells must still come out once.
    std::vector<CircleCollider2D*> row;
    for (int i = 0; i < 8; ++i) {
        row.push_back(Make<CircleCollider2D>("r" + std::to_string(i), {float(i) * 0.5f, 0}));
        row.back()->radius = 0.4f; // each spans several cells
    }
    driver.Step();
    // The gaps are uneven on purpose of the check: r1 moves up one place, r4 and r5 three, and r7
    // four, so one common shift can't give the right answer.
    for (int i : {0, 2, 3, 6})
        Destroy(row[size_t(i)]->gameObject());
    driver.Step();
    Make<CircleCollider2D>("late", {1.25f, 0})->radius = 0.2f;
    driver.Step();
    Physics2D::OverlapCircleAll({1.75f, 0}, 2.f, Physics2D::kAllLayers, hits);
    EXPECT_EQ(Names(hits), (std::vector<std::string>{"r1", "r4", "r5", "r7", "late"}));
    Physics2D::OverlapCircleAll({-1.5f, 0}, 0.1f, Physics2D::kAllLayers, hits);
    EXPECT_TRUE(hits.empty());
    // From x = 3.5 a radius of 5.2 reaches to -1.7 and covers the spot at -1.5 that was empty a
    // moment ago, without the circle itself having moved.
    row[7]->radius = 5.2f;
    driver.Step();
    Physics2D::OverlapCircleAll({-1.5f, 0}, 0.1f, Physics2D::kAllLayers, hits);
    EXPECT_EQ(Names(hits), (std::vector<std::string>{"r7"}));
}

// Writes down enters and exits with the other object's name, in order. Stays are merely counted,
// since they come again with each frame of contact.
class TriggerLog : public Component {
public:
    std::vector<std::string> log;
    void OnTriggerEnter2D(Collider2D* o) override { log.push_back("enter " + o->gameObject()->name); }
    void OnTriggerStay2D(Collider2D*) override { ++stays; }
    void OnTriggerExit2D(Collider2D* o) override { log.push_back("exit " + o->gameObject()->name); }
    int stays = 0;
};

TEST_F(PhysicsTest, TriggerEnterStayExit) {
    auto* zone = Make<CircleCollider2D>("zone", {0, 0});
    zone->radius = 1;
    zone->isTrigger = true;
    auto* zlog = zone->gameObject()->AddComponent<TriggerLog>();
    auto* mover = Make<CircleCollider2D>("mover", {5, 0});
    mover->radius = 0.2f;
    auto* mlog = mover->gameObject()->AddComponent<TriggerLog>();
    driver.Step();
    EXPECT_TRUE(zlog->log.empty());
    mover->transform().SetLocalPosition({0.5f, 0, 0});
    // Three frames give one enter and two stays: the frame in which the contact begins counts as
    // the enter and not as a stay.
    driver.Step(3);
    EXPECT_EQ(zlog->log, std::vector<std::string>{"enter mover"});
    // Only the zone is a trigger, yet both sides are told, each with the other's name.
    EXPECT_EQ(mlog->log, std::vector<std::string>{"enter zone"});
    EXPECT_EQ(zlog->stays, 2);
    mover->transform().SetLocalPosition({5, 0, 0});
    driver.Step();
    EXPECT_EQ(zlog->log.back(), "exit mover");
    // Switching a collider off ends the contact too.
    mover->transform().SetLocalPosition({0, 0, 0});
    driver.Step();
    // The collider ends its contact by going inactive and not by moving away; the exit must still
    // reach the zone in the next frame.
    mover->gameObject()->SetActive(false);
    driver.Step();
    EXPECT_EQ(zlog->log, (std::vector<std::string>{"enter mover", "exit mover", "enter mover", "exit mover"}));
    // Layers that do not collide never meet.
    mover->gameObject()->SetLayer(3);
    zone->gameObject()->SetLayer(4);
    Physics2D::SetLayerCollision(3, 4, false);
    mover->gameObject()->SetActive(true);
    driver.Step();
    EXPECT_EQ(zlog->log.size(), 4u);
}

TEST_F(PhysicsTest, DestroyingInsideATriggerCallbackIsSafe) {
    // Destroys whatever touches it from inside the callback, while the frame's contacts are still
    // being told.
    class Killer : public Component {
    public:
        void OnTriggerEnter2D(Collider2D* o) override { Destroy(o->gameObject()); }
    };
    auto* zone = Make<CircleCollider2D>("zone", {0, 0});
    zone->isTrigger = true;
    zone->gameObject()->AddComponent<Killer>();
    // All five are placed on the zone, 0.1 apart, so several contacts begin together and the loss
    // of one victim must not keep the others from being reported.
    for (int i = 0; i < 5; ++i)
        Make<CircleCollider2D>("victim" + std::to_string(i), {0.1f * float(i), 0});
    driver.Step(2);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(driver.Find("victim" + std::to_string(i)), nullptr);
}

} // namespace
} // namespace lw

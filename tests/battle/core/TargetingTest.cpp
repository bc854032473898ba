// Target finding: every order on one fixture, reach and validity, the
// preference, hypnosis, and the player's chosen target.
#include "battle/CombatTestSupport.h"

#include "battle/core/ITarget.h"

#include <cmath>

namespace lw::test {
namespace {

// Remembers the last Select call, so a test can see which unit is marked as the player's choice.
class Mark final : public Component, public ITarget {
public:
    bool shown = false;
    void Select(bool value) override { shown = value; }
};

class TargetingTest : public CombatTest {
protected:
    // The finder sits on the ally layer and searches the enemy layer unless told otherwise, so by
    // default it is not among its own candidates.
    TestFinder* MakeFinder(Vector3 at, float reach, uint32_t mask = kEnemyMask) {
        GameObject* o = CreateObject("Finder");
        o->SetLayer(kAllyLayer);
        o->transform().SetPosition(at);
        auto* f = o->AddComponent<TestFinder>();
        f->reach = reach;
        f->layerOpponent = mask;
        return f;
    }
    template <class List> static std::vector<std::string> Names(const List& found) {
        std::vector<std::string> names;
        for (GameObject* o : found)
            names.push_back(o->name);
        return names;
    }
    // Spawns a target whose keys for the sort orders can be set one by one. The exit distance
    // lives on the movement component, so a target made without movement has none, which is not
    // the same as having 0.
    GameObject* Enemy(const std::string& name, Vector3 at, float hp = 100, float exit = 0, bool movement = true,
                      float boxWidth = 0) {
        UnitSpec s;
        s.name = name;
        s.position = at;
        s.maxHp = hp;
        s.withMovement = movement;
        s.boxWidth = boxWidth;
        GameObject* o = Spawn(s);
        if (movement)
            o->GetComponent<TestMovement>()->exit = exit;
        return o;
    }
};

TEST_F(TargetingTest, EveryOrderOnOneFixture) {
    TestFinder* f = MakeFinder(At(0, 0), 5);
    Enemy("A", At(1, 0), 300, 9);
    Enemy("B", At(-2, 0), 100, 4);
    Enemy("C", At(0, 1.5f), 200, 12);
    Enemy("D", At(3.5f, 0), 50, 20);
    Enemy("E", At(2, 1), 150, 0);
    // An ally-like target without road left to read: last for exitMost.
    Enemy("F", At(0, -2.5f), 120, 0, false);
    // Inside the query's circle but outside the ellipse of reach (z = y).
    Enemy("G", At(0, 4), 10, 1);
    struct Case {
        TypeFindTarget order;
        std::vector<std::string> expected;
    };
    // The distance for the order is measured in x and y only: C is 1.5 away and comes before B at
    // 2, although its z would make it 2.12. The values that matter for exitMost run 0, 4, 9, 12,
    // 20, so the least road left comes first. G would lead the weakest list with its 10 hp if it
    // were in reach.
    const std::vector<Case> cases = {
        {TypeFindTarget::nearest, {"A", "C", "B", "E", "F", "D"}},
        {TypeFindTarget::farest, {"D", "F", "E", "B", "C", "A"}},
        {TypeFindTarget::weakest, {"D", "B", "F", "E", "C", "A"}},
        {TypeFindTarget::strongest, {"A", "C", "E", "F", "B", "D"}},
        {TypeFindTarget::exitMost, {"E", "B", "A", "C", "D", "F"}},
    };
    for (const Case& c : cases) {
        f->typeFindTarget = c.order;
        EXPECT_EQ(Names(f->FindTargets()), c.expected) << "order " << int(c.order);
        // The single search must agree with the head of the list for each order.
        EXPECT_EQ(f->FindTarget()->name, c.expected.front());
    }
}

TEST_F(TargetingTest, EqualKeysAndMissingValuesSortSafely) {
    // Many targets with equal and missing keys: a comparison that is no
    // strict weak ordering could run the sort out of bounds here.
    TestFinder* f = MakeFinder(At(0, 0), 6);
    // Forty units on a grid of 5 by 4, so two share each place and tie on distance as well. All
    // have the same hp, and each third one has no movement and thus no exit value. The farthest is
    // about 2.9 away, well inside the reach of 6.
    for (int i = 0; i < 40; ++i)
        Enemy("T" + std::to_string(i), At(float(i % 5) - 2, float(i / 10) - 1.5f), 100, 0, i % 3 != 0);
    for (TypeFindTarget order : {TypeFindTarget::exitMost, TypeFindTarget::weakest, TypeFindTarget::nearest}) {
        f->typeFindTarget = order;
        std::vector<std::string> first = Names(f->FindTargets());
        EXPECT_EQ(first.size(), 40u);
        EXPECT_EQ(Names(f->FindTargets()), first) << "the same scene orders the same way";
    }
}

TEST_F(TargetingTest, ReachIsAnEllipseWidenedByHalfTheBox) {
    const float R = 3;
    struct Case {
        const char* what;
        Vector3 at;
        float boxWidth;
        bool inReach;
    };
    // Since z follows y, a target straight below at y = -s is off by s in two axes, and its
    // distance is s * sqrt 2 = R. For R = 3 that is about 2.12 on the screen.
    const float s = R / std::sqrt(2.f);
    // A box of width 1 adds 0.5, so 3.5 is still in reach and 3.52 is not. The last row lies at y
    // = -2.5, which looks nearer than 3 but measures about 3.54 with z. The 0.0001 keeps rounding
    // from deciding the row on the edge.
    const std::vector<Case> cases = {
        {"on the edge across", At(R, 0), 0, true},
        {"just past the edge", At(R + 0.01f, 0), 0, false},
        {"the box's half width widens the reach", At(R + 0.5f, 0), 1, true},
        {"past reach plus half width", At(R + 0.52f, 0), 1, false},
        {"straight below at R / sqrt 2", At(0, -s + 0.0001f), 0, true},
        {"straight below at R", At(0, -R + 0.5f), 0, false},
    };
    TestFinder* f = MakeFinder(At(0, 0), R);
    for (const Case& c : cases) {
        GameObject* e = Enemy("E", c.at, 100, 0, true, c.boxWidth);
        EXPECT_EQ(f->TargetInRange(e), c.inReach) << c.what;
        // The search has to agree with the direct range test, also where the box widens the reach.
        EXPECT_EQ(f->FindTarget() == e, c.inReach) << c.what;
        Destroy(e);
        // The old target must be gone before the next row, or the search could return it in place
        // of the new one.
        driver.Step();
    }
}

TEST_F(TargetingTest, ValidityRules) {
    // From x = 11 a reach of 2 covers both positions tried below, so the edge of the screen alone
    // decides between them.
    TestFinder* f = MakeFinder(At(11, 0), 2);
    GameObject* edge = Enemy("Edge", At(12.0f, 0));
    EXPECT_EQ(f->FindTarget(), edge) << "x = 12 is on screen";
    edge->transform().SetPosition(At(12.01f, 0));
    EXPECT_TRUE(Base_FindTarget::IsOutScreen(edge));
    EXPECT_EQ(f->FindTarget(), nullptr) << "x = 12.01 is off screen";
    Destroy(edge);
    driver.Step();

    f->transform().SetPosition(At(0, 0));
    GameObject* near = Enemy("Near", At(0.5f, 0));
    GameObject* far = Enemy("Far", At(1.5f, 0));
    auto* hide = near->AddComponent<TestVisible>();
    // Near stays the closest target throughout, so a search that returns Far shows that Near was
    // really refused.
    hide->visible = false;
    EXPECT_EQ(f->FindTarget(), far) << "an invisible target is never returned, even the nearest";
    hide->visible = true;
    EXPECT_EQ(f->FindTarget(), near);

    near->GetComponent<Base_Healthy>()->KnockedDown();
    EXPECT_EQ(f->FindTarget(), far) << "dead targets are skipped";

    far->GetComponent<TestMovement>()->kind = MovementType::air;
    EXPECT_EQ(f->FindTarget(), far) << "no kinds: every kind";
    // The list of kinds counts only while this switch is on. With it off, the air unit was
    // accepted although no kind was listed.
    f->useKinds = true;
    f->kinds = {MovementType::road};
    EXPECT_EQ(f->FindTarget(), nullptr) << "a road-only finder ignores air";
    f->kinds = {MovementType::road, MovementType::air};
    EXPECT_EQ(f->FindTarget(), far);

    far->SetLayer(kAllyLayer);
    EXPECT_EQ(f->FindTarget(), nullptr) << "other layers are not searched";
    far->SetLayer(kEnemyLayer);
    far->SetActive(false);
    // Asks for the verdict on this one object directly, so the result does not depend on whether a
    // search would have come across it.
    EXPECT_FALSE(f->AcceptTarget(far)) << "inactive";
    far->SetActive(true);
    // Moved onto the layer it searches, so that the layer mask is no longer a reason to turn it
    // down.
    f->gameObject()->SetLayer(kEnemyLayer);
    EXPECT_FALSE(f->AcceptTarget(f->gameObject())) << "never its own object";
}

TEST_F(TargetingTest, TheConditionIsAPreference) {
    TestFinder* f = MakeFinder(At(0, 0), 4);
    Enemy("plain1", At(1, 0));
    Enemy("boss", At(2, 0));
    Enemy("plain2", At(3, 0));
    // The boss is not the nearest, yet it is the only result: a met condition removes the other
    // targets from the list instead of just moving the boss to the front.
    f->prefer = "boss";
    EXPECT_EQ(Names(f->FindTargets()), std::vector<std::string>{"boss"});
    f->prefer = "nobody";
    EXPECT_EQ(Names(f->FindTargets()), (std::vector<std::string>{"plain1", "boss", "plain2"}))
        << "when none meets the condition, every valid target, in order";
}

TEST_F(TargetingTest, AHypnotisedFinderLooksOnItsHypnosisLayers) {
    // The finder looks for allies while standing on the ally layer itself, so it also has to pass
    // over its own object.
    TestFinder* f = MakeFinder(At(0, 0), 3, kAllyMask);
    auto* h = f->gameObject()->AddComponent<TestHypnosis>();
    h->layer = kEnemyMask;
    // The enemy is nearer than the ally. Finding the ally first shows that the mask decides here
    // and not the distance.
    GameObject* enemy = Enemy("Enemy", At(1, 0));
    UnitSpec allySpec;
    allySpec.name = "Ally";
    allySpec.layer = kAllyLayer;
    allySpec.position = At(2, 0);
    GameObject* ally = Spawn(allySpec);
    EXPECT_EQ(f->FindTarget(), ally);
    h->on = true;
    // The mask is worked out when it is asked for, from the current state of the hypnosis, so
    // switching it on or off needs no further call on the finder.
    EXPECT_EQ(f->LayerOpponent(), kEnemyMask);
    EXPECT_EQ(f->FindTarget(), enemy);
    h->on = false;
    EXPECT_EQ(f->FindTarget(), ally) << "back on layerOpponent at the next search";
}

TEST_F(TargetingTest, ThePlayersChoiceEndsWhenTheUnitLeavesPlay) {
    GameObject* a = Enemy("A", At(1, 0));
    GameObject* b = Enemy("B", At(2, 0));
    auto* markA = a->AddComponent<Mark>();
    auto* markB = b->AddComponent<Mark>();
    TargetManager::Select(a);
    EXPECT_EQ(TargetManager::target(), a);
    EXPECT_TRUE(markA->shown);
    // Choosing another unit has to take the mark off the old one; at most one unit is shown as
    // chosen.
    TargetManager::Select(b);
    EXPECT_FALSE(markA->shown);
    EXPECT_TRUE(markB->shown);

    // The pooled enemy despawns and comes back as a new enemy: no longer the choice.
    b->GetComponent<ObjectInit>()->DestroyObject();
    EXPECT_EQ(TargetManager::target(), nullptr);
    // The same object returns at the same address, so a kept pointer would match it again. The
    // choice therefore has to be dropped at the despawn, and the new life must not bring it back.
    b->SetActive(true);
    b->GetComponent<ObjectInit>()->Init();
    EXPECT_EQ(TargetManager::target(), nullptr);

    TargetManager::Select(a);
    // No frame passes between the destruction and the check, so the choice must already count as
    // gone at once.
    Destroy(a);
    EXPECT_EQ(TargetManager::target(), nullptr) << "a destroyed choice counts as none";
    TargetManager::Select(b);
    // Choosing nothing is allowed: it clears the choice and takes the mark off the unit that had
    // it.
    TargetManager::Select(nullptr);
    EXPECT_FALSE(markB->shown);
    EXPECT_EQ(TargetManager::target(), nullptr);
}

} // namespace
} // namespace lw::test

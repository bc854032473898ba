// The lightning strike and the delayed strike on their shipped templates:
// the hit lands on the strike's animation, a re-fired strike strikes again,
// a strike without a user's callback ends by itself, the delayed strike
// falls after its delay.

#include "towers/projectiles/ProjectileTestSupport.h"

#include "platform/Assets.h"
#include "towers/projectiles/Lightning.h"
#include "towers/projectiles/LightningDamager.h"
#include "towers/projectiles/ProjectileSources.h"

namespace lw::test {
namespace {

// The strike's completions as a user sees them.
class StrikeUser final : public Component {
public:
    // Targets in the order their strikes ended; an entry is null when the target was gone by then.
    std::vector<GameObject*> completed;
    Handle<Lightning> refire;
    ObjectHandle next;
    // Takes the next target out before firing, so the second completion finds none and the chain
    // stops after one refire. The struck object becomes the start of the second beam, and the
    // callback is bound again so that its end is recorded too.
    void OnStruck(GameObject* target) {
        completed.push_back(target);
        Lightning* l = refire.Get();
        GameObject* n = next.Get();
        next.Reset();
        if (l && n)
            l->Fire(target, n, Damager::Callback::Bind<&StrikeUser::OnStruck>(this));
    }
};

class LightningTest : public ProjectileTest {
protected:
    // The root is set before the cache is cleared, so that templates are read anew from the
    // built-in assets. Both calls are static and reach beyond this fixture, which is why the
    // destructor resets the root and clears the cache again.
    LightningTest() {
        Assets::SetRoot(Assets::BuiltInRoot());
        Templates::ClearCache();
        root = CreateObject("Root");
        root->transform().SetLocalPosition(At(-3, 0));
        user = CreateObject("User")->AddComponent<StrikeUser>();
    }
    ~LightningTest() override {
        Assets::SetRoot("");
        Templates::ClearCache();
    }

    // Gives null when the template cannot be spawned or lacks the component, so a test should
    // assert the result before using it.
    template <class T> T* Take(const char* templateName, Vector3 at) {
        GameObject* o = ProjectileSources::Spawn(templateName, at);
        return o ? o->GetComponent<T>() : nullptr;
    }
    Lightning* Bolt() { return Take<Lightning>("Lightning_electric", root->transform().position()); }
    Damager::Callback Callback() { return Damager::Callback::Bind<&StrikeUser::OnStruck>(user); }

    GameObject* root = nullptr;
    StrikeUser* user = nullptr;
};

// The event falls within the first 0.2 s and the completion within 0.4 s. The checks between them
// show that damage and statuses come with the event, while the user hears only of the end.
TEST_F(LightningTest, TheStrikeHitsAtItsAnimationsEventWithTheStatusesItCarries) {
    struct Case {
        const char* name;
        bool shock;
        bool stun;
    };
    for (Case c : {Case{"plain", false, false}, Case{"shock", true, false}, Case{"stun", false, true},
                   Case{"both", true, true}}) {
        SCOPED_TRACE(c.name);
        GameObject* enemy = Spawn({.name = "enemy", .position = At(1, 0), .maxHp = 100});
        Lightning* bolt = Bolt();
        ASSERT_NE(bolt, nullptr);
        bolt->damager = Damager(30);
        bolt->electricShockData = {c.shock, 2, 30};
        bolt->stunData = {c.stun, 1.5f};
        bolt->Fire(root, enemy, Callback());
        EXPECT_FLOAT_EQ(Hp(enemy), 100) << "nothing before the strike's event";
        driver.AdvanceSeconds(0.2);
        EXPECT_FLOAT_EQ(Hp(enemy), 70);
        auto* affect = enemy->GetComponent<Base_Affect>();
        EXPECT_EQ(affect->countElectricShock, c.shock ? 1 : 0);
        EXPECT_EQ(affect->countStun, c.stun ? 1 : 0);
        EXPECT_EQ(ActiveCopies(pool, "Hit"), 1u);
        driver.AdvanceSeconds(0.2);
        ASSERT_EQ(user->completed.size(), 1u);
        EXPECT_EQ(user->completed[0], enemy);
        EXPECT_FLOAT_EQ(Hp(enemy), 70) << "one hit per strike";
        EXPECT_TRUE(bolt->gameObject()->activeSelf()) << "a user with a callback ends the strike itself";
        // With a callback the bolt stays on, so the test has to switch it off. The list is emptied
        // for the next case's count of one, and the second of waiting lets the hit effect go, as
        // exactly one active is expected again.
        bolt->gameObject()->SetActive(false);
        enemy->SetActive(false);
        user->completed.clear();
        driver.AdvanceSeconds(1);
    }
}

// The root is at (-3, 0) and the body centre at (1, 0.5), so the middle is (-1, 0.25). The scale
// in y is the length of (4, 0.5), about 4.03. With the target moved to x = 3, the middle comes to
// x = 0.
TEST_F(LightningTest, TheBeamRunsFromTheRootToTheTargetsBodyCentreAndFollowsBoth) {
    GameObject* enemy = Spawn({.name = "enemy", .position = At(1, 0), .maxHp = 100});
    GameObject* centre = CreateObject("Centre", enemy);
    centre->transform().SetLocalPosition({0, 0.5f, 0});
    // The centre is a child object, so it moves along when the enemy does; aimed at the enemy's
    // own position, the beam would have its middle at y = 0.
    enemy->GetComponent<Body>()->center = ObjectHandle(centre);
    Lightning* bolt = Bolt();
    bolt->Fire(root, enemy, Callback());
    driver.Step();
    auto mid = [&] { return bolt->transform().position().XY(); };
    EXPECT_NEAR(mid().x, -1, 1e-4);
    EXPECT_NEAR(mid().y, 0.25f, 1e-4);
    EXPECT_NEAR(bolt->transform().localScale().y, (Vector2{4, 0.5f}).Magnitude(), 1e-4);
    enemy->transform().SetLocalPosition(At(3, 0));
    driver.Step();
    EXPECT_NEAR(mid().x, 0, 1e-4) << "the beam follows its target";
}

// The chain fires one object again from its completion: without a restart
// of the animation there would be no second event and no second end.
TEST_F(LightningTest, OneLightningFiredAgainFromItsCompletionStrikesTwiceAndEnds) {
    GameObject* first = Spawn({.name = "first", .position = At(1, 0), .maxHp = 100});
    GameObject* second = Spawn({.name = "second", .position = At(2, 1), .maxHp = 100});
    Lightning* bolt = Bolt();
    bolt->damager = Damager(10);
    // Both handles must be set before Fire, because the completion reads them; with either one
    // empty the chain would end after the first strike.
    user->refire = Handle<Lightning>(bolt);
    user->next = ObjectHandle(second);
    bolt->Fire(root, first, Callback());
    // Room for two whole strikes, each of which ends within 0.4 s.
    driver.AdvanceSeconds(1.5);
    EXPECT_FLOAT_EQ(Hp(first), 90);
    EXPECT_FLOAT_EQ(Hp(second), 90);
    ASSERT_EQ(user->completed.size(), 2u);
    EXPECT_EQ(user->completed[0], first);
    EXPECT_EQ(user->completed[1], second);
    EXPECT_FALSE(bolt->striking());
}

TEST_F(LightningTest, WithoutACallbackTheStrikeSwitchesItselfOffWhenItsAnimationEnds) {
    GameObject* enemy = Spawn({.name = "enemy", .position = At(1, 0), .maxHp = 100});
    for (int shot = 0; shot < 2; ++shot) {
        SCOPED_TRACE(shot);
        Lightning* bolt = Take<Lightning>("Lightning_item", root->transform().position());
        ASSERT_NE(bolt, nullptr);
        // Called through the interface, which takes no callback here, so the bolt has nobody to
        // end it and must switch itself off. The same enemy serves both rounds: 100 to 80, then to
        // 60.
        static_cast<IBoltStrike*>(bolt)->StrikeFrom(root, enemy, Damager(20));
        driver.AdvanceSeconds(0.5);
        EXPECT_FALSE(bolt->gameObject()->activeSelf());
        EXPECT_FLOAT_EQ(Hp(enemy), 80 - 20 * shot) << "the pooled bolt strikes again when it is taken again";
    }
}

TEST_F(LightningTest, ATargetGoneBeforeTheEventIsNotStruckAndTheUserStillHearsTheEnd) {
    GameObject* enemy = Spawn({.name = "enemy", .position = At(1, 0), .maxHp = 100});
    Lightning* bolt = Bolt();
    bolt->damager = Damager(10);
    bolt->Fire(root, enemy, Callback());
    // Destroyed before any step is run, so the event finds no target. The completion still comes,
    // with null in place of the enemy, and no hit effect is shown.
    Destroy(enemy);
    driver.AdvanceSeconds(0.5);
    ASSERT_EQ(user->completed.size(), 1u);
    EXPECT_EQ(user->completed[0], nullptr);
    EXPECT_EQ(ActiveCopies(pool, "Hit"), 0u);
}

TEST_F(LightningTest, TheHitIsCreditedToTheTakerAsTheUserSetItEmptyStayingEmpty) {
    GameObject* shooter = Spawn({.name = "hero", .position = At(-3, 0), .layer = kAllyLayer});
    for (bool carried : {true, false}) {
        SCOPED_TRACE(carried);
        GameObject* enemy = Spawn({.name = "enemy", .position = At(1, 0), .maxHp = 10});
        // Starts as a component that neither case expects. If the listener were never called, the
        // value would stay at this one and both cases would fail, even the one that expects null.
        Component* credited = user;
        auto* health = enemy->GetComponent<Base_Healthy>();
        auto listener = health->onKnockedDownByTaker.Add([&](Component* taker) { credited = taker; });
        Lightning* bolt = Bolt();
        // More than the 10 health of the enemy, since the taker is only reported when it is
        // knocked down.
        bolt->damager = Damager(50);
        // Assigned in both cases: the bolt comes from a pool, and one that kept the hero from the
        // first case would credit him in the second.
        bolt->taker = carried ? Handle<Component>(shooter->GetComponent<Base_Healthy>()) : Handle<Component>();
        bolt->Fire(root, enemy);
        driver.AdvanceSeconds(0.5);
        EXPECT_EQ(credited, carried ? static_cast<Component*>(shooter->GetComponent<Base_Healthy>()) : nullptr);
        // The listener holds a reference to a local of this round, so it must not outlive the
        // round.
        health->onKnockedDownByTaker.Remove(listener);
    }
}

TEST_F(LightningTest, TheDelayedStrikeFallsOnItsTargetAfterItsDelayHitsOnceAndGoesOff) {
    struct Case {
        float delay;
    };
    for (Case c : {Case{0}, Case{0.3f}}) {
        SCOPED_TRACE(c.delay);
        GameObject* enemy = Spawn({.name = "enemy", .position = At(2, -1), .maxHp = 100});
        auto* strike = Take<LightningDamager>("LightningDamager_item", At(0, 0));
        ASSERT_NE(strike, nullptr);
        static_cast<IDelayedStrike*>(strike)->StrikeAfter(enemy, Damager(25), c.delay);
        // Waiting holds even for a delay of 0: the strike falls on a later step, never inside the
        // call.
        EXPECT_TRUE(strike->waiting());
        EXPECT_FALSE(Shows(strike->gameObject(), "Bolt")) << "hidden while it waits";
        if (c.delay > 0) {
            // For 0.3 this stops at 0.2 s, still unhurt, and the 0.15 s below reaches 0.35 s, past
            // the delay. With no delay the 0.15 s alone is enough.
            driver.AdvanceSeconds(c.delay - 0.1f);
            EXPECT_FLOAT_EQ(Hp(enemy), 100);
        }
        driver.AdvanceSeconds(0.15);
        EXPECT_FLOAT_EQ(Hp(enemy), 75);
        EXPECT_TRUE(Shows(strike->gameObject(), "Bolt"));
        Vector3 expected = enemy->transform().position() + Vector3{0, 0, -0.1f};
        EXPECT_EQ(strike->transform().position(), expected);
        // Outlasts the time the bolt is shown; health still at 75 afterwards means the strike hit
        // only once.
        driver.AdvanceSeconds(strike->timeShow + 0.1);
        EXPECT_FALSE(strike->gameObject()->activeSelf());
        EXPECT_FLOAT_EQ(Hp(enemy), 75);
        enemy->SetActive(false);
    }
}

// Three ways to lose a target during the delay: the object is gone, it exists but is inactive, or
// it is active with no health left. Each has to be noticed when the delay ends, since all are
// valid targets when StrikeAfter is called.
TEST_F(LightningTest, ADelayedStrikeWhoseTargetIsOutOfPlayEndsUnseenWithoutAHit) {
    enum class Fate { destroyed, switchedOff, dead };
    struct Case {
        const char* name;
        Fate fate;
    };
    for (Case c : {Case{"destroyed", Fate::destroyed}, Case{"back in its pool", Fate::switchedOff},
                   Case{"at 0 hp", Fate::dead}}) {
        SCOPED_TRACE(c.name);
        GameObject* enemy = Spawn({.name = "enemy", .position = At(2, -1), .maxHp = 100});
        auto* strike = Take<LightningDamager>("LightningDamager_item", At(0, 0));
        ASSERT_NE(strike, nullptr);
        strike->StrikeAfter(enemy, Damager(25), 0.2f);
        // Fetched while the enemy still exists. In the destroyed case the pointer is dead
        // afterwards, so the health check below must stay behind its condition.
        Base_Healthy* life = enemy->GetComponent<Base_Healthy>();
        switch (c.fate) {
        case Fate::destroyed:
            Destroy(enemy);
            break;
        case Fate::switchedOff:
            enemy->SetActive(false);
            break;
        case Fate::dead:
            // Written directly, so the object remains active and only its health tells that it is
            // out of play.
            life->hp = 0;
            break;
        }
        driver.AdvanceSeconds(0.3);
        EXPECT_FALSE(strike->gameObject()->activeSelf());
        EXPECT_FALSE(Shows(strike->gameObject(), "Bolt"));
        EXPECT_EQ(ActiveCopies(pool, "Hit"), 0u);
        if (c.fate != Fate::destroyed) {
            EXPECT_FLOAT_EQ(life->hp, c.fate == Fate::dead ? 0 : 100) << "no hit";
        }
        // Only this fate leaves the enemy active; the other two have already taken it out of play.
        if (c.fate == Fate::dead)
            enemy->SetActive(false);
    }
}

} // namespace
} // namespace lw::test

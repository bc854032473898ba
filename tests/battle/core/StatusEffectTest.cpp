// Status effects: how each counted effect stacks and ends, its visual, and
// what it does to movement, attacking, animation and damage taken; damage
// and healing over time; immunity; the end of everything.
#include "battle/CombatTestSupport.h"

#include "battle/core/IVines.h"

#include <functional>

namespace lw::test {
namespace {

// Stands in for the vines of a rope and counts the calls, so a test can tell one install and one
// removal from repeated ones.
class TestVines final : public Component, public IVines {
public:
    int installs = 0, removes = 0;
    void Install() override { ++installs; }
    // The real vines play their removal and then switch themselves off.
    void Remove() override {
        ++removes;
        // Without this the copy would stay active after its release, and the check that no Rope
        // copy is left would fail.
        gameObject()->SetActive(false);
    }
};

class StatusEffectTest : public CombatTest {
protected:
    StatusEffectTest() {
        ComponentRegistry::Register<TestVines>("TestVines");
        pool = MakePool();
        // The source in the pool is extended before any copy is taken from it, so the ropes handed
        // out later carry this component.
        pool->FindSource("Rope")->AddComponent<TestVines>();
    }
    // Spawns a unit with all the parts that effects act on. Its speed of 2 is the base of the
    // expected motor values, and its box width of 1.5 is what the freeze visual is scaled to.
    GameObject* Unit(float hp = 1000) {
        UnitSpec s;
        s.maxHp = hp;
        s.speed = 2;
        s.boxWidth = 1.5f;
        s.withMotor = true;
        s.withAnimation = true;
        s.withAttack = true;
        GameObject* u = Spawn(s);
        driver.Step(); // the motor reads its speed when it starts
        return u;
    }
    static float AnimationSpeed(GameObject* u) { return u->GetComponent<SkeletonAnimation>()->timeScale; }
    PoolingManager* pool = nullptr;
};

// One counted effect: how to start it for a given time, how to ask whether it runs, and what it
// must do to the unit meanwhile. The numbers are factors of the normal state, so 1 means
// untouched.
struct CountedCase {
    const char* name;
    std::function<void(Base_Affect&, float)> apply;
    std::function<bool(const Base_Affect&)> on;
    const char* visual; // pool name, or null
    float speed;        // the motor's factor while on
    float animation;    // the skeleton's speed while on
    bool attacks;
    // Factor on a hit of 100 taken while the effect runs: 0.8 behind a shield, 1.5 under a shock
    // of 50.
    float damageFactor;
};

TEST_F(StatusEffectTest, CountedEffectsStackToTheLatestEnd) {
    // Four of the effects stop movement, animation and attacking without touching damage; the
    // shock stops them too and raises damage. Slow leaves attacking alone, and its motor factor is
    // 0.3 although it is called with an intensity of 0.2.
    const std::vector<CountedCase> cases = {
        {"slow", [](Base_Affect& a, float t) { a.Slow(0.2f, t); }, [](const Base_Affect& a) { return a.IsSlow(); },
         nullptr, 0.3f, 0.5f, true, 1},
        {"speed-up", [](Base_Affect& a, float t) { a.SpeedUp(t); }, [](const Base_Affect& a) { return a.IsSpeedUp(); },
         "SpeedUp", 2, 1, true, 1},
        {"freeze", [](Base_Affect& a, float t) { a.Freeze(t); }, [](const Base_Affect& a) { return a.IsFreeze(); },
         "Freeze", 0, 0, false, 1},
        {"pause", [](Base_Affect& a, float t) { a.Pause(t); }, [](const Base_Affect& a) { return a.IsPause(); },
         nullptr, 0, 0, false, 1},
        {"rope", [](Base_Affect& a, float t) { a.Rope(t, "Rope"); }, [](const Base_Affect& a) { return a.IsRope(); },
         "Rope", 0, 0, false, 1},
        {"stun", [](Base_Affect& a, float t) { a.Stun(t); }, [](const Base_Affect& a) { return a.IsStun(); }, "Stun", 0,
         0, false, 1},
        {"shield", [](Base_Affect& a, float t) { a.BuffShield(t); }, [](const Base_Affect& a) { return a.IsShield(); },
         "Shield", 1, 1, true, 0.8f},
        {"electric shock", [](Base_Affect& a, float t) { a.ElectricShock(t, 50); },
         [](const Base_Affect& a) { return a.IsElectricShock(); }, "ElectricShock", 0, 0, false, 1.5f},
    };
    for (const CountedCase& c : cases) {
        // Both orders are needed. If the last call simply replaced the first, the long one first
        // would end at 0.5 + 1 = 1.5 s and not at 2; if the times were added up, either order
        // would run for 3 s.
        for (bool longFirst : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (longFirst ? ", long one first" : ", short one first"));
            GameObject* u = Unit();
            auto* a = u->GetComponent<Base_Affect>();
            auto* motor = u->GetComponent<TestMotor>();
            auto* attack = u->GetComponent<TestAttack>();
            auto* health = u->GetComponent<Base_Healthy>();
            // Stun(2) at 0 and Stun(1) at 0.5: on until 2. Stun(1) at 0 and Stun(2) at 0.5: until 2.5.
            c.apply(*a, longFirst ? 2.f : 1.f);
            driver.AdvanceSeconds(0.5);
            c.apply(*a, longFirst ? 1.f : 2.f);
            EXPECT_TRUE(c.on(*a));
            if (c.visual) {
                EXPECT_EQ(ActiveCopies(pool, c.visual), 1u) << "one visual however many run";
            }
            // The unit's speed of 2 times the factor: 0.6 when slowed, 4 when sped up, 0 when
            // held.
            EXPECT_FLOAT_EQ(motor->speedMultiply(), 2 * c.speed);
            EXPECT_FLOAT_EQ(AnimationSpeed(u), c.animation);
            EXPECT_EQ(attack->canAttack(), c.attacks);
            // The loss is measured as a difference, so the check depends on this one hit and not
            // on the hp the unit happens to have.
            float before = health->currentHp();
            health->TakeDamage(nullptr, Damager(100));
            EXPECT_FLOAT_EQ(before - health->currentHp(), 100 * c.damageFactor);

            double end = longFirst ? 2.0 : 2.5;
            // The clock stands at 0.5, so this stops 0.05 s before the expected end, at 1.95 or
            // 2.45. The 0.1 s step further down then lands 0.05 s after it.
            driver.AdvanceSeconds(end - 0.5 - 0.05);
            EXPECT_TRUE(c.on(*a)) << "still on just before the latest end";
            driver.AdvanceSeconds(0.1);
            EXPECT_FALSE(c.on(*a)) << "off after the latest end";
            EXPECT_FLOAT_EQ(motor->speedMultiply(), 2);
            EXPECT_FLOAT_EQ(AnimationSpeed(u), 1);
            EXPECT_TRUE(attack->canAttack());
            if (c.visual) {
                // Looks among the unit's children only. A detached visual may still be active for
                // a while, which is why the pool is counted later.
                EXPECT_EQ(u->Find(c.visual), nullptr) << "the visual is detached at the end";
            }
            Destroy(u);
            // Some visuals stay active for 2 s after they are released. By now they no longer hang
            // on the unit, so destroying it does not remove them, and the wait has to outlast that
            // delay.
            driver.AdvanceSeconds(2.1);
            if (c.visual) {
                EXPECT_EQ(ActiveCopies(pool, c.visual), 0u) << "the released visual goes back to its pool";
            }
        }
    }
}

TEST_F(StatusEffectTest, VisualsAndTheirRelease) {
    GameObject* u = Unit();
    auto* a = u->GetComponent<Base_Affect>();
    a->Freeze(1);
    // Fetched while the effect runs, so that this copy can still be followed after the unit has
    // let go of it.
    GameObject* freeze = a->effectFreeze.Get();
    ASSERT_NE(freeze, nullptr);
    EXPECT_EQ(freeze->parent(), u);
    EXPECT_FLOAT_EQ(freeze->transform().localScale().x, 1.5f) << "scaled to the width of the unit's box";
    EXPECT_FLOAT_EQ(freeze->transform().position().z, u->transform().position().z - 0.1f);
    EXPECT_EQ(u->GetComponent<SkeletonAnimation>()->material.fillColor, (Color{0, 1, 1, 1})) << "frozen tint";
    // Just past the end of the freeze. The visual is released in two stages: first it is detached
    // and moved far away while still active, and it is switched off only after a further 2 s.
    driver.AdvanceSeconds(1.05);
    EXPECT_EQ(freeze->parent(), nullptr);
    EXPECT_LT(freeze->transform().position().z, -999) << "moved out of the camera's view";
    EXPECT_TRUE(freeze->activeSelf());
    EXPECT_EQ(u->GetComponent<SkeletonAnimation>()->material.fillColor, Color::White());
    driver.AdvanceSeconds(2.05);
    EXPECT_FALSE(freeze->activeSelf()) << "switched off 2 s later";

    // The second argument is the pool name of the visual, so the caller decides which rope is
    // shown.
    a->Rope(1, "Rope");
    GameObject* rope = a->effectRope.Get();
    ASSERT_NE(rope, nullptr);
    EXPECT_EQ(rope->GetComponent<TestVines>()->installs, 1);
    driver.AdvanceSeconds(1.05);
    // The removal is left to the vines themselves: the effect calls Remove once when it ends.
    EXPECT_EQ(rope->GetComponent<TestVines>()->removes, 1) << "the vines are told to remove themselves";
    EXPECT_EQ(rope->parent(), nullptr);

    a->BuffShield(1);
    GameObject* shield = a->effectShield.Get();
    ASSERT_NE(shield, nullptr);
    EXPECT_EQ(shield->transform().position(), u->transform().position() + Vector3(0, 0, -0.1f)) << "at the head";
    driver.AdvanceSeconds(1.05);
    // Unlike the freeze visual, the shield gets no 2 s of delay here, so it is already off 0.05 s
    // after its end.
    EXPECT_FALSE(shield->activeSelf()) << "a shield without a fade goes off at once";

    a->ElectricShock(1, 20);
    GameObject* shock = a->effectElectricShock.Get();
    ASSERT_NE(shock, nullptr);
    driver.AdvanceSeconds(1.05);
    EXPECT_FALSE(shock->activeSelf()) << "the shock's visual goes off at once";
}

TEST_F(StatusEffectTest, ShocksFollowTheStrongestStillRunning) {
    GameObject* u = Unit();
    auto* a = u->GetComponent<Base_Affect>();
    // The strong shock is the short one. The weaker one comes second and must not replace it, yet
    // it has to take over once the strong one has run out.
    a->ElectricShock(1, 50);
    a->ElectricShock(2, 20);
    EXPECT_FLOAT_EQ(a->electricShockValue(), 50);
    driver.AdvanceSeconds(1.05);
    EXPECT_FLOAT_EQ(a->electricShockValue(), 20) << "the 50 one ended first: x 1.2";
    EXPECT_TRUE(a->IsElectricShock());
    // The clock is now at 2.05, past the end of the second shock as well.
    driver.AdvanceSeconds(1);
    EXPECT_FALSE(a->IsElectricShock());
    EXPECT_FLOAT_EQ(a->electricShockValue(), 0);
    // Ended shocks must leave the list. A value left behind would go on counting as the strongest
    // for later hits.
    EXPECT_TRUE(a->electricShockValues.empty());
}

TEST_F(StatusEffectTest, SlowsAndSpeedUpsCombine) {
    GameObject* u = Unit();
    auto* a = u->GetComponent<Base_Affect>();
    auto* motor = u->GetComponent<TestMotor>();
    a->Slow(0.9f, 5);
    // Remembers the speed under a single slow, so the check below shows that neither a second slow
    // nor its different intensity changes it.
    float strong = motor->speedMultiply();
    a->Slow(0.2f, 5);
    EXPECT_FLOAT_EQ(motor->speedMultiply(), strong) << "the intensity changes nothing";
    a->SpeedUp(5);
    // Slow and speed-up multiply: 2 * 0.3 * 2 = 1.2. Two slows still count as one, or the result
    // would be 0.36.
    EXPECT_FLOAT_EQ(motor->speedMultiply(), 0.6f * 2);
    a->Freeze(1);
    EXPECT_FLOAT_EQ(motor->speedMultiply(), 0) << "frozen: 0 whatever else runs";
    a->ElectricShock(2, 10);
    EXPECT_FLOAT_EQ(AnimationSpeed(u), 0) << "shocked and slowed: stopped";
    // The freeze of 1 s and the shock of 2 s are both over, while the slows run until 5 s. The
    // animation therefore returns to the slowed 0.5 and not to 1.
    driver.AdvanceSeconds(2.1);
    EXPECT_FLOAT_EQ(AnimationSpeed(u), 0.5f);
    driver.AdvanceSeconds(3);
    EXPECT_FLOAT_EQ(AnimationSpeed(u), 1) << "both ended: full speed";
    u->GetComponent<Base_Healthy>()->KnockedDown();
    // Death outranks the factors: the motor stands still although no effect is left running.
    EXPECT_FLOAT_EQ(motor->speedMultiply(), 0) << "dead: 0";
}

TEST_F(StatusEffectTest, DamageOverTime) {
    struct Case {
        const char* what;
        bool second;
        const char* secondId;
        float lost;
    };
    // Each burn ticks at its start and then once a second. With the same id the ticks fall at 0,
    // 1, 1.5, 2.5 and 3.5, five in all; with another id the first burn keeps its tick at 2, which
    // makes six.
    const std::vector<Case> cases = {
        {"one burn of 10 for 3 s: ticks at 0, 1, 2", false, "", 30},
        {"the same id at 1.5 s restarts: two ticks, then three", true, "A", 50},
        {"another id at 1.5 s runs beside it", true, "B", 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* u = Unit();
        auto* a = u->GetComponent<Base_Affect>();
        auto* health = u->GetComponent<Base_Healthy>();
        a->Burn("A", 10, 3);
        EXPECT_FLOAT_EQ(health->currentHp(), 990) << "the first tick comes at once";
        EXPECT_EQ(ActiveCopies(pool, "Burn"), 1u);
        driver.AdvanceSeconds(1.5);
        if (c.second)
            a->Burn(c.secondId, 10, 3);
        // Runs until 6.5 s, well after a second burn started at 1.5 s has ended, so that a tick
        // too many would show up in the loss.
        driver.AdvanceSeconds(5);
        EXPECT_FLOAT_EQ(1000 - health->currentHp(), c.lost);
        EXPECT_FALSE(a->IsBurn());
        EXPECT_EQ(a->effectBurn.Get(), nullptr) << "the visual is released with the last burn";
        Destroy(u);
        driver.Step();
    }

    GameObject* u = Unit();
    auto* a = u->GetComponent<Base_Affect>();
    auto* health = u->GetComponent<Base_Healthy>();
    // Bleeding ticks at 0, 1 and 2 within its 2.5 s, which takes 15. The two hit ranges run side
    // by side for 2 ticks of 1 each, which takes 4, so 19 hp are lost in all.
    a->Bleed("fariosArcher", 5, 2.5f);
    a->HitRange(1, 2);
    a->HitRange(1, 2);
    EXPECT_EQ(a->countHitRange, 2) << "hit ranges stack";
    EXPECT_TRUE(a->IsBleed());
    driver.AdvanceSeconds(3.5);
    EXPECT_FLOAT_EQ(1000 - health->currentHp(), 3 * 5 + 2 * 2 * 1) << "2.5 s gives three ticks";
    EXPECT_EQ(a->countHitRange, 0);
    EXPECT_FALSE(a->IsBleed());

    // Makes room for the healing. With only 19 hp missing, the maximum would cut off the first
    // tick and hide how many there were; from 481 hp two ticks of 100 lead to 681.
    health->TakeDamage(nullptr, Damager(500));
    a->Healing(100, 2);
    EXPECT_TRUE(a->IsHealing());
    driver.AdvanceSeconds(2.5);
    EXPECT_FLOAT_EQ(health->currentHp(), 1000 - 19 - 500 + 200);
    EXPECT_FALSE(a->IsHealing());
}

TEST_F(StatusEffectTest, ABurnThatKillsReportsNoTakerAndEndsEverything) {
    // With 25 hp the unit cannot outlive the burn: its ticks of 10 at 0, 1 and 2 alone add up to
    // 30, so it is dead before the 3 s are over.
    GameObject* u = Unit(25);
    auto* a = u->GetComponent<Base_Affect>();
    auto* health = u->GetComponent<Base_Healthy>();
    std::vector<bool> takers;
    health->onKnockedDownByTaker.Add([&](Component* taker) { takers.push_back(taker != nullptr); });
    // The stun, the bleed and the shock would each last 10 s and the burn 5 s. Whatever has ended
    // after 3 s was therefore ended by the death and not by its own time.
    a->Stun(10);
    a->Bleed("x", 1, 10);
    a->ElectricShock(10, 20);
    a->Burn("hero", 10, 5);
    driver.AdvanceSeconds(3);
    // Exactly one entry: the remaining ticks of the burn and the bleed must not knock the unit
    // down a second time.
    EXPECT_EQ(takers, std::vector<bool>{false});
    EXPECT_FALSE(a->IsStun());
    EXPECT_FALSE(a->IsBurn());
    EXPECT_FALSE(a->IsBleed());
    EXPECT_FALSE(a->IsElectricShock());
    for (const char* visual : {"Stun", "Burn", "Bleed", "ElectricShock"})
        EXPECT_EQ(u->Find(visual), nullptr) << visual << " released at once";
    EXPECT_FLOAT_EQ(AnimationSpeed(u), 1);
    a->Stun(1);
    EXPECT_FALSE(a->IsStun()) << "a dead unit takes no effect";
}

TEST_F(StatusEffectTest, ImmunityAndRefusals) {
    UnitSpec s;
    s.withMotor = true;
    // The unit is made but not initialised yet, so that the refusals are already set when Init
    // runs.
    GameObject* u = MakeUnit(s);
    auto* a = u->GetComponent<Base_Affect>();
    a->canFreeze = false;
    a->canPause = false;
    u->GetComponent<ObjectInit>()->Init();
    driver.Step();
    a->Freeze(1);
    a->Freeze(1);
    EXPECT_FALSE(a->IsFreeze());
    EXPECT_EQ(ActiveCopies(pool, "Immunity"), 1u) << "only once while that visual is still active";
    EXPECT_GT(u->GetComponent<TestMotor>()->speedMultiply(), 0) << "it keeps moving";
    // Switched off by hand so that the next count starts from zero. The refused burn at the end
    // can also show the visual again, because no active one is in its way.
    a->effectImmunity->SetActive(false);
    a->Pause(1);
    EXPECT_FALSE(a->IsPause());
    EXPECT_EQ(ActiveCopies(pool, "Immunity"), 0u) << "a refused pause shows nothing";
    // Changed in the middle of a life: the flag is read when an effect is applied, so no new Init
    // is needed.
    a->canBurn = false;
    a->Burn("A", 10, 3);
    EXPECT_FALSE(a->IsBurn());
    EXPECT_EQ(ActiveCopies(pool, "Immunity"), 1u);
}

TEST_F(StatusEffectTest, ANewLifeStartsWithoutEffects) {
    GameObject* u = Unit();
    auto* a = u->GetComponent<Base_Affect>();
    auto* init = u->GetComponent<ObjectInit>();
    // Both effects would last 10 s and no time passes before the despawn, so only the despawn can
    // have ended them.
    a->Slow(1, 10);
    a->Burn("A", 1, 10);
    init->DestroyObject();
    EXPECT_FALSE(a->IsSlow()) << "a despawn (a leak) ends the effects";
    EXPECT_FALSE(a->IsBurn());
    u->SetActive(true);
    init->Init();
    driver.Step();
    // The bare base speed: nothing of the slow, which would give 0.6, has come over into the new
    // life.
    EXPECT_FLOAT_EQ(u->GetComponent<TestMotor>()->speedMultiply(), 2);

    a->Stun(10);
    // Switched off directly, without DestroyObject, so the clean-up of a despawn does not run. The
    // effects have to end on the disabling or enabling itself.
    u->SetActive(false);
    u->SetActive(true);
    EXPECT_FALSE(a->IsStun()) << "switched off without a despawn: its end would never come";
}

} // namespace
} // namespace lw::test

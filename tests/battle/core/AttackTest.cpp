// The attack loop: its timing under pause and speed-up, the reload, readiness
// of living characters, the choice of target and the restart at spawn.
#include "battle/CombatTestSupport.h"

namespace lw::test {
namespace {

// Tests spawn a TestAttack beside high-health targets, step the driver and judge the loop by how
// many entries attackTimes holds after a known time.
class AttackTest : public CombatTest {
protected:
    // GoogleTest builds a new fixture object for each test, so this runs before every test body
    // and its first Spawn.
    AttackTest() { MakePool(); }

    // The attack length is set on the component only after Spawn, so step the driver after this
    // returns. The default range of 3 decides which distances in the tests count as in reach: 2.5
    // does, 8 does not.
    TestAttack* Attacker(Vector3 at, float timeAttack, float attackLength, float range = 3) {
        UnitSpec s;
        s.name = "Attacker";
        s.layer = kAllyLayer;
        s.position = at;
        s.timeAttack = timeAttack;
        s.range = range;
        s.withAttack = true;
        GameObject* o = Spawn(s);
        auto* a = o->GetComponent<TestAttack>();
        a->attackLength = attackLength;
        return a;
    }
    // Keeps the spec's default layer, unlike the attacker. The default health lets a target
    // outlast repeated hits, so attacks don't stop because it died.
    GameObject* Target(const std::string& name, Vector3 at, float hp = 1e6f) {
        UnitSpec s;
        s.name = name;
        s.position = at;
        s.maxHp = hp;
        return Spawn(s);
    }
    // Times 0, 1.5, 3 give gaps 1.5, 1.5. Starting at 1 makes an empty or single-entry list yield
    // no gaps.
    static std::vector<double> Gaps(const std::vector<double>& times) {
        std::vector<double> gaps;
        for (size_t i = 1; i < times.size(); ++i)
            gaps.push_back(times[i] - times[i - 1]);
        return gaps;
    }
};

// One cycle is the attack length plus the reload in game time: 0.5 + 1 = 1.5 s. At time scale 2
// that passes in 0.75 s of real time.
TEST_F(AttackTest, AttacksAStandingTargetEveryAttackPlusReload) {
    struct Case {
        float timeScale;
        double realGap;
    };
    for (Case c : {Case{1, 1.5}, Case{2, 0.75}}) {
        TimeGame::SetTimeScale(c.timeScale);
        TestAttack* a = Attacker(At(0, 0), 1, 0.5f);
        GameObject* t = Target("T", At(1, 0));
        std::vector<double> realTimes;
        size_t seen = 0;
        for (int i = 0; i < 60 * 8; ++i) {
            driver.Step();
            // An attack is noticed once its frame has run, so its real time is known only to the
            // frame; the tolerance of about one step below allows for that.
            if (a->attackTimes.size() != seen) {
                seen = a->attackTimes.size();
                realTimes.push_back(Time::realtime());
            }
        }
        // Without enough attacks the gap loop would check little or nothing and still pass.
        ASSERT_GE(realTimes.size(), 4u) << "time scale " << c.timeScale;
        for (double gap : Gaps(realTimes))
            EXPECT_NEAR(gap, c.realGap, 1.01 * driver.step()) << "time scale " << c.timeScale;
        EXPECT_EQ(a->target(), t);
        // Both units go before the next case spawns at the same spots, so its attacker cannot pick
        // the old target.
        Destroy(a->gameObject());
        Destroy(t);
        driver.Step();
    }

    TimeGame::SetTimeScale(1);
    TestAttack* paused = Attacker(At(0, 0), 1, 0.5f);
    Target("T", At(1, 0));
    // Attacks fall at about 0 and 1.5 s. The third is due at 3.0 s of game time, which the 1.5 s
    // after the pause reaches (3.1 s).
    driver.AdvanceSeconds(1.6);
    ASSERT_EQ(paused->attackTimes.size(), 2u);
    TimeGame::SetTimeScale(0);
    driver.Step(300);
    EXPECT_EQ(paused->attackTimes.size(), 2u) << "paused: never";
    TimeGame::SetTimeScale(1);
    driver.AdvanceSeconds(1.5);
    EXPECT_EQ(paused->attackTimes.size(), 3u) << "the reload goes on where it stood";
}

TEST_F(AttackTest, FirstAttackAtOnceAndReloadImediate) {
    TestAttack* a = Attacker(At(0, 0), 2, 0);
    Target("T", At(1, 0));
    driver.Step(2);
    ASSERT_EQ(a->attackTimes.size(), 1u) << "the first attack does not wait for the reload";
    // With a reload of 2 s, about 1.5 s is still left here, so a second attack within two frames
    // can only come from ReloadImediate.
    driver.AdvanceSeconds(0.5);
    a->ReloadImediate();
    driver.Step(2);
    EXPECT_EQ(a->attackTimes.size(), 2u) << "after ReloadImediate the next attack comes at the next check";
}

TEST_F(AttackTest, ADisabledCharacterKeepsItsTargetAndAttacksWhenFreed) {
    TestAttack* a = Attacker(At(0, 0), 1, 0);
    GameObject* t = Target("T", At(1, 0));
    driver.Step(2);
    ASSERT_EQ(a->attackTimes.size(), 1u);
    auto* affect = a->gameObject()->GetComponent<Base_Affect>();
    // The freeze outlasts the 1 s reload, which keeps running meanwhile. Were it held up, the
    // second attack would come near 4 s, not just after 3 s.
    affect->Freeze(3);
    driver.AdvanceSeconds(2.9);
    EXPECT_EQ(a->attackTimes.size(), 1u) << "frozen: no attack";
    EXPECT_EQ(a->target(), t) << "frozen: the target is kept";
    driver.AdvanceSeconds(0.2);
    EXPECT_EQ(a->attackTimes.size(), 2u) << "the freeze ends with the reload complete: attacks at once";

    affect->Slow(1, 5);
    affect->SpeedUp(5);
    EXPECT_TRUE(a->canAttack()) << "slow and speed-up do not block";
    for (int kind = 0; kind < 4; ++kind) {
        switch (kind) {
        case 0:
            affect->Stun(1);
            break;
        case 1:
            affect->Pause(1);
            break;
        case 2:
            affect->Rope(1, "Rope");
            break;
        case 3:
            affect->ElectricShock(1, 10);
            break;
        }
        EXPECT_FALSE(a->canAttack()) << "effect " << kind;
        // Waiting 1.1 s lets each 1 s effect run out before the next starts, so every kind is
        // checked on its own.
        driver.AdvanceSeconds(1.1);
        EXPECT_TRUE(a->canAttack()) << "effect " << kind;
    }

    a->gameObject()->GetComponent<Base_Healthy>()->KnockedDown();
    EXPECT_EQ(a->target(), nullptr) << "knocked down: drops its target";
    EXPECT_FALSE(a->canAttack());
}

TEST_F(AttackTest, ChoosingTargets) {
    TestAttack* a = Attacker(At(0, 0), 0.5f, 0);
    GameObject* first = Target("First", At(1, 0), 15);
    GameObject* second = Target("Second", At(2, 0), 1e6f);
    driver.Step(2);
    EXPECT_EQ(a->target(), first);
    // The first dies from the second hit; the next decision takes the other.
    driver.AdvanceSeconds(1.2);
    EXPECT_FALSE(first->GetComponent<Base_Healthy>()->IsLife());
    EXPECT_EQ(a->target(), second);
    // Passing from the dead target straight to another one is not counted as ignoring.
    EXPECT_EQ(a->ignored, 0);

    // The player's choice in reach is attacked whatever the order says.
    GameObject* chosen = Target("Chosen", At(2.5f, 0));
    TargetManager::Select(chosen);
    driver.AdvanceSeconds(0.6);
    EXPECT_EQ(a->target(), chosen);
    // Out of reach: dropped for the decision, its own choice is used.
    chosen->transform().SetPosition(At(8, 0));
    // Longer than the 0.5 s reload, so at least one new decision falls within the wait. Chosen is
    // still selected, and only its distance rules it out.
    driver.AdvanceSeconds(0.6);
    EXPECT_EQ(a->target(), second);
    EXPECT_EQ(a->attacked.back().Get(), second);

    // Nothing left in reach: IgnoreTarget, then idle polls.
    second->transform().SetPosition(At(-9, 0));
    TargetManager::Select(nullptr);
    driver.AdvanceSeconds(0.6);
    EXPECT_EQ(a->target(), nullptr);
    EXPECT_EQ(a->ignored, 1);
    size_t attacks = a->attackTimes.size();
    driver.AdvanceSeconds(2);
    EXPECT_EQ(a->attackTimes.size(), attacks);
    EXPECT_EQ(a->ignored, 1) << "with no target held there is nothing to ignore";
}

TEST_F(AttackTest, SpawningAgainRestartsTheLoopAndDespawnDropsTheTarget) {
    // An attack of 5 s is still in progress after two frames, and the next would not come before
    // about 6 s. A second attack right after Init therefore proves a new loop.
    TestAttack* a = Attacker(At(0, 0), 1, 5);
    GameObject* t = Target("T", At(1, 0));
    driver.Step(2);
    ASSERT_TRUE(a->attacking());
    auto* init = a->gameObject()->GetComponent<ObjectInit>();
    init->Init();
    EXPECT_FALSE(a->attacking()) << "a new spawn stops the attack in progress";
    driver.Step(2);
    EXPECT_EQ(a->attackTimes.size(), 2u) << "and the fresh loop attacks at once";

    // Despawning only deactivates the object, so the component pointers stay usable below.
    init->DestroyObject();
    EXPECT_EQ(a->target(), nullptr);
    EXPECT_FALSE(a->gameObject()->activeSelf());
    a->Init();
    EXPECT_EQ(a->attackTimes.size(), 2u) << "an Init while inactive does nothing";
    // Reactivating alone must not start the loop; spawn code has to activate the object first and
    // then call Init.
    a->gameObject()->SetActive(true);
    driver.Step(5);
    EXPECT_EQ(a->attackTimes.size(), 2u) << "no loop until the next Init";
    init->Init();
    driver.Step(2);
    EXPECT_EQ(a->attackTimes.size(), 3u);
    EXPECT_EQ(a->attacked.back().Get(), t);
}

} // namespace
} // namespace lw::test

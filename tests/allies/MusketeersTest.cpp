// The stage's musketeers: the shipped musketeer answering its own attackers
// first and swinging by the family's rule, and the squad's one control
// that moves them in formation once the stage has activated the squad.

#include "SoldierTestSupport.h"

#include "allies/MusketeersGetMovement.h"
#include "allies/Musketeers_Attack.h"
#include "battle/MusketeersManager.h"
#include "battle/controls/AllyControlMovement.h"
#include "battle/core/ObjectsManager.h"

namespace lw::test {
namespace {

class MusketeersTest : public SoldierFixture {
protected:
    GameObject* Musketeer(Vector3 at) {
        GameObject* o = Templates::Instantiate("Musketeer", at);
        EXPECT_NE(o, nullptr);
        if (o)
            o->GetComponent<ObjectInit>()->Init();
        return o;
    }
    static Musketeers_Attack* attack(GameObject* o) { return o->GetComponent<Musketeers_Attack>(); }

    // The squad's control and the battle's ally move marker; the control
    // wakes first, as it does with the stage's map.
    void MakeControls() {
        control = CreateObject("Control")->AddComponent<MusketeersGetMovement>();
        driver.Step();
        GameObject* markers = CreateObject("Markers", nullptr, false);
        GameObject* marker = CreateObject("ControlMoveAlly", markers);
        marker->AddComponent<AllyControlMovement>();
        markers->AddComponent<ObjectsManager>();
        markers->SetActive(true);
    }

    MusketeersGetMovement* control = nullptr;
};

// With enemies in reach, one attacking this musketeer and one attacking
// another unit, the musketeer takes the one attacking it, whatever the
// finder's order; an enemy without an attack is acceptable too.
TEST_F(MusketeersTest, AMusketeerAnswersTheEnemyAttackingItFirst) {
    GameObject* m = Musketeer({0, 0, 0});
    GameObject* other = Musketeer({3, 0, 0});
    struct Case {
        const char* name;
        bool hasAttack;
        GameObject* fights;
        bool accepted;
    };
    for (const Case& c :
         {Case{"attacking it", true, m, true}, Case{"attacking another", true, other, false},
          Case{"attacking nobody", true, nullptr, false}, Case{"without an attack", false, nullptr, true}}) {
        SCOPED_TRACE(c.name);
        GameObject* foe = c.hasAttack ? Foe({0.4f, 0, 0}) : IntoPlay(UnitObject("Foe", 8, {0.4f, 0, 0}, HpStats(1e6f)));
        if (c.fights)
            foe->GetComponent<Base_Attack>()->target(c.fights);
        EXPECT_EQ(attack(m)->AcceptTargetCondition(foe), c.accepted);
        Destroy(foe);
        driver.Step();
    }

    // The nearer enemy fights another unit; the musketeer still takes its
    // own attacker.
    GameObject* busy = Foe({0.35f, 0, 0});
    GameObject* mine = Foe({0.6f, 0.1f, 0.1f});
    busy->GetComponent<Base_Attack>()->target(other);
    mine->GetComponent<Base_Attack>()->target(m);
    ASSERT_TRUE(driver.RunUntil([&] { return attack(m)->target() != nullptr; }, 120));
    EXPECT_EQ(attack(m)->target(), mine);
}

// The family's rule: the attack animation never plays slower than its own
// pace, faster for a quicker attack; the hit lands on its event.
TEST_F(MusketeersTest, TheAttackPlaysAtTheFamilysSpeedAndHitsOnItsEvent) {
    GameObject* m = Musketeer({0, 0, 0});
    GameObject* foe = Foe({0.6f, 0, 0});
    auto* stats = m->GetComponent<Base_Data>()->current<AttackData>();
    ASSERT_NE(stats, nullptr);
    for (auto [period, speed] : {std::pair{0.5f, 2.0f}, std::pair{2.0f, 1.0f}, std::pair{1.0f, 1.0f}}) {
        SCOPED_TRACE(period);
        stats->timeAttack = period;
        attack(m)->Attack(foe);
        EXPECT_FLOAT_EQ(TrackSpeed(m, 1), speed);
    }
    stats->timeAttack = 1;
    auto* foeHealth = foe->GetComponent<Base_Healthy>();
    const float before = foeHealth->currentHp();
    ASSERT_TRUE(driver.RunUntil([&] { return foeHealth->currentHp() < before; }, 300));
    EXPECT_FLOAT_EQ(before - foeHealth->currentHp(), stats->damage) << "the base damager, no crits";
}

// Dragged before the stage activates the squad, the control still hands out
// its marker, and the drop moves nobody; once active, a drop at P sends
// every musketeer to P minus its offset from the squad's centre.
TEST_F(MusketeersTest, TheControlMovesTheSquadInFormationOnlyOnceItIsActive) {
    MakeControls();
    GameObject* squadObject = CreateObject("Musketeers");
    squadObject->transform().SetPosition({1, 1, 1});
    auto* squad = squadObject->AddComponent<MusketeersManager>();
    squad->activeOnStart = false;
    const Vector3 starts[] = {{1, 1.5f, 1.5f}, {0.5f, 0.7f, 0.7f}, {1.5f, 0.7f, 0.7f}};
    std::vector<GameObject*> members;
    for (Vector3 at : starts) {
        members.push_back(Musketeer(at));
        squad->AddMusketeer(members.back());
    }
    driver.Step();

    GameObject* marker = control->CreateObject();
    ASSERT_NE(marker, nullptr) << "the marker shows before the squad is active";
    marker->GetComponent<ObjectControlMovement>()->OnDrop({4, -1, 0});
    driver.AdvanceSeconds(2);
    for (size_t i = 0; i < members.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(members[i]->transform().position().x, starts[i].x, 1e-4f) << "nobody moved";
        EXPECT_NEAR(members[i]->transform().position().y, starts[i].y, 1e-4f);
    }

    squad->Activate();
    marker = control->CreateObject();
    ASSERT_NE(marker, nullptr);
    marker->GetComponent<ObjectControlMovement>()->OnDrop({4, -1, 0});
    driver.AdvanceSeconds(5);
    for (size_t i = 0; i < members.size(); ++i) {
        SCOPED_TRACE(i);
        // Within the mover's arrival distance of its place, and the squad's
        // shape kept exactly.
        const Vector3 expected = Vector3{4, -1, -1} + (starts[i] - Vector3{1, 1, 1});
        const Vector3 at = members[i]->transform().position();
        EXPECT_LT((at.XY() - expected.XY()).Magnitude(), 0.1f);
        const Vector3 fromFirst = at - members[0]->transform().position();
        EXPECT_NEAR(fromFirst.x, (starts[i] - starts[0]).x, 1e-3f);
        EXPECT_NEAR(fromFirst.y, (starts[i] - starts[0]).y, 1e-3f);
    }
    EXPECT_FALSE(marker->activeSelf()) << "the marker hides after the drop";
}

} // namespace
} // namespace lw::test

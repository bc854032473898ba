// The plain forms of the squad the player moves as one and of a tutorial's
// guided move.
#include "battle/CombatTestSupport.h"

#include "battle/MusketeersManager.h"
#include "battle/core/IMovement.h"
#include "battle/flow/GamePlay_Tutorials_HeroHandle.h"
#include "platform/EventLog.h"

namespace lw::test {
namespace {

// A unit that records its orders; the test reports the last one's end.
class RecordingMover final : public Component, public IMovement {
public:
    bool canMove = true;
    std::vector<Vector3> orders;
    MoveCallback pending;

    void SetDestination(Vector3 goal, MoveCallback callBack, float) override {
        orders.push_back(goal);
        pending = std::move(callBack);
    }
    bool CanMove() override { return canMove; }
    void Report(bool arrived) {
        if (MoveCallback c = std::exchange(pending, nullptr))
            c(arrived);
    }
};

class SquadServicesTest : public CombatTest {
protected:
    GameObject* Mover(Vector3 at) {
        GameObject* o = CreateObject("Musketeer");
        o->transform().SetPosition(at);
        o->AddComponent<RecordingMover>();
        return o;
    }
    static RecordingMover* mover(GameObject* o) { return o->GetComponent<RecordingMover>(); }

    MusketeersManager* Squad(Vector3 at, const std::vector<GameObject*>& members) {
        GameObject* o = CreateObject("Musketeers");
        o->transform().SetPosition(at);
        auto* squad = o->AddComponent<MusketeersManager>();
        squad->activeOnStart = false;
        for (GameObject* m : members)
            squad->AddMusketeer(m);
        driver.Step();
        return squad;
    }
};

// Before the stage activates the squad a drop moves nobody; once active,
// each musketeer heads for the drop point minus its own offset from the
// squad's centre, so the formation moves as a whole.
TEST_F(SquadServicesTest, TheSquadMovesOnlyOnceActiveAndKeepsItsFormation) {
    GameObject* a = Mover({1, 0, 0});
    GameObject* b = Mover({-1, 0.5f, 0.5f});
    GameObject* c = Mover({0, -1, -1});
    MusketeersManager* squad = Squad({0, 0, 0}, {a, b, c});
    EXPECT_EQ(MusketeersManager::Instance(), squad);
    EXPECT_TRUE(squad->CanMove());

    squad->SetDestination({5, 2, 2}, nullptr, 1);
    for (GameObject* m : {a, b, c})
        EXPECT_TRUE(mover(m)->orders.empty());

    squad->Activate();
    squad->SetDestination({5, 2, 0}, nullptr, 1);
    const Vector3 expected[] = {{6, 2, 2}, {4, 2.5f, 2.5f}, {5, 1, 1}};
    GameObject* members[] = {a, b, c};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(mover(members[i])->orders.size(), 1u);
        const Vector3 d = mover(members[i])->orders[0];
        EXPECT_NEAR(d.x, expected[i].x, 1e-5);
        EXPECT_NEAR(d.y, expected[i].y, 1e-5);
        EXPECT_NEAR(d.z, expected[i].y, 1e-5);
    }

    // A fallen or gone musketeer gets no order; the others keep their places.
    b->SetActive(false);
    Destroy(c);
    driver.Step();
    squad->SetDestination({0, 0, 0}, nullptr, 1);
    ASSERT_EQ(mover(a)->orders.size(), 2u);
    EXPECT_NEAR(mover(a)->orders[1].x, 1, 1e-5);
    EXPECT_EQ(mover(b)->orders.size(), 1u);
}

// The plain guided move orders the unit's motor and ends with its report;
// a unit that cannot move, or is gone, ends it at once.
TEST_F(SquadServicesTest, TheGuidedMoveEndsWithTheUnitsReport) {
    struct Case {
        const char* name;
        bool canMove;
        bool destroyWhileMoving;
        bool expectOrder;
    };
    const Case cases[] = {
        {"arrives", true, false, true},
        {"cannot move", false, false, false},
        {"gone on the way", true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* unit = Mover({0, 0, 0});
        mover(unit)->canMove = c.canMove;
        GameObject* host = CreateObject("Tutorial");
        auto* runner = host->AddComponent<RecordingMover>();
        bool ended = false;
        struct Waiter {
            static Routine IEWait(ObjectHandle u, bool* flag) {
                co_await GamePlay_Tutorials_HeroHandle::Instance().MoveHero(u.Get(), {3, 1, 1}, true);
                *flag = true;
            }
        };
        runner->StartCoroutine(Waiter::IEWait(ObjectHandle(unit), &ended));
        driver.Step();
        EXPECT_EQ(mover(unit)->orders.size(), c.expectOrder ? 1u : 0u);
        if (!c.expectOrder) {
            EXPECT_TRUE(ended);
            continue;
        }
        EXPECT_FALSE(ended);
        EXPECT_EQ(mover(unit)->orders[0].z, 1);
        if (c.destroyWhileMoving)
            Destroy(unit);
        else
            mover(unit)->Report(true);
        driver.Step(2);
        EXPECT_TRUE(ended);
        Destroy(host);
        driver.Step();
    }
}

} // namespace
} // namespace lw::test

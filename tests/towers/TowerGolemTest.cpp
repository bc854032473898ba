// The golem tower as shipped, in the battle scene: the stone thrower's
// facing and split rocks, and the branch upgrade that releases a walking
// golem (a stand-in here: the units are the allies' own) and frees the
// point, whatever the stack, for the branch price taken once.

#include "TowerTestSupport.h"

#include "battle/core/IMovement.h"
#include "data/GolemDatabase.h"
#include "towers/TowerGolem.h"
#include "towers/TowerGolem_Attack.h"
#include "towers/TowerPoint_SoldierManager.h"
#include "towers/TowerUpgraderTable.h"
#include "towers/projectiles/RockGolem.h"

namespace lw::test {
namespace {

constexpr const char* kGolemPointPath = "GamePlay/Towers/TowerPoints/TowerPoint (1)";

// Towers are numbered from 1 at the bottom of the stack, so the golem under an archer is tower 1
// and the golem over one is tower 2.
std::string GolemUpgradePath(int tower) {
    return "GamePlay/Towers/Rings/UpgradeRing/Ring/Upgrade" + std::to_string(tower);
}
std::string GolemBranchPath(int tower, int branch) {
    return GolemUpgradePath(tower) + "/Branch/Branch" + std::to_string(branch);
}

// A released golem's stand-in: it records its move order.
class GolemWalker final : public Component, public IMovement {
public:
    std::vector<Vector3> goals;
    // Records the goal and drops the callback, so `goals` lists the orders given, in their order,
    // and says nothing about arrivals.
    void SetDestination(Vector3 goal, MoveCallback, float) override { goals.push_back(goal); }
    bool CanMove() override { return true; }
};

class TowerGolemTest : public TowerBattleTest {
protected:
    TowerGolemTest() {
        // The two templates written below name the walker by this string, so it is registered
        // before anything can load them.
        ComponentRegistry::Register<GolemWalker>("GolemWalker");
        for (const char* t : {"Tower_golem", "Rock_golem", "Rock_golemSplit", "Explosion_rock"})
            assets().LinkFile(std::string("templates/") + t + ".json");
        // The same string serves as the template's name and the object's name; Walkers later picks
        // the golems by the latter.
        for (const char* g : {"Golem_fire", "Golem_ice"})
            assets().Write(g, std::string(R"({"name": ")") + g +
                                  R"(", "components": [{"type": "ObjectInit"}, {"type": "GolemWalker"}]})");
        Install();
        // Three normal levels, then one level on each branch. The first figure of a row is its
        // price: 510 and 520 are what the first test expects to be charged for branches 1 and 2.
        auto golem =
            Kind(TowerID::golem, "Tower_golem", {{160, 2.4f}, {260, 2.8f}, {380, 3.2f}}, {{510, 3.4f}}, {{520, 3.4f}});
        // The typed pointer is taken before the database is moved into the resources. The move
        // hands over ownership and leaves the object where it is, so m_golem stays valid while the
        // resources hold it.
        m_golem = dynamic_cast<GolemDatabase*>(golem.get());
        m_golem->ratioRangeAbility2 = 1.2f;
        m_golem->ratioDamageAbility3 = 1.3f;
        ResourcesData::Instance()->towerDatabases.push_back(std::move(golem));
        StartBattle(5000);
    }

    // The assertion leaves this helper and not the test, so after a failed tap the caller goes on,
    // without the frame that a good tap is given.
    void TapOk(const std::string& path) {
        DriveResult r = driver.Tap(path);
        ASSERT_TRUE(r) << path << ": " << r.message;
        driver.Step();
    }

    // Other levels than the first are set straight on the tower's data, without the ring. The
    // checks are EXPECTs because a fatal assertion can't be used in a function that returns a
    // value.
    Tower* Build(const TowerDatabase& kind, TowerLevel level = {1, 0, 0}) {
        Tower* t = Point(kPoint1)->Build(kind);
        EXPECT_NE(t, nullptr);
        if (t && !(level == TowerLevel{1, 0, 0})) {
            EXPECT_TRUE(t->tower_Data->SetLevel(level));
        }
        driver.Step();
        return t;
    }

    // Inactive walkers are left out because a round ends by switching its golem off. Rounds 1 and
    // 3 both release a Golem_fire, and the third must still count one.
    std::vector<GolemWalker*> Walkers(const char* name) {
        std::vector<GolemWalker*> all, out;
        driver.engine().FindObjectsOfType(all);
        for (GolemWalker* w : all)
            if (w->gameObject()->name == name && w->gameObject()->activeInHierarchy())
                out.push_back(w);
        return out;
    }

    GolemDatabase& Golem() { return *m_golem; }

private:
    GolemDatabase* m_golem = nullptr;
};

// A round builds its stack, buys the branch through the ring, checks the results and then restores
// the gold. It doesn't clear the point itself: the next round relies on the release having emptied
// it.
TEST_F(TowerGolemTest, TheBranchReleasesItsGolemToTheRallyPointAndFreesTheWholeStack) {
    struct Case {
        int branch;
        bool golemOnTop;
        bool stacked;
        const char* golem;
        int price;
    };
    // `golemOnTop` matters only with `stacked`. Between them the rounds cover both branches alone,
    // branch 1 from below an archer and branch 2 from above one.
    const Case cases[] = {{1, false, false, "Golem_fire", 510},
                          {2, false, false, "Golem_ice", 520},
                          {1, false, true, "Golem_fire", 510},
                          {2, true, true, "Golem_ice", 520}};
    int released = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.golem) + (c.stacked ? (c.golemOnTop ? " over an archer" : " under an archer") : ""));
        TowerPoint* p = Point(kPoint1);
        // The order of building makes the stack: the first tower built is the bottom one, so the
        // archer goes in before or after the golem.
        if (c.stacked && c.golemOnTop)
            Build(Db(TowerID::archer));
        // Level 3 is the last of the three normal levels, the one from which the branches are
        // bought here.
        Tower* golem = Build(Golem(), {3, 0, 0});
        if (c.stacked && !c.golemOnTop)
            Build(Db(TowerID::archer));
        ASSERT_TRUE(dynamic_cast<TowerGolem*>(golem));
        EXPECT_TRUE(golem->playable()) << "its build button is open";
        if (c.stacked) {
            if (c.golemOnTop) {
                EXPECT_FLOAT_EQ(p->ability.xRange, 1) << "the golem grants no stack bonus";
            } else {
                EXPECT_GT(p->ability.xRange, 1) << "the archer's stack bonus";
            }
        }
        // The rally point moved away from where the point started it.
        auto* rally = p->gameObject()->GetComponent<TowerPoint_SoldierManager>();
        // The flag is moved before the purchase, so the golem's goal can match only if the release
        // reads the flag's present place and not the starting one.
        rally->SetPointFlag({-3, -2, -2});
        // Read after the towers are up, so that the difference below holds nothing but the branch
        // purchase.
        const int gold = GamePlay_Data::Money();

        TapOk(kGolemPointPath);
        ASSERT_TRUE(TowerUpgraderTable::IsSelecting(p));
        const int slot = c.stacked && c.golemOnTop ? 2 : 1;
        TapOk(GolemUpgradePath(slot));
        // The branch button is tapped twice, and the pair must amount to one purchase: one walker,
        // one event and one price, for instance 5000 - 510 = 4490 if the gold stood at 5000.
        TapOk(GolemBranchPath(slot, c.branch));
        TapOk(GolemBranchPath(slot, c.branch));

        std::vector<GolemWalker*> walkers = Walkers(c.golem);
        ASSERT_EQ(walkers.size(), 1u);
        EXPECT_EQ(walkers[0]->goals, (std::vector<Vector3>{{-3, -2, -2}}));
        EXPECT_TRUE(walkers[0]->gameObject()->GetComponent<ObjectInit>()->activate);
        // The count is 0 for the stacked rounds too: the archer goes with the golem, and the range
        // and crit bonuses fall back to 1 and 0.
        EXPECT_EQ(p->countTowers(), 0);
        EXPECT_EQ(p->state(), TowerState::free);
        EXPECT_FLOAT_EQ(p->ability.xRange, 1);
        EXPECT_FLOAT_EQ(p->ability.critRatio, 0);
        EXPECT_FALSE(TowerUpgraderTable::IsSelecting(p)) << "the ring closed";
        EXPECT_EQ(GamePlay_Data::Money(), gold - c.price) << "the branch price, once";
        ++released;
        // The captured events pile up over the rounds, so the count must equal the rounds done so
        // far and the newest event carries this round's price.
        std::vector<nlohmann::json> upgraded = Events("tower_upgraded");
        ASSERT_EQ(upgraded.size(), size_t(released));
        EXPECT_EQ(upgraded.back()["gold"], c.price);
        walkers[0]->goals.clear();
        walkers[0]->gameObject()->SetActive(false);
        GamePlay_Data::SetMoney(5000);
    }
    // The freed point builds again.
    EXPECT_NE(Build(Db(TowerID::archer)), nullptr);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(TowerGolemTest, WithoutItsGolemTheBranchIsRefusedAndNothingIsPaid) {
    Tower* golem = Build(Golem(), {3, 0, 0});
    // Branch 1 is pointed at a name that has no template, so the release can't produce a golem.
    // The level, the place on the point and the gold must then stay as they were before the taps.
    static_cast<TowerGolem*>(golem)->fireGolemSource = "NoSuchGolem";
    const int gold = GamePlay_Data::Money();
    TapOk(kGolemPointPath);
    TapOk(GolemUpgradePath(1));
    TapOk(GolemBranchPath(1, 1));
    TapOk(GolemBranchPath(1, 1));
    EXPECT_EQ(golem->Level(), (TowerLevel{3, 0, 0}));
    EXPECT_TRUE(Point(kPoint1)->Holds(golem));
    EXPECT_EQ(GamePlay_Data::Money(), gold);
    // Messages logged on the way to the refusal are dropped here and not asserted on.
    errors.clear();
}

TEST_F(TowerGolemTest, TheFigureFacesItsTargetAndTheRocksSplitOnceTheFirstSkillIsBought) {
    struct Case {
        float targetX;
        float scale;
        int skill;
        bool split;
    };
    // A target at x = -7 leaves the figure at scale 1, and one at x = -1 mirrors it to -1. The
    // second round also sets skill level 1, which must mark the thrown rock as one that splits.
    for (Case c : {Case{-7, 1, 0, false}, Case{-1, -1, 1, true}}) {
        SCOPED_TRACE(c.targetX);
        Golem().SetSkillLevel(c.skill);
        Tower* golem = Build(Golem());
        auto* figure = ElementAs<TowerGolem_Attack>(golem);
        ASSERT_NE(figure, nullptr);
        GameObject* target = Target({c.targetX, -1});
        figure->Attack(target);
        EXPECT_FLOAT_EQ(figure->transform().localScale().x, c.scale);
        // The rock leaves on the attack's animation event. The test raises that event itself, so
        // it needs no frames of animation between the attack and the throw.
        figure->OnEvent(figure->eventAttack);
        std::vector<RockGolem*> rocks;
        driver.engine().FindObjectsOfType(rocks);
        RockGolem* thrown = nullptr;
        for (RockGolem* r : rocks)
            if (r->gameObject()->activeInHierarchy())
                thrown = r;
        ASSERT_NE(thrown, nullptr);
        EXPECT_EQ(thrown->separate, c.split);
        // Rock, target and tower are removed so that the search in the next round finds one active
        // rock, its own.
        thrown->gameObject()->SetActive(false);
        target->SetActive(false);
        Point(kPoint1)->Clear();
        driver.Step();
    }
}

} // namespace
} // namespace lw::test

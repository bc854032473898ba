// The electric tower on its own template: the chain lightning's strikes by
// level and node, no object struck twice, dead targets skipped, the shock
// by the skills bought, the range widened by skill 4 without touching the
// definition, and the stack bonus linking a neighbouring built point to
// hell fire.

#include "battle/BattleComponents.h"
#include "battle/core/Base_Affect.h"
#include "battle/core/Base_Healthy.h"
#include "battle/core/TargetManager.h"
#include "battle/state/GamePlay_Data.h"
#include "data/ElectricDatabase.h"
#include "data/GameSetup.h"
#include "data/ResourcesData.h"
#include "data/TowerData.h"
#include "platform/Engine.h"
#include "platform/EventLog.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/PrefStore.h"
#include "platform/Random.h"
#include "platform/Templates.h"
#include "platform/testing/TestDriver.h"
#include "shell/PoolingManager.h"
#include "shell/ShellComponents.h"
#include "shell/TimeGame.h"
#include "towers/Tower.h"
#include "towers/TowerComponents.h"
#include "towers/TowerElectric_Ability.h"
#include "towers/TowerElectric_Attack.h"
#include "towers/TowerPoint.h"
#include "towers/TowerPointManager.h"
#include "towers/TowerPoint_HellFire.h"
#include "towers/Tower_Attack.h"
#include "towers/Tower_Data.h"
#include "towers/projectiles/LightningElectric.h"
#include "towers/projectiles/ProjectileSources.h"
#include "towers/projectiles/ShotEffect.h"

#include "battle/UnitObject.h"
#include "support/AllocationCounter.h"
#include "support/LogRecorder.h"
#include "towers/TowerKindSupport.h"

#include <gtest/gtest.h>

namespace lw::test {
namespace {

// Plays the electric tower through whole attacks in a stepped scene and judges them by what is
// left behind: health lost by the foes, their shock count, the pooled chains still active and the
// logged tower actions. The fixture installs one definition that it can edit, and a tower built on
// a point reads it, arms a chain with its strikes and shock and sends it at the foes. Skills and
// percentages are therefore set before the tower is built. Tests that loop over cases clear the
// point and switch the foes off after each one, because the next case uses the same places.
constexpr int kFoeLayer = 8;

// Three points of the game's template: A at (-4, 0), B 2 to its right, C 6
// to its right. Fixture stats: every level hits for 100 with range 5 and
// attacks once a minute, so one test sees one attack.
class TowerElectricTest : public ::testing::Test {
protected:
    // The definition goes in before any tower is built from it. The pool and the point holder are
    // created inactive and switched on only once their sources and named points are complete, so
    // neither comes to life half filled. The closing step lets the scene settle before a test adds
    // towers.
    TowerElectricTest() {
        PrepareTowerScene(5);
        EventLog::SetCapture(true);
        EventLog::ClearCaptured();
        m_errorLog.Listen(LogLevel::Error);
        InstallElectric();
        GameObject* templates = CreateObject("PoolTemplates", nullptr, false);
        GameObject* o = CreateObject("Pooling", nullptr, false);
        auto* pool = o->AddComponent<PoolingManager>();
        for (const char* n : {"Building", "BuildComplete", "PowerTowerPop", "TowerHellFire", "Hit", "CritPop",
                              "HeadshotPop", "Immunity", "ElectricShock", "Stun"}) {
            // The effects go back to the pool by themselves, as the game's do.
            GameObject* effect = CreateObject(n, templates);
            effect->AddComponent<ShotEffect>()->life = 0.2f;
            pool->sources.push_back(ObjectHandle(effect));
        }
        o->SetActive(true);
        CreateObject("GamePlay")->AddComponent<GamePlay_Data>();
        GameObject* holder = CreateObject("Towers", nullptr, false);
        holder->AddComponent<TowerPointManager>();
        for (auto [name, x] : {std::pair{"PointA", -4.0f}, std::pair{"PointB", -2.0f}, std::pair{"PointC", 2.0f}}) {
            GameObject* p = Templates::Instantiate("TowerPoint", Vector3{x, 0, 0}, holder);
            // The tower actions in the event log carry this name, which is how the link test tells
            // the points apart.
            p->name = name;
            points.push_back(p->GetComponent<TowerPoint>());
        }
        holder->SetActive(true);
        driver.Step();
    }
    // Event capture, the loaded resources and the time scale are static state that outlives the
    // fixture, so they are put back here for whichever test runs next. After the unload the
    // pointer behind Electric() must not be used.
    ~TowerElectricTest() override {
        m_errorLog.Stop();
        EventLog::SetCapture(false);
        ResourcesData::Unload();
        TimeGame::SetTimeScale(1);
    }

    ElectricDatabase& Electric() { return *m_electric; }

    // A new tower already stands at level 1, so SetLevel is called only for other levels. Building
    // again on an occupied point is allowed and returns the tower that this call built. The step
    // at the end gives the new tower a frame before the test looks at it.
    Tower* Build(TowerPoint* point, TowerLevel level = {1, 0, 0}) {
        Tower* tower = point->Build(Electric());
        EXPECT_NE(tower, nullptr);
        if (tower && !(level == TowerLevel{1, 0, 0})) {
            EXPECT_TRUE(tower->tower_Data->SetLevel(level));
        }
        driver.Step();
        return tower;
    }
    // Gives null both when the tower has no attack component and when its element is of another
    // kind, so callers check the result before reading the chain's numbers.
    static TowerElectric_Attack* ElementOf(Tower* tower) {
        auto* attack = tower->gameObject()->GetComponent<Tower_Attack>();
        return attack ? dynamic_cast<TowerElectric_Attack*>(attack->element.Get()) : nullptr;
    }

    // The default health is far above any damage dealt here, so a foe survives its hits, and it is
    // still small enough for a float to hold 1000000 - 100 exactly. The height is used as depth
    // too.
    GameObject* Foe(Vector2 at, float hp = 1e6f) {
        return IntoPlay(UnitObject("Foe", kFoeLayer, {at.x, at.y, at.y}, HpStats(hp), {0.2f, 0.2f}));
    }
    static float Lost(GameObject* foe) {
        auto* h = foe->GetComponent<Base_Healthy>();
        return h->maxHp() - h->currentHp();
    }
    // Counts foes that were hurt, not hits: a foe struck twice still adds one. Tests that care
    // about double strikes also compare the amount lost.
    static int Struck(const std::vector<GameObject*>& foes) {
        int n = 0;
        for (GameObject* f : foes)
            n += Lost(f) > 0;
        return n;
    }
    // A source that cannot be found counts as no active chain.
    static size_t ActiveChains() {
        GameObject* source = ProjectileSources::Get("LightningElectric_tower");
        return source ? PoolingManager::Instance()->CountActive(source) : 0;
    }

    TestDriver driver;
    std::vector<TowerPoint*> points;
    std::vector<std::string> errors;

private:
    void InstallElectric() {
        auto res = std::make_unique<ResourcesData>();
        auto kind = TowerDatabase::Make(TowerID::electric);
        kind->towerID = TowerID::electric;
        kind->source = "Tower_electric";
        kind->combine = true;
        // Entry 0 is level 1 or node 1, and so on. All nine entries get the same stats, so a
        // strike count that differs between levels cannot come from this data.
        auto fill = [](std::vector<std::unique_ptr<BaseData>>& list, int count) {
            for (int i = 0; i < count; ++i) {
                auto t = std::make_unique<TowerData>();
                t->price = 100;
                t->range = 5;
                t->timeAttack = 60;
                t->damage = 100;
                list.push_back(std::move(t));
            }
        };
        fill(kind->dataNormals, 3);
        fill(kind->dataBranch1, 3);
        fill(kind->dataBranch2, 3);
        // Taken before the definition is moved into the resources: the move hands over ownership
        // but leaves the object where it is, so this plain pointer stays good until the unload.
        m_electric = dynamic_cast<ElectricDatabase*>(kind.get());
        // At 100 % a bought shock is certain, which keeps the tests free of chance; the shock test
        // lowers it to 0 for one case.
        m_electric->percentageAbility1 = 100;
        m_electric->timeElectricShockAbility1 = 1.5f;
        m_electric->timeElectricShockAbility2 = 2;
        m_electric->intensityElectricShockAbility3 = 30;
        m_electric->percentageRangeAbility4 = 20;
        res->towerDatabases.push_back(std::move(kind));
        ResourcesData::Install(std::move(res));
    }

    ElectricDatabase* m_electric = nullptr;
    // Built on the errors list, so it has to be declared after it: members are constructed in
    // order and destroyed in reverse, and the list outlives the recorder.
    LogRecorder m_errorLog{errors};
};

TEST_F(TowerElectricTest, TheChainStrikesAsManyTargetsAsItsLevelAndNodeGive) {
    struct Case {
        TowerLevel level;
        int strikes;
    };
    // A plain level gives as many strikes as its number, and a node of branch 1 adds its number to
    // three: node 1 gives 4, node 3 gives 6.
    for (Case c :
         {Case{{1, 0, 0}, 1}, Case{{2, 0, 0}, 2}, Case{{3, 0, 0}, 3}, Case{{4, 1, 1}, 4}, Case{{4, 1, 3}, 6}}) {
        SCOPED_TRACE(c.level.Text());
        std::vector<GameObject*> foes;
        // Eight foes are more than the longest chain of 6 can use, so the count is ended by the
        // tower's limit and not by a lack of targets. They stand 1 apart from x = -2.5 to 4.5; the
        // fifth, at (1.5, 1), is already about 5.6 from the tower, so the longer chains must jump
        // past its range of 5.
        for (int i = 0; i < 8; ++i)
            foes.push_back(Foe({-2.5f + i, 1}));
        Tower* tower = Build(points[0], c.level);
        ASSERT_NE(ElementOf(tower), nullptr);
        EXPECT_EQ(ElementOf(tower)->spread(), c.strikes);
        driver.AdvanceSeconds(3);
        EXPECT_EQ(Struck(foes), c.strikes);
        for (GameObject* f : foes) {
            if (Lost(f) > 0) {
                EXPECT_FLOAT_EQ(Lost(f), 100) << "every strike deals the tower's hit";
            }
        }
        EXPECT_EQ(ActiveChains(), 0u) << "the chain goes off after its last strike";
        points[0]->Clear();
        for (GameObject* f : foes)
            f->SetActive(false);
        driver.Step();
    }
    Tower* branch2 = Build(points[0], {4, 2, 2});
    EXPECT_EQ(ElementOf(branch2)->spread(), 3) << "the ball carries three lightnings at every node";
}

TEST_F(TowerElectricTest, AChainNeverStrikesOneObjectTwiceAndEndsWhenNoneIsLeft) {
    std::vector<GameObject*> foes = {Foe({-1, 1}), Foe({-0.5f, 1})};
    // Three strikes for two foes: the third has nowhere to go. Had it jumped back, one foe would
    // have lost 200 instead of 100.
    Build(points[0], {3, 0, 0});
    driver.AdvanceSeconds(3);
    EXPECT_FLOAT_EQ(Lost(foes[0]), 100);
    EXPECT_FLOAT_EQ(Lost(foes[1]), 100);
    EXPECT_EQ(ActiveChains(), 0u);
}

// The dead one lies nearest the first struck: a chain of two strikes that
// chose it would never reach the living one behind it.
TEST_F(TowerElectricTest, AJumpSkipsDeadTargets) {
    GameObject* first = Foe({-1, 1});
    GameObject* dead = Foe({-0.6f, 1});
    dead->GetComponent<Base_Healthy>()->KnockedDown();
    GameObject* next = Foe({0.5f, 1});
    Build(points[0], {2, 0, 0});
    driver.AdvanceSeconds(3);
    EXPECT_FLOAT_EQ(Lost(first), 100);
    EXPECT_FLOAT_EQ(Lost(next), 100);
    EXPECT_EQ(ActiveChains(), 0u);
}

TEST_F(TowerElectricTest, StrikesShockByTheSkillsBought) {
    struct Case {
        int skills;
        float chance;
        bool shocks;
        float time;
        float intensity;
    };
    // The times add up: skill 1 gives 1.5 s, skill 2 adds 2 s for 3.5 s, and skill 3 brings the
    // intensity of 30. The case with a chance of 0 shows that the time is still armed while no
    // shock lands.
    for (Case c : {Case{0, 100, false, 0, 0}, Case{1, 100, true, 1.5f, 0}, Case{1, 0, false, 1.5f, 0},
                   Case{2, 100, true, 3.5f, 0}, Case{3, 100, true, 3.5f, 30}}) {
        SCOPED_TRACE(testing::Message() << c.skills << " skills at " << c.chance << " %");
        Electric().SetSkillLevel(c.skills);
        Electric().percentageAbility1 = c.chance;
        GameObject* foe = Foe({-1, 1});
        Tower* tower = Build(points[0]);
        TowerElectric_Attack* element = ElementOf(tower);
        ASSERT_NE(element, nullptr);
        EXPECT_FLOAT_EQ(element->timeElectricShock(), c.time);
        EXPECT_FLOAT_EQ(element->intensityElectricShock(), c.intensity);
        // Stopping at the first damage makes the strike the zero point for timing the shock.
        ASSERT_TRUE(driver.RunUntil([&] { return Lost(foe) > 0; }, 120));
        EXPECT_FLOAT_EQ(Lost(foe), 100);
        auto* affect = foe->GetComponent<Base_Affect>();
        EXPECT_EQ(affect->countElectricShock, c.shocks ? 1 : 0);
        if (c.shocks) {
            // Looks 0.2 s before and 0.2 s after the expected end: a shock of 3.5 s must still
            // hold at 3.3 s and be gone at 3.7 s.
            driver.AdvanceSeconds(c.time - 0.2);
            EXPECT_EQ(affect->countElectricShock, 1);
            driver.AdvanceSeconds(0.4);
            EXPECT_EQ(affect->countElectricShock, 0) << "the shock lasts the skills' time";
        }
        points[0]->Clear();
        foe->SetActive(false);
        driver.Step();
    }
}

TEST_F(TowerElectricTest, SkillFourWidensTheRangeOfEveryLevelWithoutChangingTheDefinition) {
    Electric().SetSkillLevel(4);
    // Read twice because a widening written back into the definition would compound: the second
    // read would give 7.2 instead of 6.
    for (int i = 0; i < 2; ++i) {
        std::unique_ptr<TowerData> data = Electric().GetData({2, 0, 0});
        ASSERT_NE(data, nullptr);
        EXPECT_FLOAT_EQ(data->range, 6) << "5 widened by 20 %, however often it is read";
    }
    EXPECT_FLOAT_EQ(static_cast<const TowerData&>(*Electric().dataNormals[1]).range, 5);
    Tower* tower = Build(points[0]);
    EXPECT_FLOAT_EQ(points[0]->range(), 6);
    ASSERT_TRUE(tower->tower_Data->SetLevel({2, 0, 0}));
    EXPECT_FLOAT_EQ(points[0]->range(), 6);
    EXPECT_FLOAT_EQ(static_cast<const TowerData&>(*Electric().dataNormals[0]).range, 5);
}

TEST_F(TowerElectricTest, AnUpperElectricTowerRaisesTheDamageAndLinksTheFirstBuiltNeighbourToHellFire) {
    Build(points[0]);
    // The second tower on the same point is the upper one; it brings the damage factor of 1.2 and
    // starts the search for a neighbour.
    Build(points[0]);
    EXPECT_FLOAT_EQ(points[0]->ability.xDamage, 1.2f);
    TowerPoint_HellFire* fireB = points[1]->towerPoint_HellFire.Get();
    ASSERT_NE(fireB, nullptr);
    driver.AdvanceSeconds(2);
    EXPECT_TRUE(EventLog::OfType("tower_action").empty()) << "no built neighbour yet";
    Build(points[2]); // beyond the range of 5
    driver.AdvanceSeconds(1);
    EXPECT_TRUE(EventLog::OfType("tower_action").empty());
    Build(points[1]);
    // Slightly more than one retry period, so at least one search runs after PointB has its tower.
    driver.AdvanceSeconds(0.6);
    auto actions = EventLog::OfType("tower_action");
    ASSERT_EQ(actions.size(), 1u) << "the retry every 0.5 s finds the new tower";
    EXPECT_EQ(actions[0].value("point", ""), "PointA");
    EXPECT_EQ(actions[0].value("kind", ""), "electric");
    EXPECT_EQ(actions[0].value("action", ""), "link");
    EXPECT_EQ(actions[0].value("linked", ""), "PointB");
    driver.AdvanceSeconds(0.5);
    EXPECT_TRUE(points[1]->IsHellFire()) << "the link bolt sets it on hell fire at its event";
    // By now 0.6 + 0.5 + 33 = 34.1 s have passed since PointB was built, still short of 35 s after
    // the link. The 2 s that follow make 36.1 s, enough even if the link came as late as 0.6 s
    // after the build.
    driver.AdvanceSeconds(33);
    EXPECT_EQ(EventLog::OfType("tower_action").size(), 1u) << "35 s between links";
    driver.AdvanceSeconds(2);
    EXPECT_EQ(EventLog::OfType("tower_action").size(), 2u);
}

// A pooled chain keeps the fields of its last chain, so the second chain of
// the same object must carry only what its own tower armed; and once the
// pools are warm a chain allocates nothing.
TEST_F(TowerElectricTest, ThePooledChainFiredAgainCarriesItsNewArmingAndAllocatesNothing) {
    std::vector<GameObject*> foes = {Foe({-1, 1}), Foe({0, 1}), Foe({1, 1})};
    GameObject* root = CreateObject("Root");
    // Sets every field the tests rely on before Fire, including those a chain could leave unset,
    // such as a shock that is off. The first strike is aimed at foes[0]; the jumps choose the
    // rest.
    auto fire = [&](float damage, bool shock, int spread) {
        GameObject* o = ProjectileSources::Spawn("LightningElectric_tower", root->transform().position());
        auto* chain = o ? o->GetComponent<LightningElectric>() : nullptr;
        EXPECT_NE(chain, nullptr);
        if (!chain)
            return;
        chain->layerOpponent = 1u << kFoeLayer;
        chain->TypeTargets.clear();
        chain->damager = Damager(damage);
        chain->electricShockData = {shock, 1, 0};
        chain->Fire(root, foes[0], spread);
    };
    fire(10, true, 3);
    ASSERT_TRUE(driver.RunUntil([&] { return Lost(foes[2]) > 0; }, 180));
    for (GameObject* f : foes) {
        EXPECT_FLOAT_EQ(Lost(f), 10);
        EXPECT_EQ(f->GetComponent<Base_Affect>()->countElectricShock, 1);
    }
    // Lets the first chain finish and its shocks run out, so a shock count of 0 later on speaks
    // for the second chain alone.
    driver.AdvanceSeconds(1.5);
    fire(20, false, 2);
    // The first chain already took 10 from this foe, so only a loss above 10 shows the second
    // chain's strike; the total becomes 10 + 20 = 30.
    ASSERT_TRUE(driver.RunUntil([&] { return Lost(foes[1]) > 10; }, 180));
    driver.AdvanceSeconds(1);
    EXPECT_FLOAT_EQ(Lost(foes[0]), 30);
    EXPECT_FLOAT_EQ(Lost(foes[1]), 30);
    EXPECT_FLOAT_EQ(Lost(foes[2]), 10) << "the second chain had two strikes";
    for (GameObject* f : foes)
        EXPECT_EQ(f->GetComponent<Base_Affect>()->countElectricShock, 0);
    // The two earlier chains have warmed the pools. Counting covers the whole life of the third
    // one, from its spawn through its strikes and shocks to its return.
    AllocationCounter::Begin();
    fire(5, true, 3);
    driver.AdvanceSeconds(2);
    EXPECT_EQ(AllocationCounter::End(), 0) << "a chain on warm pools";
    EXPECT_EQ(ActiveChains(), 0u);
}

} // namespace
} // namespace lw::test

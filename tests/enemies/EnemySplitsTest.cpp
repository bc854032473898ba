// The enemies that turn into others: the moss's weighted successor and its
// mire, the orc's three and its hide, the Yumee's change, the wormery's
// movement kind, the ziz's rise and the whales' first surfacing.
#include "EnemyTestSupport.h"

#include "battle/core/Base_Healthy.h"
#include "battle/core/Character_Attack.h"
#include "battle/core/IEnemyExecution.h"
#include "battle/core/ISoldierUnit.h"
#include "battle/state/GamePlay_Data.h"
#include "enemies/Moss_Destroy.h"
#include "enemies/Orcs_Healthy.h"
#include "enemies/Whales.h"
#include "enemies/Wormery_Data.h"
#include "enemies/Yumee_Transform.h"
#include "enemies/Ziz_Apear.h"
#include "platform/EventLog.h"
#include "platform/Random.h"
#include "shell/BaseAnimate.h"
#include "towers/projectiles/Arrow.h"
#include "towers/projectiles/Cannon.h"
#include "towers/projectiles/ProjectileComponents.h"
#include "towers/projectiles/RocketChase.h"

#include <fstream>

namespace lw::test {
namespace {

// An id gets its template only from the row a test installs, so one id can run on several sources,
// as kMoss does on the plain template and on the three variants with changed death clips.
inline constexpr EnemyID kMoss = EnemyID::enemy46;
inline constexpr EnemyID kOrc = EnemyID::enemy47;
inline constexpr EnemyID kYumee = EnemyID::enemy48;
inline constexpr EnemyID kBeast = EnemyID::enemy49;
inline constexpr EnemyID kWormery = EnemyID::enemy50;
inline constexpr EnemyID kZiz = EnemyID::enemy51;

// An attack as the orc's hide sees it: a unit's attack, of a soldier when
// its object carries a soldier's data.
class TestUnitAttack final : public Character_Attack {
public:
    // The overrides are empty because the class only has to exist as a unit's attack; the hide is
    // tested on what the taker is, not on how it fights.
    void DiscoveredTarget(GameObject*) override {}
    void IgnoreTarget() override {}
};
// Carries no state: its presence beside the attack is what marks the object as a soldier.
class TestSoldierData final : public Component, public ISoldierUnit {
public:
    void SetTower(ISoldierRally*, ISoldierTower*) override {}
    Vector3 standPoint() const override { return {}; }
    void SetStandPoint(Vector3) override {}
};

// Adds to the battle fixture the templates of the splitting enemies, six variants with altered
// death clips, and helpers to release an enemy and to count log events by their cause.
class EnemySplitsTest : public EnemyBattleTest {
protected:
    EnemySplitsTest() {
        RegisterProjectileComponents();
        LinkTemplates(
            {"Enemy_moss", "Enemy_orc", "Enemy_yumee", "Enemy_yumeebeast", "Enemy_wormery", "Enemy_ziz", "Mire_moss"});
        // The sources are read from the built-in templates and the variants written below the
        // test's own asset root, so the originals stay unchanged.
        const std::filesystem::path root = Assets::Root();
        const std::filesystem::path real = std::filesystem::path(Assets::BuiltInRoot()) / "templates";
        // The moss and the orc with death clips raising 0, 1 and 2 events.
        for (const char* name : {"Enemy_moss", "Enemy_orc"}) {
            std::ifstream in(real / (std::string(name) + ".json"));
            const nlohmann::json source = nlohmann::json::parse(in);
            for (int events = 0; events <= 2; ++events) {
                // Each variant starts from a new copy of the source, and its name matches its
                // file: test/Enemy_moss2 is stored as templates/test/Enemy_moss2.json, which is
                // the string the tests pass as source.
                nlohmann::json t = source;
                t["name"] = std::string("test/") + name + std::to_string(events);
                for (auto& child : t["children"])
                    if (child["name"] == "Visual")
                        for (auto& c : child["components"][0]["skeleton"]["clips"])
                            if (c["name"] == "die") {
                                // The clip's own events are dropped first, so the number is exact:
                                // none, one at 0.2 s, or two at 0.2 and 0.5 s.
                                c["events"] = nlohmann::json::array();
                                for (int e = 0; e < events; ++e)
                                    c["events"].push_back({{"name", "split"}, {"time", 0.2 + 0.3 * e}});
                            }
                // The stream is a temporary, so the file is closed at the end of this statement
                // and complete before a template is loaded from it.
                std::ofstream(root / "templates" / "test" / (std::string(name) + std::to_string(events) + ".json"))
                    << t.dump();
            }
        }
        // Templates are cached once loaded; clearing them makes the next load read the files just
        // written.
        Templates::ClearCache();
    }
    // The current wave outlives the scene, and the whales' test raises it to 3, so it is set back
    // for the next test.
    ~EnemySplitsTest() override { GamePlay_Data::SetWaveCurrent(0); }

    GameObject* Release(EnemyID id, int lane, float distance) {
        // The enemy is placed at its lane's start while the distance is passed separately. The two
        // steps let it run its first frames before a test acts on it.
        GameObject* e = spawner()->ReleaseEnemy(id, RoadOf(), lane, distance, RoadOf()[size_t(lane)].front(), "wave");
        driver.Step(2);
        return e;
    }
    size_t Count(const char* type, const char* by) const {
        size_t n = 0;
        for (const auto& e : Events(type))
            n += e.value("by", "") == by;
        return n;
    }
};

// The draw is a static function of a list and a random source, so it needs no battle; the two
// databases here carry nothing but an id.
TEST_F(EnemySplitsTest, TheMossDrawsItsSuccessorByWeight) {
    EnemyDatabase a, b;
    a.enemyID = kFoot;
    b.enemyID = kRunner;
    const EnemyDatabase* first = &a;
    const EnemyDatabase* second = &b;
    // A fixed seed makes the 4000 draws the same on each run, so the tolerance below cannot fail
    // by chance.
    RandomSource random(11);
    const std::vector<RevivalStruct> weights{{1, first}, {3, second}};
    // Counts how often the second entry is drawn; it has nothing to do with time.
    int seconds = 0;
    for (int i = 0; i < 4000; ++i)
        seconds += Moss_Destroy::GetIdRandom(weights, random) == kRunner;
    // Weights 1 and 3 give the second entry 3 / (1 + 3) = 0.75 of the draws.
    EXPECT_NEAR(float(seconds) / 4000, 0.75f, 0.03f) << "three times as often";
    const std::vector<RevivalStruct> zero{{0, first}, {0, second}};
    EXPECT_EQ(Moss_Destroy::GetIdRandom(zero, random), kFoot) << "no weight: the first";
    // An empty list yields no id at all, so a caller has to check the result before releasing
    // anything.
    EXPECT_EQ(Moss_Destroy::GetIdRandom({}, random), std::nullopt) << "nothing to draw";
}

// One release per death whatever the death clip raises; the dying one is
// recorded as replaced once and the count moves by the successors less one.
TEST_F(EnemySplitsTest, MossAndOrcReleaseOncePerDeathWhateverTheirDeathClipRaises) {
    struct Case {
        const char* source;
        EnemyID id;
        int successors;
    };
    for (const Case& kind : {Case{"test/Enemy_moss", kMoss, 1}, Case{"test/Enemy_orc", kOrc, 3}})
        for (int events = 0; events <= 2; ++events) {
            const std::string source = kind.source + std::to_string(events);
            SCOPED_TRACE(source);
            // The speed of 0.001 keeps the enemy and its successors practically in place, so none
            // reaches the exit and disturbs the count.
            Begin({{kind.id, source.c_str(), 1000, 0.001f},
                   {kFoot, "Enemy_walker", 1000, 0.001f},
                   {kRunner, "Enemy_runner", 1000, 0.001f}});
            GameObject* e = Release(kind.id, 1, 4);
            ASSERT_NE(e, nullptr);
            // The captured events are cleared after the release, so the enemy's own spawn is not
            // among those counted below.
            EventLog::ClearCaptured();
            const int count = GamePlay_Data::CountEnemies();
            const int money = GamePlay_Data::Money();
            Health(e)->KnockedDown();
            // Two seconds go well past both clip events at 0.2 and 0.5 s, so a second release
            // caused by the second event would be seen, and so would a missing one when the clip
            // raises none.
            driver.AdvanceSeconds(2);
            EXPECT_EQ(Count("enemy_spawned", "split"), size_t(kind.successors));
            ASSERT_EQ(Events("enemy_replaced").size(), 1u);
            EXPECT_EQ(Events("enemy_replaced")[0]["by"], "split");
            EXPECT_TRUE(Events("enemy_killed").empty());
            // The moss goes and one comes, so the count stays as it was; the orc goes and three
            // come, so it rises by two.
            EXPECT_EQ(GamePlay_Data::CountEnemies(), count - 1 + kind.successors);
            EXPECT_EQ(GamePlay_Data::Money(), money) << "no gold";
            EXPECT_FALSE(e->activeInHierarchy());
        }
}

// An empty list releases nothing, and the moss still leaves the count.
TEST_F(EnemySplitsTest, AMossWithoutSuccessorsStillLeavesTheCount) {
    Begin({{kMoss, "Enemy_moss", 1000, 0.001f}});
    GameObject* e = Release(kMoss, 1, 4);
    // The list is emptied on the released enemy itself, so the death finds nothing to draw from.
    e->GetComponent<Moss_Destroy>()->dataRevivals.clear();
    const int count = GamePlay_Data::CountEnemies();
    Health(e)->KnockedDown();
    driver.AdvanceSeconds(2);
    EXPECT_EQ(GamePlay_Data::CountEnemies(), count - 1);
    // The death is still logged as a replacement, with an empty list of successors, and the count
    // drops by the full one.
    ASSERT_EQ(Events("enemy_replaced").size(), 1u);
    EXPECT_TRUE(Events("enemy_replaced")[0]["successors"].empty());
}

// An execution takes a moss or an orc off at once, without successors.
TEST_F(EnemySplitsTest, AnExecutedSplitterLeavesNoSuccessors) {
    for (auto [id, source] : {std::pair{kMoss, "Enemy_moss"}, std::pair{kOrc, "Enemy_orc"}}) {
        SCOPED_TRACE(source);
        Begin({{id, source, 1000, 0.001f}, {kFoot, "Enemy_walker"}, {kRunner, "Enemy_runner"}});
        GameObject* e = Release(id, 1, 4);
        EventLog::ClearCaptured();
        const int count = GamePlay_Data::CountEnemies();
        ASSERT_TRUE(e->GetComponent<IEnemyExecution>()->Execute());
        // A release set off by the death clip would come within this time, as it does for the same
        // enemies after an ordinary death.
        driver.AdvanceSeconds(2);
        EXPECT_FALSE(e->activeInHierarchy());
        EXPECT_EQ(GamePlay_Data::CountEnemies(), count - 1);
        EXPECT_TRUE(Events("enemy_spawned").empty());
        EXPECT_TRUE(Events("enemy_replaced").empty());
        ASSERT_EQ(Events("enemy_killed").size(), 1u);
        EXPECT_EQ(Events("enemy_killed")[0]["by"], "execution");
    }
}

// The orc's three stand in a triangle on lanes 0, 1, 2 at its distance + 0,
// 0.2, 0.4; on a road of one lane all three take it.
TEST_F(EnemySplitsTest, TheOrcsThreeTakeLanesZeroToTwoClampedToTheRoad) {
    for (int lanes : {3, 1}) {
        SCOPED_TRACE(lanes);
        // The enemies and the road are installed separately here because the number of lanes
        // varies. The orc walks lane 0, which exists on both roads.
        InstallEnemies({{kOrc, "Enemy_orc", 1000, 0.001f}, {kFoot, "Enemy_walker", 1000, 0.001f}},
                       {BattleFlowTest::Road(0, lanes)});
        StartBattle();
        driver.Step(2);
        GameObject* orc = Release(kOrc, 0, 5);
        Health(orc)->KnockedDown();
        driver.AdvanceSeconds(0.6);
        const auto spawned = Events("enemy_spawned");
        // At least four spawns are logged: the orc's own and its three.
        ASSERT_GE(spawned.size(), 4u);
        for (int l = 0; l < 3; ++l) {
            SCOPED_TRACE(l);
            // The last three entries belong to the split, in the order of their lanes; with four
            // entries these are 1, 2 and 3.
            const auto& e = spawned[spawned.size() - 3 + size_t(l)];
            // On three lanes this expects 0, 1, 2; on one lane min(l, 0) gives 0 for all three.
            EXPECT_EQ(e["lane"], std::min(l, lanes - 1));
            EXPECT_EQ(e["by"], "split");
        }
    }
}

// Only shells, chasing rockets, soldiers and heroes hurt an orc in full.
TEST_F(EnemySplitsTest, TheOrcsHideLetsOnlyItsTakersThroughInFull) {
    // The orc must outlive the whole table: the six hits take 3 x 1000 + 3 x 150 = 3450 in total,
    // far less than it has even after scaling.
    Begin({{kOrc, "Enemy_orc", 100000, 0.001f}});
    GameObject* orc = Release(kOrc, 1, 5);
    auto taker = [&](const char* name, auto add) {
        // The takers are created inactive, so they serve only as the source named in a hit and do
        // not fly or fight.
        GameObject* o = CreateObject(name, nullptr, false);
        return add(o);
    };
    Component* shell = taker("Shell", [](GameObject* o) -> Component* { return o->AddComponent<Cannon>(); });
    Component* rocket = taker("Rocket", [](GameObject* o) -> Component* { return o->AddComponent<RocketChase>(); });
    Component* arrow = taker("Arrow", [](GameObject* o) -> Component* { return o->AddComponent<Arrow>(); });
    // The soldier and the stranger below share the same attack class and differ only in the
    // soldier's data, so the pair shows that the data decides.
    Component* soldier = taker("Soldier", [](GameObject* o) -> Component* {
        o->AddComponent<TestSoldierData>();
        return o->AddComponent<TestUnitAttack>();
    });
    Component* stranger = taker("Unit", [](GameObject* o) -> Component* { return o->AddComponent<TestUnitAttack>(); });
    struct Case {
        const char* what;
        Component* taker;
        float lost;
    };
    // Takers the hide does not let through lose 85 % of their hit: 1000 becomes 150. A hit without
    // a taker is treated the same way.
    for (const Case& c :
         {Case{"shell", shell, 1000}, Case{"rocket", rocket, 1000}, Case{"soldier", soldier, 1000},
          Case{"arrow", arrow, 150}, Case{"another unit's attack", stranger, 150}, Case{"no taker", nullptr, 150}}) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(LostToHit(orc, c.taker, 1000), c.lost, 0.5f);
    }
}

// After 10 s the Yumee changes, untouchable meanwhile; the beast keeps its
// hit points (clamped to its own maximum), its lane and its distance.
TEST_F(EnemySplitsTest, TheYumeeChangesIntoABeastWithItsHitPointsClamped) {
    struct Case {
        const char* what;
        float yumeeMax, share, beastMax, beastHp;
    };
    // By the unscaled numbers, 40 % of 10000 is 4000 and fits under 30000, while 90 % is 9000 and
    // is cut to 5000. The check below uses the maxima of the living enemies, so the stage's
    // scaling does not upset it; beastHp is only printed on failure.
    for (const Case& c :
         {Case{"40%", 10000, 0.4f, 30000, 4000}, Case{"more than the beast has", 10000, 0.9f, 5000, 5000}}) {
        SCOPED_TRACE(c.what);
        Begin({{kYumee, "Enemy_yumee", c.yumeeMax, 0.2f}, {kBeast, "Enemy_yumeebeast", c.beastMax, 0.2f}});
        GameObject* yumee = Release(kYumee, 2, 3);
        EventLog::ClearCaptured();
        Health(yumee)->SetCurrentHp(Health(yumee)->maxHp() * c.share);
        const float kept = Health(yumee)->currentHp();
        // The change starts at 10 s, so at 10.3 s the Yumee is in the middle of it and action()
        // must be true.
        driver.AdvanceSeconds(10.3);
        auto* change = yumee->GetComponent<Yumee_Transform>();
        ASSERT_TRUE(change->action());
        Damager hit;
        hit.damage = 100;
        Health(yumee)->TakeDamage(nullptr, hit);
        EXPECT_FLOAT_EQ(Health(yumee)->currentHp(), kept) << "untouchable while it changes";
        const float distance = Distance(yumee);
        // This reaches 11.5 s after the first wait began, by which time the change is over and the
        // Yumee gone.
        driver.AdvanceSeconds(1.2);
        ASSERT_FALSE(yumee->activeInHierarchy());
        ASSERT_EQ(Count("enemy_spawned", "transform"), 1u);
        ASSERT_EQ(Events("enemy_replaced").size(), 1u);
        GameObject* beast = nullptr;
        std::vector<Enemy_Data*> enemies;
        driver.engine().FindObjectsOfType(enemies);
        // The beast is a separate object, so it is searched for by the id in its database; the
        // null check passes over enemies without one.
        for (Enemy_Data* d : enemies)
            if (d->database && d->database->enemyID == kBeast)
                beast = d->gameObject();
        ASSERT_NE(beast, nullptr);
        EXPECT_NEAR(Health(beast)->currentHp(), std::min(kept, Health(beast)->maxHp()), 1) << c.beastHp;
        EXPECT_EQ(beast->GetComponent<Enemy_Motor>()->lane, 2);
        // At a speed of 0.2 the beast can walk at most 0.24 units in the 1.2 s, which the
        // tolerance covers.
        EXPECT_NEAR(Distance(beast), distance, 0.3f);
    }
}

// Kills its mark in the late part of the first frame the mark is seen
// alive out of its change, after the mark's own routines have run, as a
// tower's hit landing in that frame does.
class TestLateKiller final : public Component {
public:
    GameObject* mark = nullptr;
    bool execute = false;
    // Remembers that the change has been seen running. action() is false both before and after it,
    // and without this the strike would land in the first frame.
    bool seenChanging = false;
    bool done = false;
    void LateUpdate() override {
        auto* change = mark ? mark->GetComponent<Yumee_Transform>() : nullptr;
        if (done || !change || !mark->activeInHierarchy())
            return;
        seenChanging = seenChanging || change->action();
        if (!seenChanging || change->action())
            return;
        // Set before the blow, so the mark is struck once however many frames follow.
        done = true;
        if (execute)
            mark->GetComponent<IEnemyExecution>()->Execute();
        else
            mark->GetComponent<Base_Healthy>()->KnockedDown();
    }
};

// A Yumee killed in the very frame its change ends dies as itself: no beast
// comes, it is recorded as killed, not replaced, and the count loses it once.
TEST_F(EnemySplitsTest, AYumeeKilledAsItsChangeEndsReleasesNoBeast) {
    for (bool execute : {false, true}) {
        SCOPED_TRACE(execute ? "executed" : "knocked down");
        Begin({{kYumee, "Enemy_yumee", 10000, 0.2f}, {kBeast, "Enemy_yumeebeast", 30000, 0.2f}});
        GameObject* yumee = Release(kYumee, 2, 3);
        EventLog::ClearCaptured();
        const int count = GamePlay_Data::CountEnemies();
        auto* killer = CreateObject("late killer")->AddComponent<TestLateKiller>();
        killer->mark = yumee;
        killer->execute = execute;
        // Long enough for the 10 s wait and the whole change, with time left for a beast to appear
        // if one were released.
        driver.AdvanceSeconds(13);
        // If the killer never struck, the checks below would say nothing about the frame in
        // question, so the test stops here.
        ASSERT_TRUE(killer->done) << "the change ended with the Yumee alive";
        EXPECT_EQ(Count("enemy_spawned", "transform"), 0u);
        EXPECT_TRUE(Events("enemy_replaced").empty());
        EXPECT_EQ(Events("enemy_killed").size(), 1u);
        EXPECT_EQ(GamePlay_Data::CountEnemies(), count - 1);
        std::vector<Enemy_Data*> enemies;
        driver.engine().FindObjectsOfType(enemies);
        // Inactive objects are let pass, since a pooled beast may exist without being on the
        // field.
        for (Enemy_Data* d : enemies)
            EXPECT_FALSE(d->gameObject()->activeInHierarchy() && d->database && d->database->enemyID == kBeast)
                << "a beast on the field";
    }
}

// Towers that hit only road units see a wormery as one whenever it is not
// running.
TEST_F(EnemySplitsTest, AWormeryCountsAsARoadUnitUnlessItRuns) {
    // The movement kind is the last field of the row, and the road has to be of the same kind, as
    // RoadOf is asked for the underground one below.
    InstallEnemies({{kWormery, "Enemy_wormery", 1000, 1, 100, 25, 1, 0.8f, 1, MovementType::underground}},
                   {BattleFlowTest::Road(0, 3, MovementType::underground)});
    StartBattle();
    driver.Step(2);
    GameObject* worm = spawner()->ReleaseEnemy(kWormery, RoadOf(MovementType::underground), 1, 3, {}, "wave");
    ASSERT_NE(worm, nullptr);
    driver.AdvanceSeconds(0.5);
    auto* data = worm->GetComponent<Wormery_Data>();
    ASSERT_NE(data, nullptr);
    // The first half of the test rests on the run animation actually playing, so this is made sure
    // of before the kind is read.
    ASSERT_TRUE(worm->GetComponentInChildren<BaseAnimate>(true)->IsAnimation("run", 0));
    EXPECT_EQ(data->movementType(), MovementType::underground);
    // Pausing the motor ends the run; half a second later the same data reports road, although the
    // definition still says underground.
    worm->GetComponent<Enemy_Motor>()->IsPause = true;
    driver.AdvanceSeconds(0.5);
    EXPECT_EQ(data->movementType(), MovementType::road);
}

// A ziz runs its spawn protocol only once it has risen.
TEST_F(EnemySplitsTest, AZizRisesBeforeItsSpawnProtocolRuns) {
    Begin({{kZiz, "Enemy_ziz", 1000}});
    GameObject* ziz = spawner()->ReleaseEnemy(kZiz, RoadOf(), 1, 3, {}, "wave");
    ASSERT_NE(ziz, nullptr);
    auto* rise = ziz->GetComponent<Ziz_Apear>();
    // Checked straight after the release, with no step between: the ziz is already appearing, has
    // no hit points yet, and its spawn protocol has not run.
    EXPECT_TRUE(rise->appearing());
    EXPECT_FALSE(rise->activate) << "no spawn hook yet";
    EXPECT_FLOAT_EQ(Health(ziz)->currentHp(), 0);
    driver.AdvanceSeconds(1.1);
    EXPECT_FALSE(rise->appearing());
    EXPECT_TRUE(rise->activate);
    // The hit points are filled to the maximum when the rise is over, so until then the ziz stands
    // at 0 without being dead.
    EXPECT_FLOAT_EQ(Health(ziz)->currentHp(), Health(ziz)->maxHp());
}

// Whales acting from wave 3 first blow bubbles 25 to 30 s after it is
// called, and fire 4 s later at the earliest.
TEST_F(EnemySplitsTest, TheWhalesFirstSurfaceTwentyFiveToThirtySecondsAfterTheirWave) {
    Begin({{kFoot, "Enemy_walker"}});
    // The set stays inactive until its fields are filled, so the component does not start with the
    // wave or the bubbles unset.
    GameObject* set = CreateObject("Whales", nullptr, false);
    GameObject* bubbles = CreateObject("Bubbles", set, false);
    Whales* whales = set->AddComponent<Whales>();
    whales->waveAction = 3;
    whales->bubbles = ObjectHandle(bubbles);
    whales->ballSource = "test/NoBall";
    set->SetActive(true);
    GamePlay_Data::SetWaveCurrent(2);
    // 40 s is longer than the longest wait of 30 s, so a timer that started before wave 3 would
    // have shown the bubbles by now.
    driver.AdvanceSeconds(40);
    EXPECT_FALSE(bubbles->activeSelf()) << "not before wave 3";
    GamePlay_Data::SetWaveCurrent(3);
    // Stays at -1 if no bubbles come within the 32 s searched, and the lower bound below then
    // fails.
    double first = -1;
    for (int frame = 0; frame < 60 * 32 && first < 0; ++frame) {
        driver.Step(1);
        if (bubbles->activeSelf())
            first = frame / 60.0;
    }
    // The margin of 0.05 s is three frames at 60 a second, room for the frame in which the wait
    // starts and the one in which it is noticed.
    EXPECT_GE(first, 25 - 0.05);
    EXPECT_LE(first, 30 + 0.05);
    // The bubbles still show 3.9 s after they were first seen and are gone at 4.1 s, which pins
    // their duration to 4 s.
    driver.AdvanceSeconds(3.9);
    EXPECT_TRUE(bubbles->activeSelf());
    driver.AdvanceSeconds(0.2);
    EXPECT_FALSE(bubbles->activeSelf()) << "4 s of bubbles";
}

} // namespace
} // namespace lw::test

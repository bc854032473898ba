// The summoning captain: its phases, the five soldiers of each call on the
// lanes ahead of it, its death without gold that leaves the story ally in
// its place, and its leak.
#include "EnemyTestSupport.h"

#include "battle/core/Base_Affect.h"
#include "battle/core/IArrival.h"
#include "battle/core/IEnemyExecution.h"
#include "enemies/Captain2_Attack.h"
#include "enemies/Captain2_Destroy.h"
#include "enemies/Captain2_SummonAction.h"
#include "platform/EventLog.h"
#include "platform/Time.h"
#include "support/AllocationCounter.h"

namespace lw::test {
namespace {

// Builds a captain out of the walker's template, sets it on a test road and checks its calls, its
// stun, its death, its leak, its execution and its allocations by stepping the battle clock. The
// fixture writes the templates to disk before a battle starts; each test then releases captains,
// waits on the summon component's action flag or on the clock, and compares the shared counters of
// enemies, gold and lives with values read beforehand. Summons are seen through the event log, and
// the ally through a stub that counts its arrivals.
constexpr EnemyID kCaptain = EnemyID::enemy28;

// The ally side's unit that arrives by its own routine, as the story ally does.
class FakeArrival final : public Component, public IArrival {
public:
    // Not reset here, so on a reused object it goes on adding up; a sum over the stubs therefore
    // counts arrivals, not objects.
    int arrived = 0;
    void Arrive() override { ++arrived; }
};

class CaptainTest : public EnemyBattleTest {
protected:
    CaptainTest() {
        ComponentRegistry::Register<FakeArrival>("FakeArrival");
        const std::filesystem::path dir = std::filesystem::path(Assets::Root()) / "templates" / "test";
        std::filesystem::create_directories(dir);
        // The temporary stream closes at the end of the statement, so the file is complete before
        // a template is loaded from it.
        std::ofstream(dir / "Ally.json") << R"({"name": "test/Ally", "components": [{"type": "FakeArrival"}]})";
        std::ifstream in(std::filesystem::path(Assets::BuiltInRoot()) / "templates" / "Enemy_walker.json");
        nlohmann::json t = nlohmann::json::parse(in);
        t["name"] = "test/Captain";
        // The motor and the destroy component are replaced whole and lose the walker's fields; the
        // attack changes only its type and keeps the walker's values.
        for (auto& c : t["components"]) {
            if (c["type"] == "Enemy_Motor")
                c = {{"type", "Captain2_Motor"}};
            else if (c["type"] == "Enemy_MeleeAttack")
                c["type"] = "Captain2_Attack";
            else if (c["type"] == "Enemy_Destroy")
                c = {{"type", "Captain2_Destroy"},
                     {"stateDie", "die"},
                     {"sounds", {"captain_die"}},
                     {"dylanSource", "test/Ally"}};
        }
        t["components"].push_back(
            {{"type", "Captain2_SummonAction"}, {"stateSummon", "summon"}, {"dataSummon", "enemy0"}});
        t["components"].push_back({{"type", "Dylan_ActiveSkill_FindTarget"}, {"Range", 1}, {"layerOpponent", 1536}});
        // The clip's name must equal stateSummon above. Its event falls at 0.5 s of a 1 s clip.
        for (auto& child : t["children"])
            if (child["name"] == "Visual")
                child["components"][0]["skeleton"]["clips"].push_back(
                    {{"name", "summon"}, {"duration", 1.0}, {"events", {{{"name", "call"}, {"time", 0.5}}}}});
        std::ofstream(dir / "Captain.json") << t.dump();
        // Comes after both files are written, so that a template cached earlier cannot stand in
        // for them.
        Templates::ClearCache();
    }

    void BeginCaptain() {
        // The captain has a price of 80, so a payment by mistake would show in the money.
        InstallEnemies({{kFoot, "Enemy_walker", 1000, 1}, {kCaptain, "test/Captain", 1000, 1, 100, 80}}, {Road(0, 5)});
        StartBattle();
        driver.Step(2);
    }

    // Gives the summons of the whole log, not of one captain, so a caller notes the size first and
    // reads from there.
    static std::vector<nlohmann::json> Summoned() {
        std::vector<nlohmann::json> out;
        for (const nlohmann::json& e : EventLog::OfType("enemy_spawned"))
            if (e["by"] == "summon")
                out.push_back(e);
        return out;
    }
};

// Each call brings five soldiers 0.2 s apart, one on each lane 0 to 4
// (clamped on a road of fewer lanes), each one more enemy, 2 ahead of the
// captain; the captain stands through its phase.
TEST_F(CaptainTest, CallsFiveSoldiersOntoTheLanesAheadOfIt) {
    // Set up here and not through BeginCaptain, because the clamped case needs a second road, one
    // of three lanes.
    InstallEnemies({{kFoot, "Enemy_walker", 1000, 1}, {kCaptain, "test/Captain", 1000, 1, 100, 80}},
                   {Road(0, 5), Road(5, 3)});
    StartBattle();
    driver.Step(2);
    struct Case {
        int road;
        std::vector<int> expected;
    };
    // Soldier k takes lane k, held to the last lane: with three lanes, 3 and 4 both become 2.
    const Case cases[] = {{0, {0, 1, 2, 3, 4}}, {1, {0, 1, 2, 2, 2}}};
    for (const Case& c : cases) {
        SCOPED_TRACE("road " + std::to_string(c.road));
        // Must stay a reference: the motors below are matched to the road by its address, and a
        // copy would match none.
        const lw::Road& road = RoadOf(MovementType::road, c.road);
        GameObject* captain =
            spawner()->ReleaseEnemy(kCaptain, road, 0, 4, Extensions::GetPositionAtDistance(road[0], 4), "wave");
        ASSERT_NE(captain, nullptr);
        auto* summon = captain->GetComponent<Captain2_SummonAction>();
        ASSERT_TRUE(driver.RunUntil([summon] { return summon->action; }, 60 * 6));
        // Position, count and log size are read as the phase starts, before the first soldier, so
        // the later differences belong to this call alone.
        const float at = Distance(captain);
        const int count = GamePlay_Data::CountEnemies();
        const size_t before = Summoned().size();
        std::vector<double> times;
        // The time is read on the frame the k-th soldier is logged, so it can be late by a frame,
        // about 0.017 s; the 0.04 allowed on a gap is a little over two frames.
        for (size_t k = 1; k <= 5; ++k) {
            ASSERT_TRUE(driver.RunUntil([before, k] { return Summoned().size() >= before + k; }, 60 * 2));
            times.push_back(Time::time());
        }
        for (size_t k = 1; k < times.size(); ++k)
            EXPECT_NEAR(times[k] - times[k - 1], 0.2, 0.04);
        // The waits above accept more than k summons; this exact size is what catches a sixth
        // soldier. With one call behind it, the second case has before = 5 and reads entries 5 to
        // 9.
        const std::vector<nlohmann::json> soldiers = Summoned();
        ASSERT_EQ(soldiers.size(), before + 5);
        for (size_t k = 0; k < 5; ++k)
            EXPECT_EQ(soldiers[before + k]["lane"], c.expected[k]);
        EXPECT_EQ(GamePlay_Data::CountEnemies(), count + 5);
        std::vector<Enemy_Motor*> motors;
        Engine::Current()->FindObjectsOfType(motors);
        int ahead = 0;
        for (Enemy_Motor* m : motors)
            if (m->path == &road && m->gameObject() != captain) {
                EXPECT_NEAR(m->currentDistance(), at + Captain2_SummonAction::kAhead, 0.3f);
                ++ahead;
            }
        EXPECT_EQ(ahead, 5);
        driver.AdvanceSeconds(5);
        EXPECT_NEAR(Distance(captain), at, 0.01f) << "stands through the phase";
        // Clears the road for the next case, captain included. Each one removed is taken off the
        // count by hand, and the active check keeps one already gone from being taken off twice.
        for (Enemy_Motor* m : motors)
            if (m->path == &road && m->gameObject()->activeInHierarchy()) {
                m->gameObject()->GetComponent<ObjectInit>()->DestroyObject();
                GamePlay_Data::SetCountEnemies(GamePlay_Data::CountEnemies() - 1);
            }
    }
    // The message is built only on failure, so front() is not reached while the list is empty.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// Stunned through a whole phase, the captain stays still; the cycle goes on
// and it walks again once the stun and the phase are over.
TEST_F(CaptainTest, AStunnedCaptainStaysStillAndItsCycleGoesOn) {
    BeginCaptain();
    GameObject* captain = Spawn(kCaptain, 0, 4);
    auto* summon = captain->GetComponent<Captain2_SummonAction>();
    // Given before the first phase, so the wait below also shows that a stun does not hold the
    // phase back.
    captain->GetComponent<Base_Affect>()->Stun(18);
    ASSERT_TRUE(driver.RunUntil([summon] { return summon->action; }, 60 * 6));
    const float at = Distance(captain);
    ASSERT_TRUE(driver.RunUntil([summon] { return !summon->action; }, 60 * 16));
    // Looser than the 0.01 of the unstunned test, since this is read after the phase has ended; at
    // 1 unit a second, 0.05 is three frames of walking.
    EXPECT_NEAR(Distance(captain), at, 0.05f);
    driver.AdvanceSeconds(3);
    EXPECT_GT(Distance(captain), at + 0.5f) << "walks between its phases";
    ASSERT_TRUE(driver.RunUntil([summon] { return summon->action; }, 60 * 6)) << "the next phase comes";
}

// Killed, the captain pays nothing and the ally arrives where it fell after
// its death clip and 2.5 s; a captain that leaks takes lives and brings none.
TEST_F(CaptainTest, ItsFallBringsTheAllyAndPaysNoGoldButALeakBringsNone) {
    BeginCaptain();
    GameObject* captain =
        spawner()->ReleaseEnemy(kCaptain, RoadOf(), 0, 2, Extensions::GetPositionAtDistance(RoadOf()[0], 2), "wave");
    ASSERT_NE(captain, nullptr);
    const int gold = GamePlay_Data::Money(), count = GamePlay_Data::CountEnemies();
    const Vector3 at = captain->transform().position();
    // Far above the captain's 1000 hp, and without an attacker, so no hero's share can blur the
    // gold. The checks that follow run without a step: count and event must change inside this
    // call.
    Health(captain)->TakeDamage(nullptr, Damager(1e6f));
    EXPECT_EQ(GamePlay_Data::Money(), gold);
    EXPECT_EQ(GamePlay_Data::CountEnemies(), count - 1);
    ASSERT_EQ(Events("enemy_killed").size(), 1u);
    EXPECT_EQ(Events("enemy_killed")[0]["gold"], 0);
    auto* death = captain->GetComponent<Captain2_Destroy>();
    // The ally is due at 0.8 + 2.5 = 3.3 s. This stops at 3.1 s, when nothing may have come yet,
    // and the next advance ends at 3.4 s.
    driver.AdvanceSeconds(0.8 + 2.3);
    EXPECT_TRUE(captain->activeInHierarchy());
    EXPECT_EQ(death->ally(), nullptr);
    driver.AdvanceSeconds(0.3);
    EXPECT_FALSE(captain->activeInHierarchy());
    ASSERT_NE(death->ally(), nullptr);
    EXPECT_EQ(death->ally()->GetComponent<FakeArrival>()->arrived, 1);
    EXPECT_NEAR(Vector3::Distance(death->ally()->transform().position(), at), 0, 0.01f);
    EXPECT_EQ(GamePlay_Data::Money(), gold);

    // Starts near the end of the road so that it leaks within the 3 s limit.
    GameObject* leaker = Spawn(kCaptain, 0, 19.5f);
    const int lives = GamePlay_Data::Healthy();
    ASSERT_TRUE(driver.RunUntil([leaker] { return !leaker->activeInHierarchy(); }, 60 * 3));
    EXPECT_EQ(GamePlay_Data::Healthy(), lives - 1);
    // Longer than the 3.3 s a death takes, so an ally wrongly sent by the leak would have arrived
    // by now.
    driver.AdvanceSeconds(4);
    std::vector<FakeArrival*> allies;
    Engine::Current()->FindObjectsOfType(allies);
    int arrivals = 0;
    for (const FakeArrival* a : allies)
        arrivals += a->arrived;
    // The one arrival is that of the captain killed above.
    EXPECT_EQ(arrivals, 1) << "no ally for a leak";
}

// An execution takes the captain off at once, without gold, and the story
// goes on: the ally comes in its place; a second one finds it gone.
TEST_F(CaptainTest, AnExecutedCaptainLeavesTheAllyAtOnce) {
    BeginCaptain();
    GameObject* captain =
        spawner()->ReleaseEnemy(kCaptain, RoadOf(), 0, 2, Extensions::GetPositionAtDistance(RoadOf()[0], 2), "wave");
    ASSERT_NE(captain, nullptr);
    const int gold = GamePlay_Data::Money(), count = GamePlay_Data::CountEnemies();
    auto* execution = captain->GetComponent<IEnemyExecution>();
    ASSERT_NE(execution, nullptr);
    // No step follows before the checks: captain, count, event and ally must all be settled when
    // Execute returns, with no clip or delay.
    EXPECT_TRUE(execution->Execute());
    EXPECT_FALSE(captain->activeInHierarchy());
    EXPECT_EQ(GamePlay_Data::Money(), gold);
    EXPECT_EQ(GamePlay_Data::CountEnemies(), count - 1);
    ASSERT_EQ(Events("enemy_killed").size(), 1u);
    EXPECT_EQ(Events("enemy_killed")[0]["by"], "execution");
    GameObject* ally = captain->GetComponent<Captain2_Destroy>()->ally();
    ASSERT_NE(ally, nullptr);
    EXPECT_EQ(ally->GetComponent<FakeArrival>()->arrived, 1);
    // The refused second call must leave the count alone, or one captain would be taken off twice.
    EXPECT_FALSE(execution->Execute());
    EXPECT_EQ(GamePlay_Data::CountEnemies(), count - 1);
}

// Rounds of a captain calling its soldiers, sweeping, falling and leaving
// its ally: once warm, a round allocates nothing.
TEST_F(CaptainTest, WarmRoundsOfSummonsAndFallsAllocateNothing) {
    BeginCaptain();
    // Capturing events would itself allocate and spoil the measurement.
    EventLog::SetCapture(false);
    std::vector<Base_Healthy*> all;
    // Room taken up front; clear() keeps it, so the search in each round does not grow the vector.
    all.reserve(256);
    GameObject* guard = Ally({0, 3, 3});
    auto round = [&] {
        GameObject* captain = spawner()->ReleaseEnemy(kCaptain, RoadOf(), 0, 2,
                                                      Extensions::GetPositionAtDistance(RoadOf()[0], 2), "wave");
        driver.AdvanceSeconds(7);
        // Moved only now, since the captain has walked during the 7 s; 0.3 away puts the guard
        // within the sweep, which is called directly and so needs no clip.
        guard->transform().SetPosition(captain->transform().position() + Vector3{0.3f, 0, 0});
        captain->GetComponent<Captain2_Attack>()->Sweep();
        all.clear();
        Engine::Current()->FindObjectsOfType(all);
        // Kills the captain and its soldiers alike, passing over the guard, pooled objects that
        // are inactive and those already dead.
        for (Base_Healthy* h : all)
            if (h->gameObject() != guard && h->gameObject()->activeInHierarchy() && h->IsLife())
                h->TakeDamage(nullptr, Damager(1e6f));
        driver.AdvanceSeconds(4);
        // The 4 s cover the 3.3 s of the fall, so the ally is there; it is switched off so that it
        // does not stay in play into the next round.
        if (GameObject* ally = captain->GetComponent<Captain2_Destroy>()->ally())
            ally->SetActive(false);
    };
    // The first rounds may allocate while pools and buffers grow to the size a round needs.
    for (int warm = 0; warm < 3; ++warm)
        round();
    const int count = GamePlay_Data::CountEnemies();
    const float guardHp = Health(guard)->currentHp();

    // The list of played sounds would grow during the measured round, so it is paused just for
    // that.
    boards.recordSounds = false;
    AllocationCounter::Begin();
    round();
    const long allocations = AllocationCounter::End();
    boards.recordSounds = true;
    EXPECT_EQ(allocations, 0) << AllocationCounter::FirstCallPath();
    EventLog::SetCapture(true);
    // Equal counts mean that every enemy the round added also left the count once.
    EXPECT_EQ(GamePlay_Data::CountEnemies(), count);
    // Shows that the measured round did its work, so the zero does not come from an idle one.
    EXPECT_LT(Health(guard)->currentHp(), guardHp) << "the sweep landed";
    EXPECT_TRUE(errors.empty()) << errors.front();
}

} // namespace
} // namespace lw::test

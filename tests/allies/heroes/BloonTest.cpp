/*
 * Checks a hero who walks short ways and flies long ones, fires splitting rockets as his skill and
 * throws acid at close targets. SetUpBloon fills his record and installs the kit; where the skill
 * clip itself varies, WriteSkillEvents has to run before it, so that the hero is made from the
 * rewritten template. Motor and attack are then driven directly or left to the scene, and results
 * are read from hp, position and the callbacks of the motor.
 */
#include "allies/heroes/HeroKitTestSupport.h"

#include "allies/heroes/bloon/Bloon_ActiveSkill.h"
#include "allies/heroes/bloon/Bloon_Attack.h"
#include "allies/heroes/bloon/Bloon_Motor.h"
#include "data/BloonDatabase.h"
#include "support/AllocationCounter.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace lw::test {
namespace {

// The object within `j` (a clip) whose "events" are `events`, or null.
nlohmann::json* BloonTestClipWithEvents(nlohmann::json& j, const nlohmann::json& events) {
    // The object itself is tried before its children, and the whole event list must match, names
    // and times alike.
    if (j.is_object())
        if (auto it = j.find("events"); it != j.end() && *it == events)
            return &j;
    // Iterating a json object yields its values, so arrays and objects are searched alike, depth
    // first. The pointer returned leads into the caller's document, which lets the caller edit the
    // clip in place.
    if (j.is_object() || j.is_array())
        for (nlohmann::json& v : j)
            if (nlohmann::json* found = BloonTestClipWithEvents(v, events))
                return found;
    return nullptr;
}

class BloonTest : public HeroKitTest {
protected:
    static constexpr const char* kShots[] = {"Rocket_Bloon_Skill", "RocketTwisted_bloon", "RocketBurst_turret",
                                             "Axit_acid"};

    void SetUpBloon(const std::vector<int>& intrinsics = {}, int split = 3,
                    std::vector<std::vector<Vector2>> walkable = {}) {
        // `walkable` is a list of ground outlines; two that don't touch make separate islands.
        auto data = Record<BloonData>(50, 3);
        data->damageMainSkill = 100;
        data->countSplitMainSkill = split;
        data->xRangeIntrinsic1 = 0.2f;
        data->xRangeIntrinsic2 = 0.3f;
        InstallKit(HeroID::bloon, "bloon", std::move(data), {kShots[0], kShots[1], kShots[2], kShots[3]}, intrinsics, 2,
                   std::move(walkable));
    }
    // The shipped template with its skill clip raising `events` events.
    void WriteSkillEvents(int events) {
        // Read from the real assets, not the temporary ones, so a pass always starts from the
        // shipped single event even after an earlier pass wrote two.
        std::ifstream in(TempAssets::Real() / "templates/Hero_bloon.json");
        std::stringstream text;
        text << in.rdbuf();
        nlohmann::json json = nlohmann::json::parse(text.str());
        const nlohmann::json one = nlohmann::json::parse(R"([ { "name": "rocket", "time": 0.4 } ])");
        const nlohmann::json two =
            nlohmann::json::parse(R"([ { "name": "rocket", "time": 0.3 }, { "name": "rocket", "time": 0.6 } ])");
        nlohmann::json* clip = BloonTestClipWithEvents(json, one);
        // The search needs the shipped event's exact name and time, so a retimed clip stops here.
        // An ASSERT leaves only this helper; the calling test runs on, marked as failed.
        ASSERT_NE(clip, nullptr);
        // For one event the shipped clip is written back as it is.
        if (events == 2)
            (*clip)["events"] = two;
        // Removed before writing, so that if the entry is a link, the write makes a new file and
        // doesn't go through to the link's target. Removing a file that isn't there is no error.
        std::filesystem::remove(assets().root() / "templates/Hero_bloon.json");
        assets().Write("Hero_bloon", json.dump());
        assets().Use();
    }
    Bloon_Motor* Motor() const { return HeroPart<Bloon_Motor>(); }
    Bloon_Attack* Attack() const { return HeroPart<Bloon_Attack>(); }
};

TEST_F(BloonTest, EachSkillEventFiresARocketThatSplitsOverThePoint) {
    for (int events : {1, 2}) {
        SCOPED_TRACE(events);
        SetPrefs(MakeMemoryPrefStore());
        WriteSkillEvents(events);
        SetUpBloon({}, 3);
        Vector3 point{0, 6, 6};
        GameObject* foe = Foe(point, 1e6f);
        UseSkill(point);
        EXPECT_EQ(spent, 1);
        driver.AdvanceSeconds(4);
        // Every split rocket bursts within 1 of the point, the blast reaches 2.
        EXPECT_FLOAT_EQ(Hp(foe), 1e6f - events * 3 * 100);
        spent = 0;
    }
}

TEST_F(BloonTest, AUseTheBaseStepRefusesFiresNothing) {
    SetUpBloon();
    // The goal at x 0 is outside the fixed area around x -5, so the base step turns the use down.
    Skill()->fixPositionData = {true, Vector3{-5, 0, 0}};
    GameObject* foe = Foe({0, 6, 6}, 1e6f);
    UseSkill({0, 6, 6});
    EXPECT_EQ(spent, 0);
    EXPECT_FALSE(Skill()->action());
    driver.AdvanceSeconds(4);
    EXPECT_FLOAT_EQ(Hp(foe), 1e6f);
}

TEST_F(BloonTest, HeWalksUpToFourAndFliesFartherUnhurt) {
    struct Case {
        float distance;
        bool flies;
    };
    // The two distances sit on either side of the limit: exactly 4 is still walked.
    for (const Case& c : {Case{4.0f, false}, Case{4.01f, true}}) {
        SCOPED_TRACE(c.distance);
        SetPrefs(MakeMemoryPrefStore());
        SetUpBloon();
        Vector3 from = HeroPos();
        Vector3 goal = from + Vector3{c.distance, 0, 0};
        bool arrived = false;
        // The first point he heads for is what his pet follows: the path's end.
        std::vector<Vector3> heading;
        Motor()->onMoveTo.Add([&](Vector3 p) { heading.push_back(p); });
        Motor()->SetDestination(
            goal, [&](bool ok) { arrived = ok; }, 1);
        driver.Step();
        EXPECT_EQ(Motor()->fly, c.flies);
        ASSERT_FALSE(heading.empty());
        // For a walk it is enough that some point was reported; a flight's first one must be the
        // goal.
        if (c.flies) {
            EXPECT_NEAR(heading[0].x, goal.x, 1e-3f);
        }
        EXPECT_EQ(Motor()->IsVisible(), !c.flies);
        // Read right before the blow, so the comparison covers this blow alone: 100 lost on foot,
        // nothing in the air.
        float hp = Hp(Hero());
        HeroPart<IDamageable>()->TakeDamage(Motor(), Damager(100));
        EXPECT_FLOAT_EQ(Hp(Hero()), c.flies ? hp : hp - 100);
        // The flag comes from the motor's own callback, and by then he must have landed.
        ASSERT_TRUE(driver.RunUntil([&] { return arrived; }, 600));
        EXPECT_FALSE(Motor()->fly);
        EXPECT_NEAR(HeroPos().x, goal.x, 0.05f);
        EXPECT_NEAR(HeroPos().y, goal.y, 0.05f);
    }
}

TEST_F(BloonTest, AGoalWithoutAPathIsFlownTo) {
    // Two islands: the hero's, and one across the water.
    SetUpBloon({}, 3, {{{-8, -4}, {3, -4}, {3, 4}, {-8, 4}}, {{6, -1}, {9, -1}, {9, 1}, {6, 1}}});
    Vector3 goal{7.5f, 0, 0};
    // A distance of -1 stands for no path. Asserting it first makes sure that the flight below
    // comes from the missing path: the ground ends at x 3 and starts again at 6.
    ASSERT_EQ(Motor()->GetDistance(goal).first, -1.0f);
    bool arrived = false;
    std::vector<Vector3> heading;
    Motor()->onMoveTo.Add([&](Vector3 p) { heading.push_back(p); });
    Vector3 from = HeroPos();
    Motor()->SetDestination(
        goal, [&](bool ok) { arrived = ok; }, 1);
    driver.Step();
    EXPECT_TRUE(Motor()->fly);
    ASSERT_FALSE(heading.empty());
    EXPECT_NEAR(heading[0].x, from.x, 1e-3f) << "without a path the pet waits where he took off";
    ASSERT_TRUE(driver.RunUntil([&] { return arrived; }, 600));
    EXPECT_NEAR(HeroPos().x, 7.5f, 0.05f);
    // His stand point has to move along with him, or he would still belong to the island he left.
    EXPECT_FLOAT_EQ(HeroPart<Ally_Attack>()->posStand.x, HeroPos().x);
}

TEST_F(BloonTest, CloseTargetsTakeAcidAtMostOnceEverySevenSeconds) {
    SetUpBloon();
    struct Case {
        float distance;
        bool acid;
    };
    for (const Case& c : {Case{1.99f, true}, Case{2.0f, false}}) {
        SCOPED_TRACE(c.distance);
        // A chosen throw uses this flag up, so it is raised again for each distance.
        Attack()->canSpawnAxit = true;
        GameObject* foe = Foe(HeroPos() + Vector3{c.distance, 0, 0}, 1e6f);
        EXPECT_EQ(Attack()->ChooseAttack(foe) == "throw", c.acid);
        // Taken off the field so that it can't serve as a target in the next case.
        foe->SetActive(false);
    }
    GameObject* near = Foe(HeroPos() + Vector3{1, 0, 0}, 1e6f);
    Attack()->canSpawnAxit = true;
    // ChooseAttack changes state: picking the throw starts the wait, so the same question asked
    // again right away gets another answer. The order of these calls matters.
    EXPECT_EQ(Attack()->ChooseAttack(near), "throw");
    EXPECT_NE(Attack()->ChooseAttack(near), "throw");
    driver.AdvanceSeconds(6.9f);
    EXPECT_NE(Attack()->ChooseAttack(near), "throw");
    // 6.9 + 0.2 = 7.1 s, just past the seven-second wait.
    driver.AdvanceSeconds(0.2f);
    EXPECT_EQ(Attack()->ChooseAttack(near), "throw");
}

TEST_F(BloonTest, TheSecondIntrinsicWidensTheRocketsBlast) {
    for (bool unlocked : {false, true}) {
        SCOPED_TRACE(unlocked);
        SetPrefs(MakeMemoryPrefStore());
        // The second and third intrinsics are opened together, so `bounce` is checked for the pair
        // and not tied to one of them.
        SetUpBloon(unlocked ? std::vector<int>{2, 3} : std::vector<int>{});
        // The base of 1.0 grows by the 0.3 that SetUpBloon sets for the second intrinsic.
        EXPECT_FLOAT_EQ(Attack()->rangeRocket(), unlocked ? 1.3f : 1.0f);
        EXPECT_EQ(Attack()->bounce(), unlocked);
        // Farther off than 2, where acid is no longer chosen, so the loss of hp comes from a
        // rocket.
        GameObject* foe = Foe(HeroPos() + Vector3{2.5f, 0.3f, 0.3f}, 1e6f);
        ASSERT_TRUE(driver.RunUntil([&] { return Hp(foe) < 1e6f; }, 400));
    }
}

TEST_F(BloonTest, AWarmFightWithSkillRocketsAndFlightsAllocatesNothing) {
    SetUpBloon({1, 2, 3});
    GameObject* a = Foe({2.5f, 0.3f, 0.3f}, 1e9f);
    GameObject* b = Foe({1.0f, 1.5f, 1.5f}, 1e9f);
    // One round covers a cast, a flight out and a flight back. The two goals are 5 apart in y,
    // more than the 4 he would walk.
    auto round = [&] {
        UseSkill({2, 1, 1});
        driver.AdvanceSeconds(3);
        Motor()->SetDestination({0, -5, -5}, nullptr, 1);
        driver.AdvanceSeconds(3);
        Motor()->SetDestination({0, 0, 0}, nullptr, 1);
        driver.AdvanceSeconds(4);
    };
    // Pools and buffers grow to their working size here, before counting starts.
    for (int i = 0; i < 2; ++i)
        round();
    AllocationCounter::Begin();
    round();
    long allocations = AllocationCounter::End();
    EXPECT_EQ(allocations, 0) << AllocationCounter::FirstCallPath();
    // Two warming rounds and the measured one, with one cast in each.
    EXPECT_EQ(spent, 3);
    EXPECT_LT(Hp(a) + Hp(b), 2e9f);
}

} // namespace
} // namespace lw::test

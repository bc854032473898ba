#include "allies/HeroTestSupport.h"

#include "battle/MusketeersManager.h"
#include "battle/hud/HeroSkillUI.h"
#include "platform/Time.h"
#include "scripts/ScriptComponents.h"
#include "scripts/ShipMap1.h"
#include "towers/TowerTestSupport.h"

#include <utility>
#include <vector>

namespace lw::test {
namespace {

// A musketeer that only records its orders.
class ShipTestMusketeer final : public Component, public IMovement {
public:
    std::vector<Vector3> orders;
    int callbacks = 0;
    // Counts the callback but does not call it, and leaves the object where it is, so a position
    // read later is still the one the squad gave it.
    void SetDestination(Vector3 goal, MoveCallback callBack, float) override {
        orders.push_back(goal);
        if (callBack)
            ++callbacks;
    }
    bool CanMove() override { return true; }
    static void Reflect(Fields<ShipTestMusketeer>&) {}
};

// Stage 1 of normal mode (no hero in the lineup) on the heroes' fixture,
// with the ship and a squad of three posts.
class ShipMap1Test : public HeroTest {
protected:
    static constexpr int kPosts = 3;

    void SetUp() override {
        RegisterScriptComponents();
        ComponentRegistry::Register<ShipTestMusketeer>("ShipTestMusketeer");
        // The lambda gives the first map entry the geometry of the second, so both describe the
        // same ground.
        Install({}, {{0, 0}, {2, -3}}, {-6, 0}, {},
                [](ResourcesData& res) { res.mapDatabases[0].geometry = res.mapDatabases[1].geometry; });
        // Mode and stage are chosen before StartScene(), which decides from the setup whether a
        // hero appears.
        GameSetup::gameMode = GameMode::normal;
        GameSetup::stageSelect = 1;
        SetBattleServices(&services);
        StartScene();
        ASSERT_EQ(Hero(), nullptr) << "stage 1 starts without a hero";

        GameObject* source = CreateObject("MusketeerSource", nullptr, false);
        source->AddComponent<ShipTestMusketeer>();
        // Created inactive so that the source, posts and sounds are all filled in before the squad
        // is switched on.
        GameObject* squadObject = CreateObject("Musketeers", nullptr, false);
        squad = squadObject->AddComponent<MusketeersManager>();
        squad->musketeersSource = ObjectHandle(source);
        squad->sounds = {"musketeer_voice1"};
        squad->posStart = Marker({6, 0});
        squad->center = Marker({0, 1});
        // Landing posts are (4,-1), (3,-1), (2,-1) and deployment posts (1,2), (0,3), (-1,4); the
        // expected values in the tests repeat these formulas.
        for (int i = 0; i < kPosts; ++i) {
            squad->posInits.push_back(Marker({4.f - i, -1}));
            squad->posTo.push_back(Marker({1.f - i, 2.f + i}));
        }
        squadObject->SetActive(true);

        GameObject* ship = CreateObject("Ship", nullptr, false);
        // The door opens 0.5 s into a 3 s arrival. That leaves room for the whole landing, over at
        // about 2 s, before the hero is due.
        ASSERT_NE(Templates::FromJson(nlohmann::json::parse(R"({"name": "Look", "components": [
            {"type": "SkeletonAnimation", "skeleton": {"clips": [
                {"name": "apear", "duration": 3.0, "events": [{"name": "openDoor", "time": 0.5}]},
                {"name": "idle", "duration": 1.0, "loop": true}]}},
            {"type": "BaseAnimate"}]})"),
                                      "ship look", ship),
                  nullptr);
        ShipMap1* shipMap = ship->AddComponent<ShipMap1>();
        shipMap->musketeersManager = Handle<MusketeersManager>(squad);
        ship->SetActive(true);
        // Taken right after the ship is switched on, so the measured times count from the start of
        // its arrival.
        start = Time::time();
    }
    // The services object is a member of the fixture and dies with it, so the global pointer to it
    // is cleared first.
    void TearDown() override { SetBattleServices(nullptr); }

    static ObjectHandle Marker(Vector2 at) {
        GameObject* o = CreateObject("Post");
        o->transform().SetPosition({at.x, at.y, at.y});
        return ObjectHandle(o);
    }
    ShipTestMusketeer* Member(size_t i) const { return squad->musketeers[i].Get()->GetComponent<ShipTestMusketeer>(); }
    int SquadSounds() const {
        int n = 0;
        for (const std::string& s : services.sounds)
            n += s == "musketeer_voice1";
        return n;
    }

    FakeTowerServices services;
    MusketeersManager* squad = nullptr;
    double start = 0;
};

TEST_F(ShipMap1Test, TheDoorLandsTheSquadHalfASecondApartAndTheArrivalBringsAndor) {
    std::vector<double> landed;
    double success = -1;
    ASSERT_TRUE(driver.RunUntil(
        [&] {
            // Adds at most one time per frame. Two musketeers landing together would be noted a
            // frame apart and fail the spacing check.
            if (squad->musketeers.size() > landed.size())
                landed.push_back(Time::time() - start);
            if (squad->initSuccess && success < 0)
                success = Time::time() - start;
            return success >= 0;
        },
        60 * 5));
    ASSERT_EQ(landed.size(), size_t(kPosts));
    // Times are sampled once per frame, so each may be off by one step; the tiny extra absorbs
    // rounding.
    const double frame = driver.step() + 1e-6;
    EXPECT_NEAR(landed[0], 0.5, frame) << "at the door event";
    for (size_t i = 1; i < landed.size(); ++i)
        EXPECT_NEAR(landed[i] - landed[i - 1], 0.5, frame);
    EXPECT_NEAR(success - landed.back(), 0.5, frame);
    EXPECT_EQ(SquadSounds(), 1) << "one sound for the landing";
    for (size_t i = 0; i < landed.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(Member(i)->orders.size(), 1u);
        EXPECT_EQ(Member(i)->orders[0].x, 4.f - i) << "to its landing post";
        EXPECT_EQ(squad->musketeers[i].Get()->transform().position().x, 6) << "out of the door";
    }
    EXPECT_EQ(Hero(), nullptr) << "the ship is still arriving";

    // The squad finished at about 2 s, so this reaches 3.1 s, just past the 3 s arrival clip.
    driver.AdvanceSeconds(1.1);
    ASSERT_NE(Hero(), nullptr) << "the end of the arrival brings Andor";
    EXPECT_EQ(Slot()->heroDatabase->heroID, HeroID::andor);
    EXPECT_FALSE(Slot()->skillUI->gameObject()->activeSelf()) << "with the skill button off";
    const GameObject* andor = Hero();
    driver.AdvanceSeconds(3);
    // Compares the object itself, so a hero replaced by a second one would fail as well.
    EXPECT_EQ(Hero(), andor) << "set up once";
}

TEST_F(ShipMap1Test, SquadOrdersKeepTheDeploymentFormationOnlyOnceActive) {
    ASSERT_TRUE(driver.RunUntil([&] { return squad->initSuccess; }, 60 * 5));
    squad->SetDestination({3, 3, 0}, nullptr, 1);
    // The single order is the one from the landing.
    EXPECT_EQ(Member(0)->orders.size(), 1u) << "ignored before activate";

    squad->SetToNewPos();
    // SetToNewPos() works before activation, unlike SetDestination(), and becomes each member's
    // second order.
    for (size_t i = 0; i < kPosts; ++i)
        EXPECT_EQ(Member(i)->orders.back().x, 1.f - i) << "to its deployment post";
    squad->activate = true;
    const int soundsBefore = SquadSounds();
    squad->SetDestination(
        {3, 3, 0}, [](bool) {}, 1);
    EXPECT_EQ(SquadSounds(), soundsBefore + 1) << "one sound for the order";
    for (size_t i = 0; i < kPosts; ++i) {
        SCOPED_TRACE(i);
        // P - centre + its deployment post.
        const Vector3 expected{3 - 0 + (1.f - i), 3 - 1 + (2.f + i), 3 - 1 + (2.f + i)};
        // For the first musketeer: 3 - 0 + 1 = 4 and 3 - 1 + 2 = 4; the other two go to (3,5) and
        // (2,6). The goal's own z of 0 plays no part, as z has to equal y.
        const Vector3 got = Member(i)->orders.back();
        EXPECT_NEAR(got.x, expected.x, 1e-5);
        EXPECT_NEAR(got.y, expected.y, 1e-5);
        EXPECT_NEAR(got.z, expected.y, 1e-5);
        // Counts over all three orders so far, so the landing and the deployment passed no
        // callback.
        EXPECT_EQ(Member(i)->callbacks, 1) << "each musketeer reports its own arrival";
    }

    // A fallen musketeer gets no order, and one without a recorded post
    // walks to the point itself.
    squad->musketeers[1].Get()->SetActive(false);
    // Leaves fewer posts than musketeers, so the squad has to cope with a member that has no entry
    // in posTo.
    squad->posTo.pop_back();
    GameObject* extra = CreateObject("Extra");
    extra->AddComponent<ShipTestMusketeer>();
    squad->AddMusketeer(extra);
    squad->SetDestination({0, 0, 0}, nullptr, 1);
    // Landing, deployment and the formation order make three; the inactive member gets no fourth.
    EXPECT_EQ(Member(1)->orders.size(), 3u);
    EXPECT_EQ(extra->GetComponent<ShipTestMusketeer>()->orders.back().x, 0);
}

} // namespace
} // namespace lw::test

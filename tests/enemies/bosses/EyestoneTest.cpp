// The Eyestone's parts on the game's own template: what hides behind its
// dependencies, the hands, the acid launcher's death, the head's beam and
// the bubbles it sends.
#include "BossTestSupport.h"

#include "battle/UnitObject.h"
#include "battle/core/ICharacterInfomation.h"
#include "battle/core/IDamageable.h"
#include "battle/core/ITowerPointLock.h"
#include "enemies/EnemyLayers.h"
#include "enemies/bosses/Eyestone.h"
#include "enemies/bosses/EyestoneAxit.h"
#include "enemies/bosses/EyestoneBubble.h"
#include "enemies/bosses/EyestoneFinders.h"
#include "enemies/bosses/EyestoneHand.h"
#include "enemies/bosses/EyestoneLaserAttack.h"
#include "enemies/bosses/MachineOctopusBubbleRadar.h"
#include "platform/Camera.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/BaseAnimate.h"
#include "shell/PoolingManager.h"
#include "shell/camera/Camera_Movement.h"
#include "towers/projectiles/ProjectileSources.h"

#include <cmath>
#include <numbers>

namespace lw::test {
namespace {

class EyestoneTest : public BossBattleTest {
protected:
    EyestoneTest() {
        ComponentRegistry::Register<FakeBossPoint>("FakeBossPoint");
        // The first wave's enemy dies at once and the second is never
        // called: the boss is alone on the field.
        Install({{{kPopper, 1}}, {{kSitter, 1}}});
        StartBattle();
        m_boss = Templates::Instantiate("Boss_Eyestone", Vector3{0, 5, 5});
        EXPECT_NE(m_boss, nullptr);
        if (m_boss)
            m_boss->GetComponent<Eyestone>()->waveAction = 1;
        driver.Step(2);
    }

    GameObject* boss() const { return m_boss; }
    GameObject* Part(const char* name) const { return m_boss->Find(name); }
    BaseAnimate* Look() const { return Part("Look")->GetComponent<BaseAnimate>(); }
    std::string Skin() const {
        return std::string(Part("Look")->GetComponent<SkeletonAnimation>()->skeleton().skinName());
    }
    // The boss risen at wave 1.
    void Wake() {
        spawner()->CallNextWave();
        ASSERT_TRUE(driver.RunUntil([this] { return !Phases().empty(); }, 60 * 10));
    }
    // Knocks a part down and lets its death (and any opening) play out.
    void Kill(const char* part) {
        Health(Part(part))->KnockedDown();
        driver.AdvanceSeconds(2.5);
    }
    // A unit of the player's side at `at`.
    GameObject* Unit(Vector3 at, float hp = 1000) {
        return IntoPlay(UnitObject("Unit", EnemyLayers::kAlly, at, HpStats(hp), {0.4f, 0.4f}));
    }
    GameObject* PointAt(Vector3 at, bool towers, bool shut) {
        GameObject* o = CreateObject("Point");
        o->transform().SetPosition(at);
        o->AddComponent<CircleCollider2D>()->radius = 0.6f;
        auto* p = o->AddComponent<FakeBossPoint>();
        p->towers = towers;
        p->shut = shut;
        return o;
    }

private:
    GameObject* m_boss = nullptr;
};

TEST(EyestoneBubbleTest, TheBubblesFanOutOverTheLowerHalfEndingStraightRight) {
    struct Case {
        int max;
        std::vector<double> degrees;
    };
    for (const Case& c : {Case{6, {210, 240, 270, 300, 330, 360}}, Case{3, {240, 300, 360}}}) {
        SCOPED_TRACE(c.max);
        for (int i = 0; i < c.max; ++i) {
            const Vector3 d = EyestoneBubble::Direction(i, c.max);
            const double a = c.degrees[size_t(i)] * std::numbers::pi / 180;
            EXPECT_NEAR(d.x, std::cos(a), 1e-5) << i;
            EXPECT_NEAR(d.y, std::sin(a), 1e-5) << i;
            EXPECT_EQ(d.z, 0);
        }
    }
}

TEST(EyestoneHandTest, TheHandWithLeftServesXAtAndAboveZero) {
    struct Case {
        bool left;
        float x;
        bool serves;
    };
    for (Case c : {Case{true, 0, true}, Case{true, 3, true}, Case{true, -0.01f, false}, Case{false, 0, false},
                   Case{false, -3, true}}) {
        SCOPED_TRACE(testing::Message() << c.left << " " << c.x);
        EXPECT_EQ(EyestoneHand::Serves(c.left, c.x), c.serves);
    }
}

// The acid launcher waits on both hands: until they are dead it is skipped
// by finders and loses no hp; then (once the opening on track 2 is over)
// it is found and hurt like any part.
TEST_F(EyestoneTest, APartBehindLiveDependenciesIsNeitherFoundNorHurt) {
    Wake();
    GameObject* axit = Part("Axit");
    GameObject* seeker = CreateObject("Seeker");
    auto* finder = seeker->AddComponent<EyestoneAxit_FindTarget>();
    finder->layerOpponent = EnemyLayers::Mask(EnemyLayers::kEnemy);
    std::vector<GameObject*> found;
    auto finds = [&](GameObject* o) {
        finder->FindTargets(found);
        return std::find(found.begin(), found.end(), o) != found.end();
    };
    EXPECT_TRUE(finds(Part("HandLeft")));
    EXPECT_FALSE(finds(axit));
    const float hp = Health(axit)->currentHp();
    Health(axit)->TakeDamage(nullptr, Damager(100));
    EXPECT_FLOAT_EQ(Health(axit)->currentHp(), hp);
    Kill("HandLeft");
    EXPECT_FALSE(finds(axit)) << "one hand still lives";
    Kill("HandRight");
    EXPECT_TRUE(finds(axit));
    Health(axit)->TakeDamage(nullptr, Damager(100));
    EXPECT_FLOAT_EQ(Health(axit)->currentHp(), hp - 100);
}

// The first hand to fall shows its one-hand skin and opens nothing; the
// second shows both hands lost (beside the first) and opens the acid
// launcher.
TEST_F(EyestoneTest, TheFirstHandsDeathOpensNothingAndTheSecondOpensTheNextWeapon) {
    Wake();
    Health(Part("HandRight"))->KnockedDown();
    driver.AdvanceSeconds(0.9);
    EXPECT_EQ(Skin(), "hand_right_lost");
    EXPECT_FALSE(Look()->IsAnimation(2));
    Health(Part("HandLeft"))->KnockedDown();
    driver.AdvanceSeconds(0.85);
    EXPECT_TRUE(Look()->IsAnimation("open_axit", 2));
    EXPECT_EQ(Skin(), "hand_right_lost+hands_lost");
    const std::vector<nlohmann::json> died = Events("boss_part_died");
    ASSERT_EQ(died.size(), 2u);
    EXPECT_EQ(died[0]["part"], "HandRight");
    EXPECT_EQ(died[1]["part"], "HandLeft");
}

// A hand flies above its target as it stood when the flight began, slams
// it there (hit and shut) and flies back to where it started.
TEST_F(EyestoneTest, AHandSlamsWhereItsTargetStoodAndFliesBack) {
    Wake();
    GameObject* handObj = Part("HandLeft");
    auto* hand = handObj->GetComponent<EyestoneHand>();
    const Vector3 start = handObj->transform().position();
    GameObject* unit = Unit({2, -2, -2});
    hand->StartCoroutine(hand->Action());
    unit->transform().SetPosition({2, 1, 1}); // moves off after the flight has begun
    const Vector3 aim = Vector3{2, -2, -2} + EyestoneHand::kAimAbove;
    ASSERT_TRUE(driver.RunUntil([&] { return Look()->IsAnimation("attack_hand_left", 1); }, 60 * 5));
    EXPECT_NEAR(Vector3::Distance(handObj->transform().position(), aim), 0, 1e-3f);
    EXPECT_TRUE(handObj->Find("Look")->GetComponent<BaseAnimate>()->IsAnimation("slam", 1)) << "its own rig slams too";
    driver.AdvanceSeconds(0.8);
    driver.AdvanceSeconds(Vector3::Distance(aim, start) / EyestoneHand::kSpeed + 0.2);
    EXPECT_NEAR(Vector3::Distance(handObj->transform().position(), start), 0, 1e-3f);
    EXPECT_FLOAT_EQ(Health(unit)->currentHp(), 1000) << "out of the palm's reach once it had moved";
}

// A hit that takes hp flinches the part it hit and nothing else: a weapon on
// the body's shared skeleton by its own clip, a hand on its own rig; a heal
// or a killing hit flinches nothing.
TEST_F(EyestoneTest, AHitFlinchesOnlyThePartItHurts) {
    Wake();
    SkeletonAnimation* body = Part("Look")->GetComponent<SkeletonAnimation>();
    SkeletonAnimation* hand = Part("HandLeft")->Find("Look")->GetComponent<SkeletonAnimation>();
    ASSERT_NE(hand, nullptr);
    GameObject* bubble = Part("Bubble");
    Health(bubble)->TakeDamage(nullptr, Damager(100));
    EXPECT_TRUE(body->flinching());
    EXPECT_EQ(body->hurtClip(), body->skeleton().data()->FindClip("hurt_bubble"));
    EXPECT_FALSE(hand->flinching());
    driver.AdvanceSeconds(0.3);
    EXPECT_FALSE(body->flinching());

    Health(Part("HandLeft"))->TakeDamage(nullptr, Damager(100));
    EXPECT_TRUE(hand->flinching());
    EXPECT_FALSE(body->flinching()) << "the hand is not drawn by the body";
    driver.AdvanceSeconds(0.3);

    Health(bubble)->currentHp(Health(bubble)->currentHp() + 50);
    EXPECT_FALSE(body->flinching()) << "a heal";
    Health(bubble)->TakeDamage(nullptr, Damager(Health(bubble)->currentHp() + 1));
    EXPECT_FALSE(body->flinching()) << "a killing hit";
}

// A unit under the palm is hit; a tower point with towers under it is shut.
TEST_F(EyestoneTest, TheSlamHitsUnitsAndShutsTowerPointsUnderThePalm) {
    Wake();
    GameObject* handObj = Part("HandRight");
    auto* hand = handObj->GetComponent<EyestoneHand>();
    GameObject* point = PointAt({-3, -2, -2}, true, false);
    GameObject* unit = Unit({-3.3f, -2, -2});
    // The hand serves x < 0: its only targets are the point and the unit.
    hand->StartCoroutine(hand->Action());
    driver.AdvanceSeconds(5);
    EXPECT_FLOAT_EQ(Health(unit)->currentHp(), 1000 - hand->damage);
    const auto& shut = point->GetComponent<FakeBossPoint>()->deactivations;
    ASSERT_EQ(shut.size(), 1u);
    EXPECT_FLOAT_EQ(shut[0].first, hand->timeStun);
    EXPECT_EQ(shut[0].second, "TowerDeactivate_Burn");
}

// After the acid launcher's death the whole body sinks to the map's centre
// and keeps fighting there.
TEST_F(EyestoneTest, TheBodySinksToTheCentreAfterTheAcidLaunchersDeath) {
    Wake();
    Kill("HandLeft");
    Kill("HandRight");
    Kill("Axit");
    driver.AdvanceSeconds(20);
    const Vector3 at = boss()->transform().position();
    // The body's mover stops within 0.1 of its point.
    EXPECT_LE(Vector2::Distance(at.XY(), Eyestone::kMoveDownPoint.XY()), 0.1f + 1e-4f) << at.x << " " << at.y;
    EXPECT_LT(at.z, -1) << "on its way down in depth too";
    EXPECT_TRUE(Health(Part("Head"))->IsLife());
    const size_t before = Events("boss_action").size();
    driver.AdvanceSeconds(40);
    EXPECT_GT(Events("boss_action").size(), before) << "still fighting";
}

// The acid launcher and the laser battery fire one shot per target up to
// their `max` (3) on their clip's event, from the game's pools.
TEST_F(EyestoneTest, TheVolleysFireAtMostMaxShotsOneATarget) {
    struct Case {
        const char* part;
        const char* shot;
        int units;
        size_t shots;
    };
    Wake();
    Kill("HandLeft");
    Kill("HandRight");
    Kill("Bubble");
    boss()->GetComponent<Eyestone>()->StopAllCoroutines(); // only the test's attacks
    std::vector<GameObject*> units;
    for (Case c : {Case{"Axit", "AxitBall_acid", 2, 2}, Case{"Axit", "AxitBall_acid", 5, 3},
                   Case{"Laser", "LaserShoot_boss", 2, 2}, Case{"Laser", "LaserShoot_boss", 5, 3}}) {
        SCOPED_TRACE(testing::Message() << c.part << " at " << c.units);
        while (int(units.size()) < c.units)
            units.push_back(Unit({-6 + 2.5f * float(units.size()), -4, -4}, 1e9f));
        for (size_t i = 0; i < units.size(); ++i)
            units[i]->SetActive(int(i) < c.units);
        driver.AdvanceSeconds(6); // earlier shots land and go back
        auto* part = Part(c.part)->GetComponent<EyestoneElement>();
        ASSERT_TRUE(part->CanAction());
        GameObject* source = ProjectileSources::Get(c.shot);
        ASSERT_NE(source, nullptr);
        const size_t before = PoolingManager::Instance()->CountActive(source);
        part->StartCoroutine(part->Action());
        driver.AdvanceSeconds(0.7); // past the clip's event
        EXPECT_EQ(before, 0u);
        EXPECT_EQ(PoolingManager::Instance()->CountActive(source), c.shots);
        driver.AdvanceSeconds(1);
    }
}

// Only ready parts act: while the hands live, neither the acid launcher,
// the laser battery nor the head is ever chosen.
TEST_F(EyestoneTest, OnlyVisiblePartsAreChosenToAct) {
    Wake();
    driver.AdvanceSeconds(120);
    const std::vector<nlohmann::json> actions = Events("boss_action");
    ASSERT_GE(actions.size(), 5u);
    for (const nlohmann::json& a : actions) {
        const std::string part = a["part"];
        EXPECT_TRUE(part == "HandLeft" || part == "HandRight" || part == "Bubble") << part;
    }
}

// The beam's hit collider strikes a unit once each time it enters, not
// once a frame while it stays.
TEST_F(EyestoneTest, TheBeamHitsAUnitOncePerEntry) {
    GameObject* unit = Unit({4, -3, -3});
    GameObject* hitObj = Part("Head/Beam/Hit");
    boss()->Find("Head/Beam")->SetActive(true);
    auto* hit = hitObj->GetComponent<EyestoneLaserAttack>();
    hit->damager = Damager(50);
    for (float x : {0.f, 4.f, 4.1f, 4.f, 0.f, 4.f}) {
        hitObj->transform().SetPosition({x, -3, -3});
        driver.Step(10);
    }
    EXPECT_FLOAT_EQ(Health(unit)->currentHp(), 1000 - 2 * 50);
}

// A bubble with reach 2 among a free point, a shut one, one with towers and
// nothing else: it always chases the point with towers and bursts on it.
TEST_F(EyestoneTest, ABubbleNeverPicksAFreeOrShutPointAndBurstsOnItsTarget) {
    GameObject* free = PointAt({1, -2, -2}, false, false);
    GameObject* shut = PointAt({-1, -2, -2}, true, true);
    GameObject* armed = PointAt({0, -3.2f, -3.2f}, true, false);
    for (int shot = 0; shot < 6; ++shot) {
        SCOPED_TRACE(shot);
        GameObject* o = ProjectileSources::Spawn("Bubble_eyestone", Vector3{0, -2, -2});
        ASSERT_NE(o, nullptr);
        auto* bubble = o->GetComponent<MachineOctopusBubbleRadar>();
        bubble->Range = 2;
        bubble->timeStun = 3;
        bubble->damager = Damager(10);
        bubble->layerOpponent = 1;
        bubble->direction = Vector3{1, 0, 0};
        bubble->Action();
        EXPECT_EQ(bubble->target.Get(), armed);
        driver.AdvanceSeconds(2);
        EXPECT_FALSE(o->activeSelf()) << "burst";
    }
    EXPECT_EQ(armed->GetComponent<FakeBossPoint>()->deactivations.size(), 6u);
    EXPECT_EQ(armed->GetComponent<FakeBossPoint>()->deactivations[0].second, "TowerDeactivate_Bubble");
    EXPECT_TRUE(shut->GetComponent<FakeBossPoint>()->deactivations.empty());
    EXPECT_TRUE(free->GetComponent<FakeBossPoint>()->deactivations.empty());
}

// With nothing in reach a bubble drifts along its direction and returns to
// its pool off screen without bursting; a unit it chases that leaves its
// reach sends it back to drifting.
TEST_F(EyestoneTest, ABubbleWithoutATargetDriftsOffScreenWithoutBursting) {
    GameObject* o = ProjectileSources::Spawn("Bubble_eyestone", Vector3{10, 0, 0});
    ASSERT_NE(o, nullptr);
    auto* bubble = o->GetComponent<MachineOctopusBubbleRadar>();
    bubble->Range = 2;
    bubble->layerOpponent = EnemyLayers::Mask(EnemyLayers::kAlly);
    bubble->direction = Vector3{1, 0, 0};
    bubble->Action();
    driver.AdvanceSeconds(2);
    EXPECT_NEAR(o->transform().position().x, 10 + 2 * bubble->speed, 0.1f);
    EXPECT_TRUE(o->activeSelf());
    driver.AdvanceSeconds(4);
    EXPECT_FALSE(o->activeSelf());
    GameObject* burst = ProjectileSources::Get("BubbleBurst_eyestone");
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(PoolingManager::Instance()->CountMade(burst), 0u) << "no burst was ever made";
}

} // namespace
} // namespace lw::test

namespace lw::test {
namespace {

// Each death's skin keeps the losses before it: the body ends in the skin
// of every part lost so far, in any order the dependencies allow, and each
// of those skins has its own picture.
TEST_F(EyestoneTest, TheBodysSkinShowsEveryPartLostSoFar) {
    struct Case {
        std::vector<const char*> deaths;
        const char* skin;
    };
    for (const Case& c :
         {Case{{"Bubble", "HandLeft"}, "bubble_lost+hand_left_lost"},
          Case{{"HandRight", "Bubble", "Laser"}, "bubble_lost+hand_right_lost+laser_lost"},
          Case{{"HandLeft", "HandRight", "Axit", "Bubble"}, "axit_lost+bubble_lost+hand_left_lost+hands_lost"}}) {
        SCOPED_TRACE(c.skin);
        GameObject* boss = Templates::Instantiate("Boss_Eyestone", Vector3{0, 5, 5});
        ASSERT_NE(boss, nullptr);
        driver.Step(1);
        Eyestone* body = boss->GetComponent<Eyestone>();
        body->OnWaveChanged(body->waveAction, body->waveAction);
        driver.AdvanceSeconds(4);
        for (const char* part : c.deaths) {
            Health(boss->Find(part))->KnockedDown();
            driver.AdvanceSeconds(2.5);
        }
        const Skeleton& skeleton = boss->Find("Look")->GetComponent<SkeletonAnimation>()->skeleton();
        EXPECT_EQ(skeleton.skinName(), c.skin);
        ASSERT_NE(skeleton.skin(), nullptr);
        EXPECT_EQ(skeleton.skin()->sprite.rfind("eyestone_lost_", 0), 0u) << skeleton.skin()->sprite;
        Engine::Current()->Destroy(boss);
        driver.Step(1);
    }
}

// A tap on a living, visible part opens the enemies' panel with the part's
// name, its hp of its maximum and the bar filled to match; a part hidden
// behind its dependencies, or dead, opens nothing.
TEST_F(EyestoneTest, ATapOnALivingVisiblePartShowsItsPanel) {
    Wake();
    driver.AdvanceSeconds(3);
    GameObject* panel = driver.Find("GamePlay/HUD/Widgets/CharacterInformation");
    ASSERT_NE(panel, nullptr);
    Camera* camera = Camera_Movement::Instance()->cameraView();
    auto tap = [&](const char* part) {
        panel->SetActive(false);
        driver.TapScreen(camera->WorldToScreenPoint(Part(part)->transform().position()));
        driver.Step(1);
        return panel->activeSelf();
    };
    Health(Part("HandLeft"))->currentHp(Health(Part("HandLeft"))->maxHp() / 4);
    struct Case {
        const char* part;
        bool shown;
        const char* hp;
        float fill;
    };
    for (const Case& c : {Case{"HandLeft", true, "7.5k/30.0k", 0.25f}, Case{"Bubble", true, "25.0k/25.0k", 1},
                          Case{"Axit", false, "", 0}, Case{"Head", false, "", 0}}) {
        SCOPED_TRACE(c.part);
        ASSERT_EQ(tap(c.part), c.shown);
        if (!c.shown)
            continue;
        const CharacterInfo info = Part(c.part)->GetComponent<ICharacterInfomation>()->GetInfo();
        EXPECT_FALSE(info.name.empty());
        EXPECT_EQ(driver.Find("GamePlay/HUD/Widgets/CharacterInformation/Name")->GetComponent<Text>()->text, info.name);
        EXPECT_EQ(driver.Find("GamePlay/HUD/Widgets/CharacterInformation/Hp")->GetComponent<Text>()->text, c.hp);
        ASSERT_TRUE(driver.Find("GamePlay/HUD/Widgets/CharacterInformation/HpBar")->activeSelf());
        EXPECT_FLOAT_EQ(
            driver.Find("GamePlay/HUD/Widgets/CharacterInformation/HpBar/Fill")->GetComponent<Image>()->fillAmount,
            c.fill);
    }
    Kill("HandLeft");
    EXPECT_FALSE(tap("HandLeft")) << "a dead part";
    Kill("HandRight");
    driver.AdvanceSeconds(2);
    EXPECT_TRUE(tap("Axit")) << "open once both hands are gone";
}

} // namespace
} // namespace lw::test

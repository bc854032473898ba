#include "../HeroTestSupport.h"

#include "allies/heroes/fariosArcher/FariosArcher_Attack.h"
#include "allies/heroes/fariosArcher/FariosArcher_Life.h"
#include "battle/core/Base_Affect.h"
#include "data/FariosArcherDatabase.h"
#include "towers/projectiles/ProjectileComponents.h"
#include "towers/projectiles/ProjectileSources.h"

#include <fstream>

namespace lw::test {
namespace {

// FariosArcher's two forms on Andor's body, with the kit's skill, data and
// hand-overs: the bear (Andor's blows), whose fall hands over, and the
// on-foot form with the kit's attack, which lives 40 s.
class FariosArcherFormsTest : public HeroTest {
protected:
    FariosArcherFormsTest() {
        RegisterProjectileComponents();
        for (const char* t : {"ArrowFariosArcherSkill_fariosArcher", "ArrowHit_archer", "Arrow_archer"})
            assets().LinkFile(std::string("templates/") + t + ".json");
        std::ifstream in(std::string(Assets::BuiltInRoot()) + "/templates/Hero_andor.json");
        nlohmann::json andor = nlohmann::json::parse(in, nullptr, false);
        for (bool bear : {true, false}) {
            nlohmann::json form = andor;
            form["name"] = bear ? "FariosBear" : "FariosFoot";
            nlohmann::json components = nlohmann::json::array();
            for (nlohmann::json c : andor["components"]) {
                if (c["type"] == "Hero_Data")
                    c["type"] = "FariosArcher_Data";
                if (bear && c["type"] == "Ally_Destroy")
                    c = {{"type", "FariosArcher_BearDestroy"},
                         {"stateDie", "die"},
                         {"sounds", {"andor_die"}},
                         {"fariosArcherSource", "FariosFoot"}};
                if (c["type"] == "Andor_IntroduceMap1")
                    continue;
                if (!bear && c["type"] == "Andor_Attack")
                    c = {{"type", "FariosArcher_Attack"}, {"layerOpponent", 256},    {"stateNearAttack", "attack1"},
                         {"stateFarAttack", "attack2"},   {"eventAttack", "attack"}, {"arrowSource", "Arrow_archer"}};
                if (c["type"] == "Andor_ActiveSkill_FindTarget")
                    c["type"] = "FariosArcher_ActiveSkill_FindTarget";
                if (c["type"] == "Andor_ActiveSkill")
                    c = {{"type", "FariosArcher_ActiveSkill"},
                         {"stateSkill", "skill"},
                         {"eventSkill", "skill"},
                         {"arrowSource", "ArrowFariosArcherSkill_fariosArcher"}};
                components.push_back(c);
            }
            if (!bear)
                components.push_back({{"type", "FariosArcher_Life"}, {"fariosArcherBearSource", "FariosBear"}});
            form["components"] = components;
            assets().Write(bear ? "FariosBear" : "FariosFoot", form.dump());
        }
    }

    void SetUpFarios(int stage = 2) {
        Install({}, {{0, 0}, {2, -3}}, {-6, 0}, {}, [](ResourcesData& res) {
            std::unique_ptr<HeroDatabase> hero = HeroDatabase::Make(HeroID::fariosArcher);
            hero->sources = {"FariosBear"};
            hero->avatars = {"hero_fariosArcher_avatar0"};
            hero->iconMainSkill = "hero_fariosArcher_main";
            hero->maxSkill = 2;
            auto data = std::make_unique<FariosArcherData>();
            data->maxHp = 1000;
            data->speedMovement = 2;
            data->damage = 100;
            data->range = 0.6f;
            data->rangeExtent = 0.4f;
            data->timeAttack = 1;
            data->timeReborn = 10;
            data->timeMainSkill = 2;
            data->timeLoadMainSkill = 5;
            data->damageMainSkill = 50;
            hero->data = std::move(data);
            res.heroDatabases.push_back(std::move(hero));
        });
        StartScene();
        ASSERT_TRUE(WalkIn());
        GameSetup::stageSelect = stage;
        HeroTable::Instance()->Setup({HeroID::fariosArcher});
        driver.Step();
        ASSERT_EQ(Hero()->name, "FariosBear");
    }
    // Casts the volley at `count` foes inside the skill's circle: each takes
    // exactly one roping arrow, and a foe just outside none.
    void Volley(int count) {
        const Vector3 point{2.5f, 0, 0};
        std::vector<GameObject*> foes;
        for (int i = 0; i < count; ++i)
            foes.push_back(Foe(point + Vector3{0.2f * float(i % 5) - 0.4f, 0.2f * float(i / 5) - 0.3f, 0}));
        GameObject* outside = Foe(point + Vector3{1.6f, 0, 0});
        ASSERT_TRUE(Slot()->UseSkill(point));
        EXPECT_EQ(Charges()->count(), 1);
        driver.AdvanceSeconds(2);
        for (GameObject* f : foes) {
            EXPECT_FLOAT_EQ(Hp(f), 950) << "one arrow each";
            EXPECT_GT(f->GetComponent<Base_Affect>()->countRope, 0) << "roped";
        }
        EXPECT_FLOAT_EQ(Hp(outside), 1000);
    }
    // The on-foot form's attack at a foe `distance` away: at the clip's event
    // (0.25 s into attack1, 0.3 s into attack2) the foe takes the hero hit x 3,
    // or an arrow leaves for it.
    void Strike(float distance, bool melee) {
        SetUpFarios();
        ASSERT_TRUE(BearFalls());
        auto* attack = HeroPart<FariosArcher_Attack>();
        ASSERT_NE(attack, nullptr);
        GameObject* foe = Foe(HeroPos() + Vector3{distance, 0, 0}, 1e6f);
        attack->target(foe);
        attack->Attack(foe);
        driver.AdvanceSeconds(0.32);
        GameObject* arrows = ProjectileSources::Get("Arrow_archer");
        size_t flying = arrows ? PoolingManager::Instance()->CountActive(arrows) : 0;
        EXPECT_EQ(Hp(foe) == 1e6f - 300, melee) << "the melee strike, x 3";
        EXPECT_EQ(flying > 0, !melee) << "an arrow in flight";
    }
    void KnockDown() { Hero()->GetComponent<Base_Healthy>()->KnockedDown(); }
    // Knocks the bear down and waits for the on-foot form (bounded).
    bool BearFalls() {
        KnockDown();
        return driver.RunUntil([this] { return Hero() && Hero()->name == "FariosFoot"; }, 60 * 3);
    }
};

TEST_F(FariosArcherFormsTest, TheFallenBearHandsOverOnFootWhereItLayWithTheChargesRunningOn) {
    SetUpFarios();
    Slot()->OnSkillUsed(2);
    double used = Time::time();
    Vector3 at = HeroPos();
    ASSERT_TRUE(BearFalls());
    EXPECT_TRUE(Events("hero_died").empty()) << "the bear's fall is no death";
    EXPECT_FALSE(Slot()->down());
    EXPECT_NEAR(HeroPos().x, at.x, 1e-4);
    EXPECT_FLOAT_EQ(Hp(Hero()), 1000);
    EXPECT_EQ(Charges()->count(), 1) << "a spent charge stays spent";
    driver.AdvanceSeconds(used + 7 - Time::time() - 0.2);
    EXPECT_EQ(Charges()->count(), 1);
    driver.AdvanceSeconds(0.4);
    EXPECT_EQ(Charges()->count(), 2) << "and its reload runs on through the hand-over";
}

TEST_F(FariosArcherFormsTest, ABearWithoutItsSlotStaysDown) {
    SetUpFarios();
    GameObject* bear = Hero();
    size_t made = Slot()->heroCache.size();
    bear->GetComponent<Hero_Data>()->heroUI(nullptr);
    KnockDown();
    driver.AdvanceSeconds(3);
    EXPECT_EQ(Hero(), bear);
    EXPECT_EQ(Slot()->heroCache.size(), made) << "no on-foot form was made";
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(FariosArcherFormsTest, OnFootItLives40SecondsThenTheBearComesBackWhole) {
    SetUpFarios();
    GameObject* bear = Hero();
    ASSERT_TRUE(BearFalls());
    GameObject* foot = Hero();
    foot->GetComponent<Base_Healthy>()->SetCurrentHp(200);
    driver.AdvanceSeconds(39.8);
    EXPECT_EQ(Hero(), foot);
    driver.AdvanceSeconds(0.4);
    EXPECT_EQ(Hero(), bear);
    EXPECT_FLOAT_EQ(Hp(bear), 1000);
    EXPECT_EQ(Events("hero_spawned").back()["form"], "FariosBear");
}

TEST_F(FariosArcherFormsTest, OnFootKnockedDownAt39SecondsTheSlotRevivesTheBear) {
    SetUpFarios();
    GameObject* bear = Hero();
    ASSERT_TRUE(BearFalls());
    driver.AdvanceSeconds(39);
    size_t spawns = Events("hero_spawned").size();
    KnockDown();
    ASSERT_EQ(Events("hero_died").size(), 1u);
    driver.AdvanceSeconds(5);
    EXPECT_EQ(Events("hero_spawned").size(), spawns) << "no bear return while down";
    ASSERT_TRUE(driver.RunUntil([&] { return !Events("hero_revived").empty(); }, 60 * 20));
    EXPECT_EQ(Hero(), bear);
}

TEST_F(FariosArcherFormsTest, TwentyTargetsInTheCircleTakeOneRopingArrowEach) {
    SetUpFarios();
    Volley(20);
}

TEST_F(FariosArcherFormsTest, ThreeTargetsTakeOneArrowEachAndTheRestFallHarmlessly) {
    SetUpFarios();
    Volley(3);
}

TEST_F(FariosArcherFormsTest, OnFootAFoeCloserThanOneTakesATripleStrike) {
    Strike(0.99f, true);
}

TEST_F(FariosArcherFormsTest, OnFootAFoeAtOneTakesAnArrow) {
    Strike(1.0f, false);
}

TEST_F(FariosArcherFormsTest, StageThreeOfTheNormalModeDoublesHpAndDamageAndHalvesTheSkillTime) {
    SetUpFarios();
    struct Case {
        GameMode mode;
        int stage;
        float hp;
        float damage;
        float timeMainSkill;
    };
    for (const Case& c : {Case{GameMode::normal, 3, 2000, 200, 1}, Case{GameMode::normal, 2, 1000, 100, 2},
                          Case{GameMode::tournament, 3, 1000, 100, 2}}) {
        SCOPED_TRACE(c.stage);
        GameSetup::gameMode = c.mode;
        GameSetup::stageSelect = c.stage;
        Hero()->GetComponent<ObjectInit>()->Init();
        const HeroData* h = HeroPart<Hero_Data>()->hero();
        EXPECT_FLOAT_EQ(h->maxHp, c.hp);
        EXPECT_FLOAT_EQ(Hp(Hero()), c.hp);
        EXPECT_FLOAT_EQ(h->damage, c.damage);
        EXPECT_FLOAT_EQ(h->timeMainSkill, c.timeMainSkill);
    }
    GameSetup::gameMode = GameMode::normal;
}

} // namespace
} // namespace lw::test

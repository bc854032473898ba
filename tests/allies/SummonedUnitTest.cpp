// The summoned and item units as shipped: the roots' and skeletons' life
// spans, the farmer's landing smash and panel, the golems' panel and the
// orc golem that follows its golem, and their entries in the event log.

#include "allies/Character_Apear.h"
#include "allies/units/Farmer_DropAttack.h"
#include "allies/units/Farmer_Infomation.h"
#include "allies/units/Golem_Infomation.h"
#include "allies/units/Golem_Pet.h"
#include "allies/units/SkeletonSoldier.h"
#include "battle/core/Base_Healthy.h"
#include "battle/core/IMovement.h"
#include "data/ItemDatabase.h"
#include "data/TowerDatabase.h"

#include "allies/UnitTestSupport.h"

namespace lw::test {
namespace {

class SummonedUnitTest : public UnitTest {};

// The life span is bracketed by two waits, 19.9 s with full hp and 20.1 s with the roots down.
// Counting the knock-downs catches a second one that an hp check would miss.
TEST_F(SummonedUnitTest, RootsWitherAt20SecondsOnceWhateverTheirHp) {
    GameObject* roots = Spawned("Roots");
    auto* health = roots->GetComponent<Base_Healthy>();
    int falls = 0;
    health->onKnockedDown.Add([&falls] { ++falls; });
    driver.AdvanceSeconds(19.9);
    EXPECT_FLOAT_EQ(health->currentHp(), health->maxHp());
    driver.AdvanceSeconds(0.2);
    EXPECT_FALSE(health->IsLife());
    EXPECT_EQ(falls, 1);

    // Roots cut down early are not knocked down again at 20 s.
    GameObject* early = Spawned("Roots", {2, 0, 0});
    auto* earlyHealth = early->GetComponent<Base_Healthy>();
    int earlyFalls = 0;
    earlyHealth->onKnockedDown.Add([&earlyFalls] { ++earlyFalls; });
    driver.AdvanceSeconds(5);
    earlyHealth->KnockedDown();
    // Five seconds and 16 more make 21, past the moment when the life span would have ended, so a
    // timer still running would have raised the count to 2.
    driver.AdvanceSeconds(16);
    EXPECT_EQ(earlyFalls, 1);
    // One death for each of the two roots. Withering is logged as "fallen", while a skeleton whose
    // time runs out is logged as "expired".
    ASSERT_EQ(Events("ally_died").size(), 2u);
    EXPECT_EQ(Events("ally_died")[0]["cause"], "fallen");
}

TEST_F(SummonedUnitTest, ASkeletonLivesTwentySecondsFromItsCallAndCrumblesOnce) {
    // Unit is used here in place of Spawned because the skeleton's life has to begin with its own
    // call to Apear.
    GameObject* skeleton = Unit("SkeletonSoldier");
    auto* soldier = skeleton->GetComponent<SkeletonSoldier>();
    auto* init = skeleton->GetComponent<ObjectInit>();
    auto* health = skeleton->GetComponent<Base_Healthy>();
    int destroyed = 0;
    soldier->onDestroy = [&destroyed] { ++destroyed; };
    soldier->Apear();
    EXPECT_FALSE(init->activate) << "rising, not yet fighting";
    // The rise ends within this second, and the second counts towards the 20.
    driver.AdvanceSeconds(1);
    EXPECT_TRUE(init->activate);
    EXPECT_FLOAT_EQ(health->currentHp(), health->maxHp());
    // Brings the total to 19.9 s since the call, and the next wait takes it to 20.1.
    driver.AdvanceSeconds(18.9);
    EXPECT_TRUE(health->IsLife());
    driver.AdvanceSeconds(0.2);
    EXPECT_FALSE(health->IsLife()) << "20 s from the call, the rise included";
    EXPECT_TRUE(skeleton->activeSelf()) << "crumbling";
    // Death and removal are separate steps: the body stays active while it crumbles, and onDestroy
    // has run once by the time it is switched off.
    driver.AdvanceSeconds(1);
    EXPECT_FALSE(skeleton->activeSelf());
    EXPECT_EQ(destroyed, 1);
    ASSERT_EQ(Events("ally_died").size(), 1u);
    EXPECT_EQ(Events("ally_died")[0]["cause"], "expired");

    // Killed in a fight, it dies as an ally dies and does not crumble later.
    skeleton->SetActive(true);
    soldier->onDestroy = [&destroyed] { ++destroyed; };
    soldier->Apear();
    driver.AdvanceSeconds(5);
    health->KnockedDown();
    // That is 21 s after the second call. A life timer that outlived the knock-down would add a
    // third death or another onDestroy.
    driver.AdvanceSeconds(16);
    std::vector<nlohmann::json> died = Events("ally_died");
    ASSERT_EQ(died.size(), 2u);
    EXPECT_EQ(died[1]["cause"], "fallen");
    EXPECT_EQ(destroyed, 2);
}

TEST_F(SummonedUnitTest, TheFarmersLandingSmashHitsEveryEnemyWithinOneOnce) {
    struct Case {
        Vector3 at;
        bool hit;
    };
    // The foes to be hit stand at 0.3, about 0.64 and 0 from the landing point, the others at 1.6
    // and 1.5. The one at 0 checks a foe right under the farmer.
    const Case cases[] = {{{0.3f, 0, 0}, true},
                          {{-0.5f, 0.4f, 0.4f}, true},
                          {{0, 0, 0}, true},
                          {{1.6f, 0, 0}, false},
                          {{0, 1.5f, 1.5f}, false}};
    std::vector<GameObject*> foes;
    for (const Case& c : cases)
        foes.push_back(Foe(c.at, 50000));
    GameObject* farmer = Unit("Farmer_omen_clara");
    // Started through Character_Apear, as the smash belongs to the landing, and the unit's own
    // Init is not called by the test.
    farmer->GetComponent<Character_Apear>()->Init();
    driver.AdvanceSeconds(1);
    for (size_t i = 0; i < foes.size(); ++i) {
        SCOPED_TRACE(i);
        auto* h = foes[i]->GetComponent<Base_Healthy>();
        // Measured from maxHp, so whatever the foe lost during the second is counted. The farmer
        // already fights by the end of it, which is why a hit foe may have lost somewhat more than
        // the smash, yet must stay below two of them.
        float lost = h->maxHp() - h->currentHp();
        if (cases[i].hit)
            EXPECT_GE(lost, Farmer_DropAttack::kDamage);
        else
            EXPECT_FLOAT_EQ(lost, 0);
        EXPECT_LT(lost, 2 * Farmer_DropAttack::kDamage) << "once";
    }
    EXPECT_TRUE(farmer->GetComponent<ObjectInit>()->activate) << "landed, it fights";
}

// Two sources of panel text are compared. The farmer takes icon, name and description from the
// item that calls it, and its damage from its own stats, while the golem has fixed text of its
// own.
TEST_F(SummonedUnitTest, TheFarmersPanelShowsItsItemAndTheGolemsTheirOwnText) {
    GameObject* farmer = Spawned("Farmer_adyn");
    const ItemDatabase* item = ResourcesData::GetItemDatabase(ItemID::adyn_sylar);
    ASSERT_NE(item, nullptr);
    CharacterInfo info = farmer->GetComponent<Farmer_Infomation>()->GetInformation();
    EXPECT_EQ(info.icon, item->avatar);
    EXPECT_EQ(info.name, item->itemName());
    EXPECT_EQ(info.describe, item->describe());
    EXPECT_FLOAT_EQ(info.damage, Stats(farmer)->damage);

    GameObject* golem = Spawned("Golem_ice");
    CharacterInfo g = golem->GetComponent<Golem_Infomation>()->GetInformation();
    EXPECT_EQ(g.name, "Ice Golem");
    EXPECT_EQ(g.icon, "unit_golem_ice_avatar");
    EXPECT_EQ(g.describe, "Giants from the Promised Land");
    EXPECT_FLOAT_EQ(g.maxHp, Stats(golem)->maxHp);
}

TEST_F(SummonedUnitTest, TheOrcGolemComesWithTheFourthSkillFollowsHalfASecondLateAndLeavesWithItsGolem) {
    const TowerDatabase* kind = ResourcesData::GetTowerDatabase(TowerID::golem);
    ASSERT_NE(kind, nullptr);
    // The level belongs to the golem tower kind and is set before the golem is spawned. The fire
    // golem made at level 3 has no pet, and the ice golem made at level 4 has one.
    kind->SetSkillLevel(3);
    GameObject* alone = Spawned("Golem_fire");
    EXPECT_EQ(alone->GetComponent<Golem_Pet>()->pet.Get(), nullptr);
    alone->GetComponent<ObjectInit>()->DestroyObject();

    kind->SetSkillLevel(4);
    GameObject* golem = Spawned("Golem_ice", {-2, 0, 0});
    GameObject* orc = golem->GetComponent<Golem_Pet>()->pet.Get();
    ASSERT_NE(orc, nullptr);
    // The orc golem stands 1 to the right of its golem and 0.5 lower, so a golem at (-2, 0) puts
    // it at (-1, -0.5).
    EXPECT_EQ(orc->transform().position(), (Vector3{-1, -0.5f, 0}));
    const Vector3 orcStart = orc->transform().position();
    golem->GetComponent<IMovement>()->SetDestination({2, 1, 1}, nullptr, 1);
    // The two waits bracket the delay of half a second: no movement at 0.45 s, and under way at
    // 0.65 s.
    driver.AdvanceSeconds(0.45);
    EXPECT_EQ(orc->transform().position(), orcStart) << "still waiting";
    driver.AdvanceSeconds(0.2);
    EXPECT_NE(orc->transform().position(), orcStart);
    driver.AdvanceSeconds(8);
    // The same offset holds at the goal: (2, 1) for the golem gives (3, 0.5) for its follower.
    EXPECT_NEAR(orc->transform().position().x, 3, 0.15);
    EXPECT_NEAR(orc->transform().position().y, 0.5f, 0.15);

    std::vector<nlohmann::json> spawned = Events("ally_spawned");
    // The fire golem from the level 3 check is entry 0, so the ice golem is entry 1 and its orc
    // golem, logged after it, entry 2.
    ASSERT_EQ(spawned.size(), 3u);
    EXPECT_EQ(spawned[1]["ally"], "Golem_ice");
    EXPECT_EQ(spawned[1]["by"], "tower");
    EXPECT_EQ(spawned[2]["ally"], "Golem_orc");
    EXPECT_EQ(spawned[2]["by"], "golem");

    // Removing the golem switches its living follower off at once, with no step in between.
    golem->GetComponent<ObjectInit>()->DestroyObject();
    EXPECT_FALSE(orc->activeSelf());

    // An orc golem that fell first is left to its own death.
    GameObject* again = Spawned("Golem_ice");
    GameObject* fallen = again->GetComponent<Golem_Pet>()->pet.Get();
    ASSERT_NE(fallen, nullptr);
    // With the follower knocked down first, removing the golem must not switch it off, or its
    // death would be cut short.
    fallen->GetComponent<Base_Healthy>()->KnockedDown();
    again->GetComponent<ObjectInit>()->DestroyObject();
    EXPECT_TRUE(fallen->activeSelf()) << "its body lies until its own death ends";
}

} // namespace
} // namespace lw::test

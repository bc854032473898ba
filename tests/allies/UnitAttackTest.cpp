// The unit attack family as shipped: the blow's pace, the blow on the
// animation event with each member's extra, and the figurehead that never
// strikes.

#include "allies/units/FireGolem_Attack.h"
#include "allies/units/Unit_Attack.h"
#include "battle/core/Base_Affect.h"
#include "battle/core/Base_Healthy.h"

#include "allies/UnitTestSupport.h"

namespace lw::test {
namespace {

class UnitAttackTest : public UnitTest {};

// Units that share the blow's pace. The figurehead is not among them because it does not strike,
// and it has a test of its own.
const char* const kUnitAttackMembers[] = {"DylanAlly",         "Roots",       "SkeletonSoldier", "Monkey",
                                          "Farmer_omen_clara", "Farmer_adyn", "Farmer_sylar",    "Golem_fire",
                                          "Golem_ice",         "Golem_orc"};

TEST_F(UnitAttackTest, ABlowPlaysFasterForAShortReloadButNeverSlowerThanItsAnimation) {
    struct Case {
        float timeAttack;
        float speed;
    };
    for (const char* member : kUnitAttackMembers) {
        // A reload of 0.5 s doubles the speed and one of 1 s leaves it at 1. For 2 s the same
        // ratio would give 0.5, but the speed is held at 1.
        for (Case c : {Case{0.5f, 2}, Case{2, 1}, Case{1, 1}}) {
            SCOPED_TRACE(std::string(member) + " timeAttack " + std::to_string(c.timeAttack));
            GameObject* unit = Spawned(member);
            ASSERT_NE(unit, nullptr);
            // Set before Attack, since the speed is chosen when the blow starts.
            Stats(unit)->timeAttack = c.timeAttack;
            GameObject* foe = Foe({0.5f, 0, 0});
            // Called directly, so the speed on track 1 can be read at once without waiting for the
            // unit to find its foe.
            unit->GetComponent<Unit_Attack>()->Attack(foe);
            EXPECT_FLOAT_EQ(TrackSpeed(unit, 1), c.speed);
            // Both are switched off so that the next pair, placed at the same spots, meets nobody
            // else.
            foe->SetActive(false);
            unit->SetActive(false);
        }
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(UnitAttackTest, TheBlowLandsOnTheEventWithTheMembersExtra) {
    struct Case {
        const char* member;
        bool burns;
        bool stuns;
    };
    for (Case c : {Case{"Golem_fire", true, false}, Case{"Golem_ice", false, true}, Case{"Golem_orc", false, false},
                   Case{"Farmer_omen_clara", false, false}, Case{"SkeletonSoldier", false, false},
                   Case{"Roots", false, false}}) {
        SCOPED_TRACE(c.member);
        GameObject* unit = Spawned(c.member);
        GameObject* foe = Foe({0.5f, 0, 0});
        auto* health = foe->GetComponent<Base_Healthy>();
        auto* affect = foe->GetComponent<Base_Affect>();
        const float before = health->currentHp();
        auto* attack = unit->GetComponent<Unit_Attack>();
        // The unit finds its foe and strikes by itself here. The wait ends at the first loss of
        // hp, so one blow is measured.
        ASSERT_TRUE(driver.RunUntil([&] { return health->currentHp() < before; }, 600));
        EXPECT_EQ(attack->target(), foe);
        // The fire golem's first loss already contains one portion of burn damage on top of the
        // blow. The other members deal their plain damage.
        const float extra = c.burns ? FireGolem_Attack::kBurnDamage : 0;
        EXPECT_FLOAT_EQ(before - health->currentHp(), Stats(unit)->damage + extra);
        EXPECT_EQ(affect->IsBurn(), c.burns);
        EXPECT_EQ(affect->IsStun(), c.stuns);
        foe->SetActive(false);
        unit->SetActive(false);
        // Lets a step pass with both switched off before the next member is spawned.
        driver.Step();
    }
}

TEST_F(UnitAttackTest, TheFireGolemKeepsOneBurnAndTheIceGolemStunsFromEachBlow) {
    GameObject* fire = Spawned("Golem_fire");
    GameObject* burnt = Foe({0.5f, 0, 0});
    auto* burntAffect = burnt->GetComponent<Base_Affect>();
    auto* fireAttack = fire->GetComponent<Unit_Attack>();
    // The target is set by hand and the event raised directly, which lands a blow at a known
    // moment. It is set again before the second event, so that blow goes to the same foe whatever
    // the unit has chosen meanwhile.
    fireAttack->target(burnt);
    fireAttack->OnEvent("attack");
    driver.AdvanceSeconds(1);
    fireAttack->target(burnt);
    fireAttack->OnEvent("attack");
    EXPECT_EQ(burntAffect->CountBurns(), 1) << "a second blow restarts the burn, it adds none";
    fire->SetActive(false);

    GameObject* ice = Spawned("Golem_ice", {0, 3, 3});
    GameObject* stunned = Foe({0.5f, 3, 3});
    auto* stunnedAffect = stunned->GetComponent<Base_Affect>();
    auto* iceAttack = ice->GetComponent<Unit_Attack>();
    iceAttack->target(stunned);
    iceAttack->OnEvent("attack");
    driver.AdvanceSeconds(3);
    iceAttack->target(stunned);
    iceAttack->OnEvent("attack");
    // Switched off right after the second blow, because another one would restart the stun and
    // spoil the timing below.
    ice->SetActive(false);
    driver.AdvanceSeconds(4.5);
    EXPECT_TRUE(stunnedAffect->IsStun()) << "7.5 s after the first blow, 4.5 s after the second";
    // Now 5.2 s after the second blow. The stun held at 4.5 s and is over here, so one blow stuns
    // for a time between the two, and the first alone could not have lasted to 7.5 s.
    driver.AdvanceSeconds(0.7);
    EXPECT_FALSE(stunnedAffect->IsStun());
}

// The figurehead takes a foe as its target like other units, so the checks after 5 s are that the
// target is held while the foe's hp and its own position stay unchanged.
TEST_F(UnitAttackTest, TheFigureheadKeepsItsTargetAndNeverStrikes) {
    GameObject* figure = Spawned("Figurehead");
    GameObject* foe = Foe({1, 0, 0});
    auto* health = foe->GetComponent<Base_Healthy>();
    const float before = health->currentHp();
    driver.AdvanceSeconds(5);
    EXPECT_EQ(figure->GetComponent<Base_Attack>()->target(), foe);
    EXPECT_FLOAT_EQ(health->currentHp(), before);
    EXPECT_EQ(figure->transform().position(), (Vector3{0, 0, 0}));
}

} // namespace
} // namespace lw::test

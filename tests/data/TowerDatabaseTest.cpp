/*
 * Checks the tower records loaded from the content pack: which stats a level triple selects, how
 * bought abilities change them, when an upgrade is offered, and which texts, sounds and soldiers
 * belong to a tower. Tests first edit the pack's JSON through EntryOf, then call Tower or
 * LoadIfNeeded, which loads the pack once. Expected numbers are worked out from those edits and
 * from the pack's base values. Skill levels, badges and equipped towers are set during a test and
 * change what the same record answers.
 */
#include "data/TowerDatabase.h"

#include "ContentPackTest.h"
#include "data/ElectricDatabase.h"
#include "data/GameDatas.h"
#include "data/GolemDatabase.h"
#include "data/SourceLinks.h"
#include "data/TrooperDatabase.h"

namespace lw {
namespace {

class TowerDatabaseTest : public test::ContentPackTest {
public:
    // The first call loads the pack, so edits to its JSON must come before it; a later edit won't
    // reach the records.
    const TowerDatabase& Tower(TowerID id) {
        LoadIfNeeded();
        return *ResourcesData::GetTowerDatabase(id);
    }
    // Loads at most once per test, which keeps references returned by earlier Tower calls from
    // being replaced by a second load.
    void LoadIfNeeded() {
        if (!m_loaded)
            LoadSound();
        m_loaded = true;
    }

private:
    bool m_loaded = false;
};

// Below level 4 the branch and node are ignored, so {3,2,5} costs 160 like {3,0,0}. Levels above 4
// count as 4, so {5,1,2} costs 300 like {4,1,2}. At level 4 both must exist, counted from 1:
// branch 1 has two nodes and branch 2 has one, so {4,1,3}, {4,2,0} and {4,3,1} have no stats.
// Levels of 0 or less have none either.
TEST_F(TowerDatabaseTest, StatsOfALevelTriple) {
    const TowerDatabase& archer = Tower(TowerID::archer);
    struct Case {
        TowerLevel level;
        int price; // the price tells the authored entries apart; 0 for none
    } cases[] = {
        {{1, 0, 0}, 70},  {{2, 0, 0}, 110}, {{3, 0, 0}, 160}, {{3, 2, 5}, 160}, {{4, 1, 1}, 250},
        {{4, 1, 2}, 300}, {{5, 1, 2}, 300}, {{4, 2, 1}, 260}, {{4, 1, 3}, 0},   {{4, 2, 0}, 0},
        {{4, 0, 1}, 0},   {{4, 3, 1}, 0},   {{0, 0, 0}, 0},   {{-2, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        std::unique_ptr<TowerData> d = archer.GetData(c.level);
        if (c.price == 0) {
            EXPECT_EQ(d, nullptr) << c.level.Text();
            EXPECT_EQ(archer.GetAuthoredData(c.level), nullptr) << c.level.Text();
            continue;
        }
        ASSERT_NE(d, nullptr) << c.level.Text();
        EXPECT_EQ(d->price, c.price) << c.level.Text();
        // Callers get their own object and can change it without touching the shared record.
        EXPECT_NE(d.get(), archer.GetAuthoredData(c.level)) << "a copy";
    }
    EXPECT_EQ(archer.price(), 70);
    // Index 0 stands for the plain levels, of which there are three; 1 and 2 are the branches. An
    // index outside these gives 0 rather than an error.
    EXPECT_EQ(archer.GetMaxNode(0), 3);
    EXPECT_EQ(archer.GetMaxNode(1), 2);
    EXPECT_EQ(archer.GetMaxNode(2), 1);
    EXPECT_EQ(archer.GetMaxNode(3), 0);
    EXPECT_EQ(archer.GetMaxNode(-1), 0);
}

// GetData applies the abilities bought so far to its copy. The golem starts at range 3 and damage
// 10: the second ability makes the range 3 * 1.5 = 4.5 and the third makes the damage 10 * 2 = 20.
// Electric gains 20 percent range with the fourth, 3 * 1.2 = 3.6. Effects add up, so the earlier
// ones stay in force at higher counts.
TEST_F(TowerDatabaseTest, TheKindsWhoseStatsFollowTheAbilitiesBought) {
    Json& golem = EntryOf("towers.json", "towerID", "golem");
    golem["ratioRangeAbility2"] = 1.5;
    golem["ratioDamageAbility3"] = 2;
    EntryOf("towers.json", "towerID", "electric")["percentageRangeAbility4"] = 20;
    const TowerDatabase& g = Tower(TowerID::golem);
    const TowerDatabase& e = Tower(TowerID::electric);
    struct Case {
        int bought;
        float golemRange, golemDamage, electricRange;
    } cases[] = {{0, 3, 10, 3}, {1, 3, 10, 3}, {2, 4.5f, 10, 3}, {3, 4.5f, 20, 3}, {4, 4.5f, 20, 3.6f}};
    for (const Case& c : cases) {
        g.SetSkillLevel(c.bought);
        e.SetSkillLevel(c.bought);
        std::unique_ptr<TowerData> gd = g.GetData({1, 0, 0});
        std::unique_ptr<TowerData> ed = e.GetData({1, 0, 0});
        ASSERT_TRUE(gd && ed);
        EXPECT_FLOAT_EQ(gd->range, c.golemRange) << c.bought;
        EXPECT_FLOAT_EQ(gd->damage, c.golemDamage) << c.bought;
        EXPECT_FLOAT_EQ(ed->range, c.electricRange) << c.bought;
    }
    // The skill level is still 4 here, so this shows that the changes go into the copies alone.
    EXPECT_FLOAT_EQ(g.GetAuthoredData({1, 0, 0})->range, 3) << "the authored record never changes";
    // The ability step runs on the result of the level lookup and has to pass a missing entry
    // through untouched.
    EXPECT_EQ(g.GetData({4, 3, 1}), nullptr) << "null stays null";
    EXPECT_EQ(e.GetData({4, 3, 1}), nullptr) << "null stays null for electric too";
    EXPECT_EQ(e.GetData({4, 1, 9}), nullptr);
}

TEST_F(TowerDatabaseTest, UnlockAbilitiesAndTheirNotice) {
    EntryOf("towers.json", "towerID", "alien")["unlockAwake"] = false;
    const TowerDatabase& alien = Tower(TowerID::alien);
    EXPECT_FALSE(alien.unlocked());
    // More badges than any tested price, so only the lock can be what holds the notice back.
    GameDatas::SetBadges(100);
    EXPECT_FALSE(alien.canUpgradeSkill()) << "locked";
    std::vector<TowerID> unlocked;
    EventDispatcher::AddEvent(EventID::TowerUnlocked,
                              [&](const std::any& a) { unlocked.push_back(*EventArg<TowerID>(a)); });
    alien.Unlock();
    EXPECT_TRUE(alien.unlocked());
    EXPECT_EQ(unlocked, (std::vector<TowerID>{TowerID::alien}));

    // The next ability costs 10 badges, then 20, then 30, and an exact amount is enough: 29 fails
    // and 30 passes. With three bought there is no notice even at 999 badges.
    struct Case {
        int bought;
        int badges;
        bool notice;
    } cases[] = {{0, 9, false}, {0, 10, true},   {1, 20, true},  {2, 29, false},
                 {2, 30, true}, {3, 999, false}, {4, 999, false}};
    for (const Case& c : cases) {
        alien.SetSkillLevel(c.bought);
        GameDatas::SetBadges(c.badges);
        EXPECT_EQ(alien.canUpgradeSkill(), c.notice) << c.bought << " bought, " << c.badges << " badges";
    }
    alien.SetSkillLevel(1);
    alien.UpgradeSkillLevel();
    EXPECT_EQ(alien.skillLevel(), 2);
    // Abilities unlock in order, so at level 2 the second is open and the third is not.
    EXPECT_TRUE(alien.IsUnlockedSkill(2));
    EXPECT_FALSE(alien.IsUnlockedSkill(3));

    EXPECT_FALSE(alien.equipped());
    // Being equipped isn't kept in the record: it follows from the list of used towers in
    // GameDatas.
    GameDatas::SetTowersUsed({TowerID::alien, TowerID::none});
    EXPECT_TRUE(alien.equipped());
}

TEST_F(TowerDatabaseTest, TextsAndSoundsOfAKind) {
    const TowerDatabase& archer = Tower(TowerID::archer);
    EXPECT_EQ(archer.GetDescribe({4, 2, 3}), "tower_describe_level_(4,2,3)_archer");
    EXPECT_EQ(archer.towerName(), "tower_name_archer");
    EXPECT_EQ(archer.GetAbilityName(2), "ability_name_2_tower_archer");
    EXPECT_EQ(archer.sound(), "branch1_sound");
    EXPECT_EQ(archer.GetSource(), "Unit");
    EXPECT_EQ(SourceLinks<TowerDatabase>::Find("Unit"), &archer);
}

// A golem ratio of 0 would leave the tower no reach or no damage once its
// skill is bought: the load refuses it. Without the ratios the skills change nothing.
TEST_F(TowerDatabaseTest, TheGolemsRatiosAreAboveZeroAndOneWhenAbsent) {
    Json& golem = EntryOf("towers.json", "towerID", "golem");
    golem.erase("ratioRangeAbility2");
    golem.erase("ratioDamageAbility3");
    const TowerDatabase& g = Tower(TowerID::golem);
    g.SetSkillLevel(4);
    std::unique_ptr<TowerData> d = g.GetData({1, 0, 0});
    ASSERT_TRUE(d);
    EXPECT_FLOAT_EQ(d->range, g.GetAuthoredData({1, 0, 0})->range);
    EXPECT_FLOAT_EQ(d->damage, g.GetAuthoredData({1, 0, 0})->damage);

    // Each field in turn is set to 0, and the load must report a fault whose text names it, so
    // that a content author can find the entry.
    for (const char* field : {"ratioRangeAbility2", "ratioDamageAbility3"}) {
        SCOPED_TRACE(field);
        EntryOf("towers.json", "towerID", "golem")[field] = 0;
        std::vector<ContentFault> faults = Load();
        bool named = false;
        for (const ContentFault& f : faults)
            named = named || f.Text().find(field) != std::string::npos;
        EXPECT_TRUE(named);
        // Put back to a valid ratio so that the next round has a single bad field, and a fault
        // naming it can't be left over from this one.
        EntryOf("towers.json", "towerID", "golem")[field] = 1.2;
    }
}

// Each kind fills its ability texts with its own values; whole-number fields as whole numbers.
TEST_F(TowerDatabaseTest, AbilityTextsOfEveryKind) {
    // Writes a set of fields into one tower's entry, replacing values of the same name and leaving
    // the others alone. It edits the JSON only, so all calls have to come before LoadIfNeeded.
    auto set = [&](const char* tower, const Json& fields) {
        for (auto it = fields.begin(); it != fields.end(); ++it)
            EntryOf("towers.json", "towerID", tower)[it.key()] = it.value();
    };
    set("trooper", test::J(R"({"countSoldierAbility1": 1, "ratioHealthyAbility2": 1.2, "ratioRevivalAbility3": 0.7,
                               "countSoldierAbility4": 2})"));
    set("archer", test::J(R"({"percentageAbility1": 15, "percentageAbility2": 20, "ratioXSpeedAbility3": 1.25,
                              "percentageAbility4": 10})"));
    set("wizard", test::J(R"({"percentageAbility1": 15, "damageAbility1": 2000, "timeAbility1": 3,
                              "timeAbility2": 2, "timeAbility3": 4, "percentageAbility4": 10, "timeAbility4": 3.5})"));
    set("turret", test::J(R"({"percentageAbility1": 20, "ratioDamageAbility1": 1.5,
                              "ratioRangeExplosiveAbility2": 1.3, "percentageStunAbility3": 15,
                              "timeStunAbility3": 1.5})"));
    set("golem", test::J(R"({"ratioRangeAbility2": 1.15, "ratioDamageAbility3": 1.2})"));
    set("electric", test::J(R"({"percentageAbility1": 15, "timeElectricShockAbility1": 1.5,
                                "timeElectricShockAbility2": 2, "intensityElectricShockAbility3": 30,
                                "percentageRangeAbility4": 15})"));
    set("ice", test::J(R"({"percentageAbility1": 10, "percentageAbility2": 15, "percentageAbility3": 20,
                           "percentageAbility4": 25})"));
    set("alien", test::J(R"({"percentageAbility1": 15, "xDamageAbility1": 2, "percentageAbility2": 10,
                             "timeRopeAbility2": 2.5, "ratioHpAbility3": 0.25, "ratioDamageAbility4": 0.2})"));
    LoadIfNeeded();
    // Every ability text is replaced by a pattern with three placeholders. One without a value
    // stays visible, so the result shows how many values a tower passes as well as what they are.
    for (const auto& t : ResourcesData::GetTowerDatabases())
        for (int i = 1; i <= 4; ++i)
            shell.texts["ability_describe_" + std::to_string(i) + "_tower_" + std::string(EnumName(t->towerID))] =
                "{0}|{1}|{2}";
    // Ratios become percentages in different ways. A gain shows its excess over 1, so the
    // trooper's 1.2 reads 20, and a reduction shows the saving, so 0.7 reads 30. The turret's
    // damage ratio 1.5 shows in full as 150, while its explosive range 1.3 is printed as it
    // stands. The alien's 0.25 is a share and reads 25. Text with all three placeholders left, as
    // for the golem's first ability, takes no values.
    struct Case {
        TowerID tower;
        const char* texts[4];
    } cases[] = {
        {TowerID::trooper, {"1|{1}|{2}", "20|{1}|{2}", "30|{1}|{2}", "2|{1}|{2}"}},
        {TowerID::archer, {"15|{1}|{2}", "20|{1}|{2}", "25|{1}|{2}", "10|{1}|{2}"}},
        {TowerID::wizard, {"15|2000|3", "2|{1}|{2}", "4|{1}|{2}", "10|3.5|{2}"}},
        {TowerID::turret, {"20|150|{2}", "1.3|{1}|{2}", "15|1.5|{2}", "{0}|{1}|{2}"}},
        {TowerID::golem, {"{0}|{1}|{2}", "15|{1}|{2}", "20|{1}|{2}", "{0}|{1}|{2}"}},
        {TowerID::electric, {"15|1.5|{2}", "2|{1}|{2}", "30|{1}|{2}", "15|{1}|{2}"}},
        {TowerID::ice, {"10|{1}|{2}", "15|{1}|{2}", "20|{1}|{2}", "25|{1}|{2}"}},
        {TowerID::alien, {"15|200|{2}", "10|2.5|{2}", "25|{1}|{2}", "20|{1}|{2}"}},
    };
    for (const Case& c : cases) {
        const TowerDatabase* t = ResourcesData::GetTowerDatabase(c.tower);
        for (int i = 1; i <= 4; ++i) {
            std::optional<std::string> text = t->GetAbilityDescribe(i);
            // Fatal, since the next line dereferences the optional.
            ASSERT_TRUE(text.has_value());
            EXPECT_EQ(*text, c.texts[i - 1]) << EnumName(c.tower) << " ability " << i;
        }
        // Abilities are numbered 1 to 4; a number on either side gives no text at all, not an
        // empty one.
        EXPECT_FALSE(t->GetAbilityDescribe(0).has_value());
        EXPECT_FALSE(t->GetAbilityDescribe(5).has_value());
    }
}

TEST_F(TowerDatabaseTest, SoldiersChosenByLevelLikeTheStats) {
    // The cast is to a reference, so a record of another type would throw here instead of giving a
    // null to trip over later.
    const auto& trooper = dynamic_cast<const TrooperDatabase&>(Tower(TowerID::trooper));
    EXPECT_EQ(trooper.GetSoldierSource({2, 0, 0}), "Unit");
    // The two lookups report a missing level differently: the source is an empty string and the
    // data is a null pointer.
    EXPECT_EQ(trooper.GetSoldierSource({4, 2, 2}), "") << "branch 2 has one node";
    std::unique_ptr<AttackData> soldier = trooper.GetSoldierData({4, 1, 2});
    ASSERT_NE(soldier, nullptr);
    EXPECT_FLOAT_EQ(soldier->maxHp, 800);
    EXPECT_EQ(trooper.GetSoldierData({4, 3, 1}), nullptr);
}

} // namespace
} // namespace lw

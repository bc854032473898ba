/*
 * Checks how each hero's kit turns its authored record into grown stats and fills its skill texts.
 * GetData copies the record and raises the copy by hero level, skill levels and unlocked
 * intrinsics, so the definition keeps its authored numbers. The text functions put the kit's
 * values into localised strings from the fixture's shell. Some tests read a single hero from
 * inline JSON and others edit and load the whole pack, but skill levels come from GameDatas in
 * both cases.
 */
#include "data/HeroKit.h"

#include "ContentPackTest.h"
#include "data/AndorDatabase.h"
#include "data/ArineDatabase.h"
#include "data/BloonDatabase.h"
#include "data/DylanDatabase.h"
#include "data/GameDatas.h"
#include "data/WukongDatabase.h"

namespace lw {
namespace {

class HeroKitTest : public test::ContentPackTest {
public:
    // A hero definition read from JSON, not in any registry.
    std::unique_ptr<HeroDatabase> ReadHero(const char* text) {
        // The reader collects problems in this list, so it is created first and read after the
        // hero has been built.
        std::vector<ContentFault> faults;
        Json json = Json::parse(text);
        ContentReader r(json, "test", faults);
        std::unique_ptr<HeroDatabase> h = HeroDatabase::Read(r);
        // Each collected fault fails the test with its own text. The hero is returned all the same
        // and may be null, so callers check it before use.
        for (const ContentFault& f : faults)
            ADD_FAILURE() << f.Text();
        return h;
    }
};

TEST_F(HeroKitTest, DylanGrowsWithLevelAndSkills) {
    std::unique_ptr<HeroDatabase> dylan = ReadHero(R"({"heroID": "dylan", "hpForLevel": 50, "damageForLevel": 3,
        "damageMainSkillForLevel": 20, "data": {"kind": "DylanData", "maxHp": 1000, "damage": 100, "range": 1.5,
        "timeAttack": 1, "damageMainSkill": 500, "timeStunMainSkill": 2}})");
    ASSERT_NE(dylan, nullptr);
    // Passes the record and the level explicitly, so the hero's stored level plays no part. Level
    // 1 is the base of the growth and the skill levels are still 0, which is why the copy must
    // equal the authored values.
    std::unique_ptr<HeroData> level1 = dylan->GetData(dylan->data.get(), 1);
    const DylanData* authored = DataAs<DylanData>(dylan->data.get());
    const DylanData* copy = DataAs<DylanData>(level1.get());
    ASSERT_TRUE(authored && copy);
    EXPECT_FLOAT_EQ(copy->maxHp, authored->maxHp);
    EXPECT_FLOAT_EQ(copy->damage, authored->damage);
    EXPECT_FLOAT_EQ(copy->damageMainSkill, authored->damageMainSkill);
    // The JSON does not name this field, so the value comes from the record type.
    EXPECT_EQ(copy->countSpawnMaxIntrinsic3, 6) << "the record's defaults";
    EXPECT_NE(level1.get(), static_cast<const BaseData*>(authored));

    // Skill levels are stored by hero ID and skill name, so they also apply to a definition that
    // was read on its own and is in no registry.
    GameDatas::SetHeroSkillLevel(HeroID::dylan, "basic", 4);
    GameDatas::SetHeroSkillLevel(HeroID::dylan, "main", 2);
    std::unique_ptr<HeroData> level10 = dylan->GetData(dylan->data.get(), 10);
    const DylanData* grown = DataAs<DylanData>(level10.get());
    ASSERT_NE(grown, nullptr);
    // Nine levels after the first add 50 each to the health, four basic levels add 3 each to the
    // damage, and two main levels add 20 each to the main skill. Range has no growth in this kit
    // and stays at 1.5.
    EXPECT_FLOAT_EQ(grown->maxHp, 1000 + 450);
    EXPECT_FLOAT_EQ(grown->damage, 100 + 12);
    EXPECT_FLOAT_EQ(grown->damageMainSkill, 500 + 40);
    EXPECT_FLOAT_EQ(grown->range, 1.5f);
    EXPECT_FLOAT_EQ(authored->damage, 100) << "the authored record never changes";
}

TEST_F(HeroKitTest, KitsWithTheirOwnGrowth) {
    LoadSound();
    const HeroDatabase* bloon = ResourcesData::GetHeroDatabase(HeroID::bloon);
    ASSERT_NE(bloon, nullptr);
    GameDatas::UnlockHero(HeroID::bloon);
    EntryOf("heroes.json", "heroID", "bloon")["data"]["xRangeIntrinsic1"] = 0.2;
    LoadSound();
    // The definition is looked up again because the load above built new ones from the edited
    // JSON.
    bloon = ResourcesData::GetHeroDatabase(HeroID::bloon);
    // The range bonus depends on the intrinsic being unlocked, not on a level: the base range of 1
    // turns into 1.2 once it is.
    EXPECT_FLOAT_EQ(bloon->GetData()->range, 1) << "intrinsic 1 locked";
    bloon->UnlockIntrinsic(1);
    EXPECT_FLOAT_EQ(bloon->GetData()->range, 1.2f);

    const HeroDatabase* wukong = ResourcesData::GetHeroDatabase(HeroID::wukong);
    GameDatas::UnlockHero(HeroID::wukong);
    GameDatas::SetHeroSkillLevel(HeroID::wukong, "basic", 2);
    GameDatas::SetHeroSkillLevel(HeroID::wukong, "main", 3);
    std::unique_ptr<HeroData> w = wukong->GetData();
    // Points into the copy that w owns, so w has to stay alive as long as wd is read.
    const WukongData* wd = DataAs<WukongData>(w.get());
    ASSERT_NE(wd, nullptr);
    EXPECT_FLOAT_EQ(wd->damage, 100 + 3 * 2) << "the basic attack grows as in every kit";
    // The main skill level adds seconds here and not damage: 30 + 1 * 3 = 33.
    EXPECT_FLOAT_EQ(wd->timeEvolutionMainSkill, 30 + 1 * 3) << "its main skill grows in time";

    Json& arine = EntryOf("heroes.json", "heroID", "arine");
    // Arine's main skill grows in two values at once. Level 4 adds 0.5 * 4 = 2 seconds to the
    // authored 2, and 20 * 4 = 80 damage to an authored 0.
    arine["timeMainSkillForLevel"] = 0.5;
    arine["data"]["timeHypnosisMainSkill"] = 2;
    LoadSound();
    GameDatas::UnlockHero(HeroID::arine);
    GameDatas::SetHeroSkillLevel(HeroID::arine, "main", 4);
    std::unique_ptr<HeroData> a = ResourcesData::GetHeroDatabase(HeroID::arine)->GetData();
    const ArineData* ad = DataAs<ArineData>(a.get());
    ASSERT_NE(ad, nullptr);
    EXPECT_FLOAT_EQ(ad->timeHypnosisMainSkill, 2 + 0.5f * 4);
    EXPECT_FLOAT_EQ(ad->damageMainSkill, 0 + 20 * 4);
}

// A record of another kind than the kit's is logged and comes back as authored.
TEST_F(HeroKitTest, AWrongRecordKindGivesThePlainClone) {
    std::vector<ContentFault> faults;
    Json json = Json::parse(R"({"heroID": "dylan", "hpForLevel": 50, "damageForLevel": 3,
        "data": {"kind": "AndorData", "maxHp": 1000, "damage": 100, "timeAttack": 1}})");
    ContentReader r(json, "test", faults);
    std::unique_ptr<HeroDatabase> dylan = HeroDatabase::Read(r);
    ASSERT_NE(dylan, nullptr);
    test::LogSpy spy;
    // Level 10 would bring the health to 1450 if growth were applied. The kit cannot treat the
    // record as its own kind, so it returns the copy without any growth and logs one error.
    std::unique_ptr<HeroData> d = dylan->GetData(dylan->data.get(), 10);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Kind(), "AndorData");
    EXPECT_FLOAT_EQ(d->maxHp, 1000);
    EXPECT_EQ(spy.Count(LogLevel::Error), 1);
    EXPECT_EQ(dylan->mainSkillDescribe(), "hero_dylan_main_skill_describe") << "the unfilled text";

    // The new record is no hero record, so there is nothing to clone as HeroData and the caller
    // gets null. Code that calls GetData has to expect that.
    json["data"] = Json::parse(R"({"kind": "PetData", "timeAttack": 1})");
    ContentReader r2(json, "test", faults);
    dylan = HeroDatabase::Read(r2);
    EXPECT_EQ(dylan->GetData(dylan->data.get(), 1), nullptr) << "no hero record at all";
}

// Every kit fills its texts with its own values, in its order and colours.
TEST_F(HeroKitTest, SkillTextsOfEveryKit) {
    // The colours mark the sort of value: d is used for damage and t for times, while r appears in
    // a single expected text, dylan's second intrinsic.
    const std::string d = "<color=#FF6400FF>", t = "<color=#2680B2FF>", r = "<color=#FFEB04FF>", e = "</color>";
    Json& heroes = Content("heroes.json");
    // Writes into the pack's JSON, so these calls have to come before LoadSound to have any
    // effect.
    auto set = [&](const char* hero, const char* field, const Json& value) {
        EntryOf("heroes.json", "heroID", hero)["data"][field] = value;
    };
    set("andor", "damageMainSkill", 500);
    set("arine", "damageMainSkill", 400);
    set("arine", "timeHypnosisMainSkill", 3);
    set("bloon", "damageMainSkill", 200);
    set("bloon", "countSplitMainSkill", 3);
    set("bloon", "xRangeIntrinsic1", 0.2);
    set("bloon", "xRangeIntrinsic2", 0.5);
    set("cowboy", "damageMainSkill", 700);
    set("dylan", "damageMainSkill", 900);
    set("dylan", "timeStunMainSkill", 2.5);
    set("fariosArcher", "damageMainSkill", 600);
    set("kamui", "damageMainSkill", 800);
    set("spiderman", "damageMainSkill", 300);
    set("spiderman", "timeMainSkill", 4);
    set("stickmen", "damageMainSkill", 150);
    set("stickmen", "countAttackMainSkill", 4);
    (void)heroes;
    LoadSound();
    // Every text is its values joined by '|': each case shows which value fills which placeholder.
    const char* keys[] = {"main_skill_describe",        "main_skill_sort_describe",   "intrinsic_1_skill_describe",
                          "intrinsic_2_skill_describe", "intrinsic_3_skill_describe", "intrinsic_4_skill_describe"};
    // Four placeholders are more than any kit fills, so the ones left over stay visible and show
    // how many values were supplied. The sixth key gives index 4 a text of its own, which lets the
    // last check tell the unfilled text from a bare key.
    for (const auto& h : ResourcesData::GetHeroDatabases())
        for (const char* k : keys)
            shell.texts["hero_" + std::string(EnumName(h->heroID)) + "_" + k] = "{0}|{1}|{2}|{3}";
    // Holds the expected text for the main skill, its short form and the three intrinsics, in the
    // order they are checked.
    struct Case {
        HeroID hero;
        std::string main, sort, intrinsic1, intrinsic2, intrinsic3;
    };
    // Locked heroes read level 0: maxHp and the basic attack do not show here, skill levels are 0.
    const Case cases[] = {
        {HeroID::andor, d + "500" + e + "|{1}|{2}|{3}", d + "500" + e + "|{1}|{2}|{3}", "8|30|5|10", "10|{1}|{2}|{3}",
         "10|{1}|{2}|{3}"},
        {HeroID::arine, t + "3" + e + "|" + d + "400" + e + "|{2}|{3}", t + "3" + e + "|" + d + "400" + e + "|{2}|{3}",
         "10|{1}|{2}|{3}", "80|{1}|{2}|{3}", "30|{1}|{2}|{3}"},
        {HeroID::bloon, "3|" + d + "200" + e + "|{2}|{3}", d + "600" + e + "|{1}|{2}|{3}", "20|{1}|{2}|{3}",
         "50|{1}|{2}|{3}", "{0}|{1}|{2}|{3}"},
        {HeroID::cowboy, d + "700" + e + "|{1}|{2}|{3}", d + "700" + e + "|{1}|{2}|{3}", "{0}|{1}|{2}|{3}",
         "{0}|{1}|{2}|{3}", "{0}|{1}|{2}|{3}"},
        {HeroID::dylan, d + "900" + e + "|" + t + "2.5" + e + "|{2}|{3}",
         d + "900" + e + "|" + t + "2.5" + e + "|{2}|{3}", "10|hero_name_dylan|" + d + "300" + e + "|{3}",
         "10|hero_name_dylan|" + r + "200" + e + "|{3}", "10|hero_name_dylan|3|6"},
        {HeroID::fariosArcher, d + "600" + e + "|{1}|{2}|{3}", d + "600" + e + "|{1}|{2}|{3}", "10|5|{2}|{3}",
         "10|200|{2}|{3}", "10|5|1000|{3}"},
        {HeroID::kamui, d + "800" + e + "|{1}|{2}|{3}", d + "800" + e + "|{1}|{2}|{3}", "10|500|{2}|{3}",
         "10|1000|{2}|{3}", "10|{1}|{2}|{3}"},
        {HeroID::spiderman, d + "300" + e + "|" + t + "4" + e + "|{2}|{3}",
         d + "300" + e + "|" + t + "4" + e + "|{2}|{3}", "10|3|{2}|{3}", "10|5|{2}|{3}", "10|{1}|{2}|{3}"},
        {HeroID::stickmen, "4|" + d + "150" + e + "|{2}|{3}", d + "600" + e + "|{1}|{2}|{3}", "{0}|{1}|{2}|{3}",
         "10|500|{2}|{3}", "20|{1}|{2}|{3}"},
        {HeroID::wukong, d + "30" + e + "|{1}|{2}|{3}", d + "30" + e + "|{1}|{2}|{3}", "10|{1}|{2}|{3}",
         "10|{1}|{2}|{3}", "10|3|{2}|{3}"},
    };
    // Bloon and stickmen show count and damage in the main text but their product in the short
    // one, 3 * 200 = 600 and 4 * 150 = 600. Ratios appear as whole percents, so bloon's 0.2 reads
    // 20 and its 0.5 reads 50.
    for (const Case& c : cases) {
        const HeroDatabase* h = ResourcesData::GetHeroDatabase(c.hero);
        ASSERT_NE(h, nullptr);
        const char* name = EnumName(c.hero).data();
        EXPECT_EQ(h->mainSkillDescribe(), c.main) << name;
        EXPECT_EQ(h->mainSkillSortDescribe(), c.sort) << name;
        EXPECT_EQ(h->GetIntrinsicDescribe(1), c.intrinsic1) << name;
        EXPECT_EQ(h->GetIntrinsicDescribe(2), c.intrinsic2) << name;
        EXPECT_EQ(h->GetIntrinsicDescribe(3), c.intrinsic3) << name;
        EXPECT_EQ(h->GetIntrinsicDescribe(4), "{0}|{1}|{2}|{3}") << name << ": index 4 is the unfilled text";
    }
}

TEST_F(HeroKitTest, BasicAndNamedTexts) {
    LoadSound();
    const HeroDatabase* andor = ResourcesData::GetHeroDatabase(HeroID::andor);
    shell.texts["hero_basic_skill_describe"] = "Deals {0} damage";
    shell.texts["hero_name_andor"] = "Andor";
    // One basic level adds 3 to the base damage of 100, which gives the 103 in the text.
    andor->SetBasicLevel(1);
    EXPECT_EQ(andor->basicDescribe(), "Deals <color=#FF6400FF>103</color> damage");
    // No text is set for these names, so each call returns its key. The basic attack uses one key
    // for the hero kits in general, while the main skill and the intrinsics have the hero's name
    // in theirs.
    EXPECT_EQ(andor->basicName(), "hero_basic_skill_name");
    EXPECT_EQ(andor->mainSkillName(), "hero_andor_main_skill_name");
    EXPECT_EQ(andor->GetIntrinsicName(2), "hero_andor_intrinsic_2_skill_name");
    EXPECT_EQ(andor->heroName(), "Andor");
    // Skin 0 is shown under the hero's own name.
    EXPECT_EQ(andor->GetSkinName(0), "Andor");
}

// A localised text that names a value the kit does not fill keeps the
// placeholder visible, and says so in the log once per key.
TEST_F(HeroKitTest, AnUnfilledPlaceholderStaysVisibleAndIsLoggedOnce) {
    LoadSound();
    const HeroDatabase* cowboy = ResourcesData::GetHeroDatabase(HeroID::cowboy);
    shell.texts["hero_cowboy_main_skill_describe"] = "Shoots for {0}, stuns for {1}";
    // The spy is set up before the first call, because the error is logged the first time the key
    // is used and a later spy would miss it.
    test::LogSpy spy;
    std::string text = cowboy->mainSkillDescribe();
    EXPECT_EQ(text, "Shoots for <color=#FF6400FF>0</color>, stuns for {1}");
    // Two more calls with the same key, three in all, must not log again, since a text shown over
    // and over would flood the log.
    cowboy->mainSkillDescribe();
    cowboy->mainSkillDescribe();
    EXPECT_EQ(spy.Count(LogLevel::Error), 1);
}

} // namespace
} // namespace lw

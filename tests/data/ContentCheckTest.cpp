/*
 * Runs the content check over a small pack of JSON documents that the tests edit in memory, and
 * over the shipped pack. A test changes documents through Content, has them checked or loaded, and
 * searches the returned faults by file, field ending and message words. Edits stay in the
 * documents until BuildSoundPack restores them, so it has to run between two breakages. The last
 * tests go on to the registry, where a pack with a fault must leave lookups empty and a sound one
 * must fill them.
 */
#include "ContentPackTest.h"

#include "data/ContentLoader.h"

#include <functional>

namespace lw {
namespace {

// Adds nothing to its base but a name for this suite. The breakages in the fault table take this
// type by reference, so the editing functions they call have to be public in the base.
class ContentCheckTest : public test::ContentPackTest {};

// Whether one of the faults names this file and a field ending with `field`
// (and, when given, says `words`).
bool HasFault(const std::vector<ContentFault>& faults, const std::string& file, const std::string& field,
              const std::string& words = {}) {
    // One fault is enough, and its file, field and words must all match together; a match spread
    // over two faults does not count.
    for (const ContentFault& f : faults) {
        // The length test must come first. Looking for "[2].enemyID" (11 characters) in the field
        // "stage" (5) would otherwise wrap the unsigned 5 - 11 into a huge offset, and compare
        // would throw. An empty wanted field compares nothing at the very end, so it matches every
        // fault of the file.
        bool fieldMatches =
            f.field.size() >= field.size() && f.field.compare(f.field.size() - field.size(), field.size(), field) == 0;
        // The file has to match in full, unlike the field. Empty words are found at position 0 of
        // any message, so leaving them out puts no condition on the text.
        if (f.file == file && fieldMatches && f.message.find(words) != std::string::npos)
            return true;
    }
    return false;
}

// Joins the faults one to a line for assertion messages, giving an empty string for none.
// GoogleTest evaluates what is streamed into an assertion only when it fails, so passing checks
// never build this text.
std::string Dump(const std::vector<ContentFault>& faults) {
    std::string out;
    for (const ContentFault& f : faults)
        out += f.Text() + "\n";
    return out;
}

// The baseline for the table below: a fault already in the untouched fixture pack would show up
// beside the breakage in every row.
TEST_F(ContentCheckTest, TheFixturePackIsSound) {
    std::vector<ContentFault> faults = Check();
    EXPECT_TRUE(faults.empty()) << Dump(faults);
}

TEST_F(ContentCheckTest, TheShippedPackIsSound) {
    // Reads the shipped assets where they lie instead of the documents the fixture holds, so
    // nothing edited by a test can affect the result.
    std::vector<ContentFault> faults = ContentCheck::Run(Assets::BuiltInRoot(), ContentCheck::Scope::withoutTemplates);
    EXPECT_TRUE(faults.empty()) << Dump(faults);
}

// Each breakage of a sound pack is named by its file and field, and by no other fault.
TEST_F(ContentCheckTest, EachFaultNamesItsFileAndField) {
    // One row of the table. The name only labels failures, the function breaks a freshly built
    // pack, and the last three members are what HasFault looks for.
    struct Case {
        const char* what;
        std::function<void(ContentCheckTest&)> breakIt;
        std::string file;
        std::string field;
        std::string words;
    };
    // Indexes in the expected fields count from 0 and refer to the pack after the edit. A repeated
    // definition is blamed on the later copy: the enemy pushed behind the two existing ones is
    // reported at [2], and the hero copied from [3] at [10], behind ten heroes. Where an entry is
    // erased, the fault is often expected in another file, such as ResourcesData.json for a
    // missing VIP level, because the entry itself is no longer there to be named.
    const Case cases[] = {
        {"a repeated enemy",
         [](ContentCheckTest& t) { t.Content("enemies.json").push_back(t.Content("enemies.json")[0]); },
         "content/enemies.json", "[2].enemyID", "defined twice"},
        {"a repeated hero",
         [](ContentCheckTest& t) { t.Content("heroes.json").push_back(t.Content("heroes.json")[3]); },
         "content/heroes.json", "[10].heroID", "'dylan' is defined twice"},
        {"an unknown id", [](ContentCheckTest& t) { t.Content("pets.json")[1]["petID"] = "dragon"; },
         "content/pets.json", "[1].petID", "unknown value 'dragon'"},
        {"a wave group naming an enemy with no definition",
         [](ContentCheckTest& t) { t.Content("waves1.json")["waves"][1]["groups"][0]["enemyID"] = "enemy9"; },
         "content/waves1.json", "waves[1].groups[0].enemyID", "no definition"},
        {"a flyer on a stage without a sky road",
         [](ContentCheckTest& t) { t.Content("waves1.json")["waves"][0]["groups"][0]["enemyID"] = "enemy1"; },
         "content/waves1.json", "waves[0].groups[0].enemyID", "stage 1 has none"},
        {"a road with two waypoints",
         [](ContentCheckTest& t) {
             // This one edit causes two faults: the road itself is too short, and a wave group of
             // stage 2 may be sent along it. This row looks for the one in the map file.
             t.Content("maps/map2.json")["geometry"]["roads"][1]["points"] = test::J("[[0, 0], [1, 1]]");
         },
         "content/maps/map2.json", "geometry.roads[1].points", "at least 3 waypoints"},
        {"a wave group that may take a road with two waypoints",
         [](ContentCheckTest& t) {
             // The same edit as in the row before, now looking for the fault in the wave table.
             // The road is entry 1 of the map's list but road 0 among the air roads, because the
             // message counts roads within their kind.
             t.Content("maps/map2.json")["geometry"]["roads"][1]["points"] = test::J("[[0, 0], [1, 1]]");
         },
         "content/waves2.json", "waves[0].groups[1]", "may take the normal air road 0 ('Sky0') of stage 2"},
        {"a tower point off the battle field",
         [](ContentCheckTest& t) {
             // Only x leaves the field; y 0 is a height at which other points of this map stand,
             // so the row tests the sideways limit alone.
             t.Content("maps/map1.json")["geometry"]["towerPoints"][0]["position"] = test::J("[12.5, 0]");
         },
         "content/maps/map1.json", "geometry.towerPoints[0].position", "outside the battle field"},
        {"a road reaching past the camera's bounds",
         [](ContentCheckTest& t) {
             // The extents reach out from the center to each side, so 10 leaves out the start of
             // the road, while the height of 9 is kept generous. The fault falls on the road's
             // point and not on the bounds that were edited.
             t.Content("maps/map1.json")["geometry"]["cameraBounds"]["extents"] = test::J("[10, 9]");
         },
         "content/maps/map1.json", "geometry.roads[0].points[0]", "outside the camera's bounds"},
        {"a tower point outside the camera's bounds",
         [](ContentCheckTest& t) {
             // A center at y -1 with an extent of 3 puts the upper edge at y 2. The tower point at
             // y 3 is therefore outside, while the road at y 0 stays within, which keeps the
             // previous row's fault out of this one.
             Json& g = t.Content("maps/map1.json")["geometry"];
             g["cameraBounds"] = test::J(R"({"center": [0, -1], "extents": [12, 3]})");
         },
         "content/maps/map1.json", "geometry.towerPoints[0].position", "'TowerPoint (1)' at (0, 3) lies outside"},
        {"a tower point on a road",
         [](ContentCheckTest& t) {
             // The second tower point moves onto the ground road at y 0, and the message names the
             // road it stands on.
             t.Content("maps/map1.json")["geometry"]["towerPoints"][1]["position"] = test::J("[5, 0]");
         },
         "content/maps/map1.json", "geometry.towerPoints[1].position", "stands on road 'Road0'"},
        {"a tower point on a sky road",
         [](ContentCheckTest& t) {
             // Roads of flyers block tower points as well, so the rule must not be limited to
             // ground roads.
             t.Content("maps/map2.json")["geometry"]["towerPoints"][0]["position"] = test::J("[0, 4.5]");
         },
         "content/maps/map2.json", "geometry.towerPoints[0].position", "stands on road 'Sky0'"},
        {"two tower points sharing taps",
         [](ContentCheckTest& t) {
             // The first tower point stands at (0, 3), so the second ends up 1 unit beside it, too
             // close for taps to tell them apart. The later point of the pair carries the fault,
             // and the message names the earlier one.
             t.Content("maps/map1.json")["geometry"]["towerPoints"][1]["position"] = test::J("[1, 3]");
         },
         "content/maps/map1.json", "geometry.towerPoints[1].position", "from tower point 'TowerPoint (1)'"},
        {"a walkable outline of two points",
         [](ContentCheckTest& t) {
             // Two points make a line and enclose nothing, so an outline needs three before it can
             // be tested against any position.
             t.Content("maps/map1.json")["geometry"]["walkable"] = test::J(R"({"outline": [[0, 0], [1, 1]]})");
         },
         "content/maps/map1.json", "geometry.walkable.outline", "at least 3 points, not 2"},
        {"a walkable hole whose points lie on a line",
         [](ContentCheckTest& t) {
             // Three points satisfy the count, but all lie at y 5 and the area is zero. The row
             // shows that counting points is not enough.
             t.Content("maps/map1.json")["geometry"]["walkable"] = test::J(R"({"holes": [[[0, 5], [1, 5], [2, 5]]]})");
         },
         "content/maps/map1.json", "geometry.walkable.holes[0]", "encloses no ground"},
        {"a hero point in a hole of the walkable area",
         [](ContentCheckTest& t) {
             // The outline follows the corners of the whole field, so only the hole can exclude
             // anything. It spans x -1 to 1 and y -1 to 0.5, which takes in the hero point at (0,
             // 0).
             t.Content("maps/map1.json")["geometry"]["walkable"] =
                 test::J(R"({"outline": [[-12, -9], [12, -9], [12, 9], [-12, 9]],
                             "holes": [[[-1, -1], [1, -1], [1, 0.5], [-1, 0.5]]]})");
         },
         "content/maps/map1.json", "geometry.heroPoints[0]", "hero point 0 at (0, 0) lies off the walkable area"},
        {"a tower point's rally point in an obstacle",
         [](ContentCheckTest& t) {
             // The obstacle covers y 0.5 to 1.5, while the tower point itself stands at y 3,
             // outside it. What is caught is the rally point, so the expected field is the tower
             // point as a whole and not its position. The hero point at (0, 0) lies below the
             // obstacle and raises no fault.
             t.Content("maps/map1.json")["geometry"]["walkable"] =
                 test::J(R"({"obstacles": [[[-1, 0.5], [1, 0.5], [1, 1.5], [-1, 1.5]]]})");
         },
         "content/maps/map1.json", "geometry.towerPoints[0]", "rally point of tower point 'TowerPoint (1)'"},
        {"the walkable area's hero start off its outline",
         [](ContentCheckTest& t) {
             // The right edge is drawn in from 12 to 8, which leaves the hero start at x 9 one
             // unit outside.
             t.Content("maps/map1.json")["geometry"]["walkable"] =
                 test::J(R"({"outline": [[-12, -9], [8, -9], [8, 9], [-12, 9]]})");
         },
         "content/maps/map1.json", "geometry.heroStartPoint", "the hero start at (9, 0) lies off"},
        {"a coastline of one point",
         [](ContentCheckTest& t) { t.Content("maps/map1.json")["geometry"]["coastlines"] = test::J("[[[0, -2]]]"); },
         "content/maps/map1.json", "geometry.coastlines[0]", "at least 2 points, not 1"},
        {"a coastline repeating a point",
         [](ContentCheckTest& t) {
             // The line still runs from y -2 to y 2 across the road, so the repeated point is its
             // only fault. The second of the two equal points, index 2, is the one named.
             t.Content("maps/map1.json")["geometry"]["coastlines"] = test::J("[[[0, -2], [0, 2], [0, 2]]]");
         },
         "content/maps/map1.json", "geometry.coastlines[0][2]", "repeats the point before it"},
        {"a coastline off the battle field",
         [](ContentCheckTest& t) {
             // The line starts at y -2 and so still crosses the road at y 0; only its end at y 9.5
             // is past the field.
             t.Content("maps/map1.json")["geometry"]["coastlines"] = test::J("[[[0, -2], [0, 9.5]]]");
         },
         "content/maps/map1.json", "geometry.coastlines[0][1]", "outside the battle field"},
        {"a coastline no road crosses",
         [](ContentCheckTest& t) {
             // The first line crosses the road at y 0 and is sound. The second runs from y 5 up to
             // y 6 and meets no road, so the fault must carry index 1, which shows that each line
             // is judged by itself.
             t.Content("maps/map1.json")["geometry"]["coastlines"] = test::J("[[[0, -2], [0, 2]], [[0, 5], [2, 6]]]");
         },
         "content/maps/map1.json", "geometry.coastlines[1]", "coastline 1 crosses no road"},
        {"a placed enemy with no definition",
         [](ContentCheckTest& t) {
             // The position is an ordinary one, so the unknown enemy is the only thing wrong.
             t.Content("maps/map1.json")["geometry"]["placedEnemies"] =
                 test::J(R"([{"enemy": "enemy9", "position": [0, 5]}])");
         },
         "content/maps/map1.json", "geometry.placedEnemies[0].enemy", "enemy 'enemy9' has no definition"},
        {"a placed enemy off the walkable area",
         [](ContentCheckTest& t) {
             // The reversed case of the row above: the enemy is defined, but its position (0, 5)
             // lies inside the hole spanning x -2 to 2 and y 4 to 6.
             Json& g = t.Content("maps/map1.json")["geometry"];
             g["walkable"] = test::J(R"({"holes": [[[-2, 4], [2, 4], [2, 6], [-2, 6]]]})");
             g["placedEnemies"] = test::J(R"([{"enemy": "enemy0", "position": [0, 5]}])");
         },
         "content/maps/map1.json", "geometry.placedEnemies[0].position", "at (0, 5) lies off the walkable area"},
        {"a wave naming a road past the last",
         [](ContentCheckTest& t) { t.Content("waves1.json")["waves"][1]["groups"][0]["pathIndexNormal"] = 1; },
         "content/waves1.json", "waves[1].groups[0].pathIndexNormal", "names road 1 of the normal road roads"},
        {"a hard-level road past the last of the enemy's kind",
         [](ContentCheckTest& t) { t.Content("waves2.json")["waves"][0]["groups"][1]["pathIndexHard"] = 1; },
         "content/waves2.json", "waves[0].groups[1].pathIndexHard", "stage 2 has 1 (0 to 0)"},
        {"a spawn table list shorter than the map list",
         [](ContentCheckTest& t) { t.Content("ResourcesData.json")["dataSpawnEnemiesNormal"].erase(1); },
         "content/ResourcesData.json", "dataSpawnEnemiesNormal", "1 wave tables for 2 stages"},
        {"a missing VIP level", [](ContentCheckTest& t) { t.Content("vip.json").erase(1); },
         "content/ResourcesData.json", "vipDatabases", "VIP level 1 is missing"},
        {"a reload time of 0",
         [](ContentCheckTest& t) { t.Content("towers.json")[1]["dataBranch1"][1]["timeAttack"] = 0; },
         "content/towers.json", "[1].dataBranch1[1].timeAttack", "above 0"},
        {"an ice branch raising a snow unit every frame",
         [](ContentCheckTest& t) { t.Content("towers.json")[6]["dataBranch2"][0]["timeLoadSnowman"] = 0; },
         "content/towers.json", "[6].dataBranch2[0].timeLoadSnowman", "above 0"},
        {"a reload time left out",
         [](ContentCheckTest& t) { t.Content("enemies.json")[0]["data"].erase("timeAttack"); }, "content/enemies.json",
         "[0].data.timeAttack", "above 0"},
        {"a negative price", [](ContentCheckTest& t) { t.Content("heroes.json")[2]["priceUnlock"] = -1; },
         "content/heroes.json", "[2].priceUnlock", "from 0 to 16777216"},
        {"a price beyond what the store keeps exactly",
         [](ContentCheckTest& t) { t.Content("towers.json")[0]["dataNormals"][0]["price"] = 20000000; },
         "content/towers.json", "[0].dataNormals[0].price", "from 0 to 16777216"},
        {"a group of no enemies",
         [](ContentCheckTest& t) { t.Content("waves2.json")["waves"][0]["groups"][1]["count"] = 0; },
         "content/waves2.json", "waves[0].groups[1].count", "from 1 to 500"},
        {"a reward pack of no gifts",
         [](ContentCheckTest& t) { t.Content("vip.json")[1]["giftPacks"][0]["count"] = 0; }, "content/vip.json",
         "[1].giftPacks[0].count", "from 1"},
        {"a pet's share of its master's hurt written as hit points",
         [](ContentCheckTest& t) { t.Content("pets.json")[10]["data"]["hpIncreaseIntrinsic"] = 3000; },
         "content/pets.json", "[10].data.hpIncreaseIntrinsic", "from 0 to 4"},
        {"a template that does not exist", [](ContentCheckTest& t) { t.Content("pets.json")[4]["source"] = "Missing"; },
         "content/pets.json", "[4].source", "'Missing' does not exist"},
        {"a template named as a path",
         [](ContentCheckTest& t) { t.Content("enemies.json")[1]["source"] = "../settings/GameSettings"; },
         "content/enemies.json", "[1].source", "no plain name"},
        {"a tower point named as a path",
         [](ContentCheckTest& t) {
             // The slash turns the name into a path, although its last part is a name the map
             // already uses.
             t.Content("maps/map1.json")["geometry"]["towerPoints"][0]["name"] = "TowerPoints/TowerPoint (1)";
         },
         "content/maps/map1.json", "geometry.towerPoints[0].name", "no object name"},
        {"a stats record of another kit",
         [](ContentCheckTest& t) { t.Content("heroes.json")[3]["data"]["kind"] = "AndorData"; }, "content/heroes.json",
         "[3].data", "it must be a DylanData"},
        {"an alien soldier template without its own stats",
         [](ContentCheckTest& t) { t.Content("towers.json")[7]["soldierSourceBranch1"][1] = "Unit"; },
         "content/towers.json", "[7].soldierSourceBranch1[1]", "carries no AlienSoldier_Data with its own data"},
        {"a tower level record of the wrong kind",
         [](ContentCheckTest& t) { t.Content("towers.json")[6]["dataNormals"][2]["kind"] = "TowerData"; },
         "content/towers.json", "[6].dataNormals[2]", "it must be a TowerIceData"},
        {"a misspelt field", [](ContentCheckTest& t) { t.Content("items.json")[0]["maxUse"] = 3; },
         "content/items.json", "[0].maxUse", "no field"},
        {"a hero without its definition", [](ContentCheckTest& t) { t.Content("heroes.json").erase(9); },
         "content/ResourcesData.json", "heroDatabases", "'bloon' has no definition"},
        {"a pack naming an unknown gift",
         [](ContentCheckTest& t) {
             t.Content("rewards.json")[0]["giftForLevels"][1]["giftVictories"][0]["gift"] = "Gold";
         },
         "content/rewards.json", "[0].giftForLevels[1].giftVictories[0].gift", "unknown gift 'Gold'"},
        {"a reward table short of a difficulty",
         [](ContentCheckTest& t) { t.Content("rewards.json")[1]["giftForLevels"].erase(2); }, "content/rewards.json",
         "[1].giftForLevels", "3, not 2"},
        {"stages out of order", [](ContentCheckTest& t) { t.Content("maps/map2.json")["stage"] = 3; },
         "content/maps/map2.json", "stage", "stage 3 stands where stage 2 belongs"},
        {"a tower with two normal levels",
         [](ContentCheckTest& t) { t.Content("towers.json")[2]["dataNormals"].erase(2); }, "content/towers.json",
         "[2].dataNormals", "needs 3 entries"},
        {"a hero skin without its price",
         [](ContentCheckTest& t) {
             // Three lists grow together, so they still agree on the number of skins and only the
             // price list is left one short. The reference matters: edits to a copy would never
             // reach the pack.
             Json& andor = t.Content("heroes.json")[0];
             andor["sources"].push_back("Unit");
             andor["avatars"].push_back("a2");
             andor["largeImages"].push_back("l2");
         },
         "content/heroes.json", "[0].priceUnlockSkins", "one per skin"},
        {"a listed file that is missing",
         [](ContentCheckTest& t) { t.Content("ResourcesData.json")["petDatabases"].push_back("more-pets.json"); },
         "content/more-pets.json", "", "missing"},
        {"a listed file outside the content folder",
         [](ContentCheckTest& t) { t.Content("ResourcesData.json")["gifts"].push_back("../settings/x.json"); },
         "content/ResourcesData.json", "gifts[1]", "no file name of the content folder"},
        {"no offer board for the random hero",
         [](ContentCheckTest& t) { t.Content("sales.json")[0]["board"] = "BoardSaleOther"; },
         "content/ResourcesData.json", "boardSales", "BoardSaleHeroRandom has no definition"},
        {"a tournament kind without prizes", [](ContentCheckTest& t) { t.Content("prizes.json").erase(1); },
         "content/ResourcesData.json", "rewardTournaments", "legend tournament has no prize table"},
        {"an arena reward table short of a rank",
         [](ContentCheckTest& t) { t.Content("arena.json")["rewardRanks"].erase(9); }, "content/ResourcesData.json",
         "arenaRewards", "holds 9 ranks"},
        {"an arena reward with an unknown gift",
         [](ContentCheckTest& t) { t.Content("arena.json")["rewardRanks"][2]["top1"][0]["gift"] = "Ruby"; },
         "content/arena.json", "rewardRanks[2].top1[0].gift", "Ruby"},
    };
    // The checks in this loop are EXPECTs, so a failing row is reported and the remaining rows
    // still run.
    for (const Case& c : cases) {
        // Edits persist in the documents, so without this each row would also report the breakages
        // of all rows before it.
        BuildSoundPack();
        c.breakIt(*this);
        std::vector<ContentFault> faults = Check();
        EXPECT_TRUE(HasFault(faults, c.file, c.field, c.words)) << c.what << ":\n" << Dump(faults);
        // Two faults are allowed because one edit can break a rule in two files: a road cut to two
        // waypoints is reported in the map and again in the wave table that uses it.
        EXPECT_LE(faults.size(), 2u) << c.what << " reports only itself:\n" << Dump(faults);
    }
}

TEST_F(ContentCheckTest, BadJsonNamesTheFileAndThePlace) {
    // The pack is written first and the bad text put over one file afterwards. Text that does not
    // parse cannot be held as a JSON document, so it has to go straight to disk.
    WritePack();
    WriteRaw("content/items.json", "[\n  {\"itemID\": \"hellfire\",}\n]");
    std::vector<ContentFault> faults = ContentCheck::Run(root.string(), ContentCheck::Scope::registryOnly);
    ASSERT_TRUE(HasFault(faults, "content/items.json", "", "not valid JSON")) << Dump(faults);
    EXPECT_TRUE(HasFault(faults, "content/items.json", "", "line 2")) << Dump(faults);
}

TEST_F(ContentCheckTest, AMissingRootIsOneFault) {
    // Removes the file that lists all the others. Exactly one fault is expected, so the check must
    // not go on to report everything the list would have supplied.
    files.erase("content/ResourcesData.json");
    std::vector<ContentFault> faults = Check();
    // Has to be an ASSERT, since the next line indexes the first fault and must not run on an
    // empty list.
    ASSERT_EQ(faults.size(), 1u) << Dump(faults);
    EXPECT_EQ(faults[0].file, "content/ResourcesData.json");
}

TEST_F(ContentCheckTest, ContentFileNames) {
    // Subfolders are allowed. Each rejected name below breaks one rule: a step up, an absolute
    // path, a step up in the middle, another extension, no name before the extension, an empty
    // folder name, a space, and a backslash.
    EXPECT_TRUE(ContentLoader::IsContentFileName("heroes.json"));
    EXPECT_TRUE(ContentLoader::IsContentFileName("stages/world-1/map_1.json"));
    for (const char* bad : {"../heroes.json", "/etc/heroes.json", "stages/../../x.json", "heroes.txt", ".json",
                            "a//b.json", "a b.json", "stages\\map.json"})
        EXPECT_FALSE(ContentLoader::IsContentFileName(bad)) << bad;
}

// The game installs only a sound pack; an unsound one leaves every lookup empty.
TEST_F(ContentCheckTest, TheGameLoadsOnlyASoundPack) {
    // The fault sits in an enemy, yet the lookup below asks for a hero. One bad record has to keep
    // out the whole pack, not just the table it belongs to.
    Content("enemies.json")[0]["data"]["timeAttack"] = -1;
    std::vector<ContentFault> faults = Load();
    EXPECT_EQ(faults.size(), 1u) << Dump(faults);
    EXPECT_EQ(ResourcesData::GetHeroDatabase(HeroID::andor), nullptr);

    // Puts back the reload time changed above; the same pack would be refused again otherwise.
    BuildSoundPack();
    LoadSound();
    EXPECT_NE(ResourcesData::GetHeroDatabase(HeroID::andor), nullptr);
    EXPECT_EQ(ResourcesData::GetCountStage(), 2);
    EXPECT_EQ(ResourcesData::GetCountStageTournament(), 1);
    // The three entries are VIP levels 0 to 2, which is why erasing entry 1 in the fault table is
    // reported as level 1 missing.
    EXPECT_EQ(ResourcesData::GetCountVIPDatabases(), 3);
}

// Without a held registry the first lookup loads the pack under the assets root.
TEST_F(ContentCheckTest, TheFirstLookupLoadsThePack) {
    // The pack has to be on disk and the root set before the lookup, because the lookup itself
    // does the loading. Unload drops a registry held from earlier, which would otherwise answer in
    // place of the new pack.
    WritePack();
    Assets::SetRoot(root.string());
    ResourcesData::Unload();
    const TowerDatabase* ice = ResourcesData::GetTowerDatabase(TowerID::ice);
    ASSERT_NE(ice, nullptr);
    // The price comes from the ice tower of the pack just written, so the test also proves that
    // real data was read and not merely that some object exists.
    EXPECT_EQ(ice->price(), 70);
}

} // namespace
} // namespace lw

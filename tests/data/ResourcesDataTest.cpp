/*
 * Checks the registry of loaded game content: lookups by identifier and by position, wave tables,
 * record copies, map texts and geometry, and sprites. Most tests change the pack's JSON in memory
 * and then load it, so edits must come before the load. A few install a registry directly, or load
 * without checking for faults, to reach states a sound pack would not have. Lookups hand out
 * pointers into the installed registry, so a change made through one is seen by later lookups.
 * Identifiers with no match give null, while a position out of range also logs an error.
 */
#include "data/ResourcesData.h"

#include "ContentPackTest.h"
#include "data/DylanDatabase.h"
#include "data/EnemyData.h"
#include "data/GameDatas.h"
#include "data/MapGeometry.h"
#include "data/TowerData.h"

namespace lw {
namespace {

class ResourcesDataTest : public test::ContentPackTest {};

TEST_F(ResourcesDataTest, LookupsByIdentifierTakeTheFirstMatch) {
    auto registry = std::make_unique<ResourcesData>();
    // Two entries share one identifier and differ only in order, which tells which of them the
    // lookup returned.
    for (int i = 0; i < 2; ++i) {
        std::unique_ptr<HeroDatabase> dylan = HeroDatabase::Make(HeroID::dylan);
        dylan->order = i;
        registry->heroDatabases.push_back(std::move(dylan));
    }
    // Taken before the move, since Install receives ownership and leaves the local pointer empty.
    ResourcesData* raw = registry.get();
    ResourcesData::Install(std::move(registry));
    ASSERT_EQ(ResourcesData::Instance(), raw);
    EXPECT_EQ(ResourcesData::GetHeroDatabase(HeroID::dylan)->order, 0);
    EXPECT_EQ(ResourcesData::GetHeroDatabase(HeroID::kamui), nullptr);
    EXPECT_EQ(ResourcesData::GetHeroDatabase(HeroID::none), nullptr);
    EXPECT_EQ(ResourcesData::GetPetDatabase(PetID::none), nullptr);
    EXPECT_EQ(ResourcesData::GetTowerDatabase(TowerID::none), nullptr);
}

TEST_F(ResourcesDataTest, LookupsOfTheFixturePack) {
    LoadSound();
    EXPECT_EQ(ResourcesData::GetHeroDatabases().size(), 10u);
    EXPECT_EQ(ResourcesData::GetHeroDatabases()[3]->heroID, HeroID::dylan) << "content order";
    EXPECT_EQ(ResourcesData::GetPetDatabases().size(), 11u);
    EXPECT_EQ(ResourcesData::GetTowerDatabases().size(), 8u);
    EXPECT_EQ(ResourcesData::GetItemDatabases().size(), 7u);
    EXPECT_EQ(ResourcesData::GetEquipmentDatabases().size(), 10u);
    EXPECT_EQ(ResourcesData::GetEnemyDatabases().size(), 2u);
    EXPECT_EQ(ResourcesData::GetEnemyDatabase(EnemyID::enemy1)->movementType, MovementType::air);
    EXPECT_EQ(ResourcesData::GetEnemyDatabase(EnemyID::enemy5), nullptr);
    EXPECT_EQ(ResourcesData::GetMapDatabases(2)->stage, 2);
    // The fixture pack has two stages, so 3 is the first stage without a map.
    EXPECT_EQ(ResourcesData::GetMapDatabases(3), nullptr);
    EXPECT_EQ(ResourcesData::GetMapTournamentDatabase(1)->stage, 1);
    EXPECT_EQ(ResourcesData::GetItemDatabase(ItemID::magicHand)->maxUsed, 2);
    EXPECT_FLOAT_EQ(ResourcesData::GetItemDatabase(ItemID::magicHand)->timeLoad, 20);
    EXPECT_NE(ResourcesData::GetEquipmentDatabase(EquipmentID::stun), nullptr);
    EXPECT_EQ(ResourcesData::GetBoardSaleTimeLife("BoardSaleHeroRandom"), 24.0f);
    EXPECT_EQ(ResourcesData::GetBoardSaleTimeLife("BoardSaleOther"), std::nullopt);
    EXPECT_EQ(GameDatas::maxVIPLevel(), 2) << "the VIP levels of the pack";
}

TEST_F(ResourcesDataTest, VipLevelsClampAboveAndFindNothingBelow) {
    Json vip = Json::array();
    // Listed from 10 down to 0 so that level and index disagree: index 4 holds level 6, and a
    // lookup by position would fail the check for level 4.
    for (int level = 10; level >= 0; --level)
        vip.push_back({{"level", level}, {"preview", "Unit"}});
    Content("vip.json") = vip;
    LoadSound();
    EXPECT_EQ(ResourcesData::GetVIPDatabase(99)->level, 10);
    EXPECT_EQ(ResourcesData::GetVIPDatabase(4)->level, 4) << "found by level, at any position";
    EXPECT_EQ(ResourcesData::GetVIPDatabase(0)->level, 0);
    // Clamping works only upward: 99 gives the top level, but a level below 0 is not raised to 0.
    EXPECT_EQ(ResourcesData::GetVIPDatabase(-1), nullptr);
}

TEST_F(ResourcesDataTest, PositionalLookupsCheckTheirBounds) {
    // The unusual count of 77 marks this one gift, proving that stage 1 reads the first entry of
    // the list: positions passed in start at 1.
    Content("rewards.json")[0]["giftForLevels"][0]["giftVictories"][0]["count"] = 77;
    LoadSound();
    EXPECT_EQ(ResourcesData::GetRewardsVictory(1)->GetGifts(GameLevel::normal, 3, false)[0]->count, 77);
    // Each of the next four calls is out of range and must log exactly once. With two normal
    // tables, 0 and 3 lie just outside both ends.
    test::LogSpy spy;
    EXPECT_EQ(ResourcesData::GetDataSpawnEnemyNormal(0), nullptr);
    EXPECT_EQ(ResourcesData::GetDataSpawnEnemyNormal(3), nullptr);
    EXPECT_EQ(ResourcesData::GetDataSpawnEnemyTournament(2), nullptr);
    EXPECT_EQ(ResourcesData::GetRewardsVictory(-4), nullptr);
    EXPECT_EQ(spy.Count(LogLevel::Error), 4) << "a caller error, never a silent default";
    ASSERT_NE(ResourcesData::GetDataSpawnEnemyNormal(2), nullptr);
    EXPECT_EQ(ResourcesData::GetDataSpawnEnemyNormal(2)->waves[0].groups[1].enemyID, EnemyID::enemy1);
}

// The spawner's road choice stays in the loaded table for the rest of the run.
TEST_F(ResourcesDataTest, WaveTablesReadAsAuthored) {
    LoadSound();
    DataSpawnEnemy* table = ResourcesData::GetDataSpawnEnemyNormal(1);
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->waves.size(), 2u);
    const DataSpawnEnemy::Wave::Group& g = table->waves[0].groups[0];
    EXPECT_EQ(g.enemyID, EnemyID::enemy0);
    EXPECT_EQ(g.count, 3);
    EXPECT_FLOAT_EQ(g.timeSpawn, 1);
    EXPECT_FLOAT_EQ(g.timeSpawnGroup, 2);
    EXPECT_EQ(g.pathIndexNormal, -1);
    EXPECT_EQ(g.pathIndexHard, -1);
    EXPECT_EQ(table->waves[1].groups[0].pathIndexNormal, 0);
    EXPECT_EQ(table->maxEnemiesInWave, 50) << "the generator's defaults";
    EXPECT_EQ(table->timeGroup, (Vector2{2, 4}));
    // The lookup returns the registry's own table and not a copy, so this write must show when the
    // table is fetched again.
    table->waves[0].groups[0].pathIndexNormal = 1;
    EXPECT_EQ(ResourcesData::GetDataSpawnEnemyNormal(1)->waves[0].groups[0].pathIndexNormal, 1);
}

TEST_F(ResourcesDataTest, ACloneIsAnIndependentCopyOfTheSameKind) {
    DylanData authored;
    authored.maxHp = 10;
    authored.damageMainSkill = 7;
    authored.countSpawnIntrinsic3 = 4;
    // Clone returns the base type, so the result is cast back to reach the hero's own fields. The
    // cast pointer does not own the record; copy must outlive it.
    std::unique_ptr<BaseData> copy = authored.Clone();
    DylanData* d = DataAs<DylanData>(copy.get());
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(copy->Kind(), "DylanData");
    EXPECT_FLOAT_EQ(d->damageMainSkill, 7);
    EXPECT_EQ(d->countSpawnIntrinsic3, 4);
    // Changes one field from the shared part of the record and one from the hero's own part, to
    // show that neither reaches the original.
    d->maxHp = 99;
    d->damageMainSkill = 1;
    EXPECT_FLOAT_EQ(authored.maxHp, 10);
    EXPECT_FLOAT_EQ(authored.damageMainSkill, 7);

    TowerIceData ice;
    ice.price = 70;
    ice.damageSnowball = 5;
    // Asking for the parent type still copies the whole ice record, so its snowball damage
    // survives. Asking for an unrelated type gives null.
    std::unique_ptr<TowerData> iceCopy = CloneAs<TowerData>(&ice);
    ASSERT_NE(iceCopy, nullptr);
    EXPECT_EQ(iceCopy->price, 70);
    EXPECT_FLOAT_EQ(DataAs<TowerIceData>(iceCopy.get())->damageSnowball, 5);
    EXPECT_EQ(CloneAs<EnemyData>(&ice), nullptr) << "a checked downcast";
}

TEST_F(ResourcesDataTest, EnemyAuthoringHelpers) {
    struct Case {
        float maxHp;
        // The expected prices fit 25 plus 1 for each 5000 hp above 175000: 180000 gives 26, and
        // 600000 gives 25 + 85 = 110. They stay at 25 below that range and stop at 190, where
        // 2000000 would otherwise give 390.
        int price;
    } cases[] = {{100, 25}, {175000, 25}, {180000, 26}, {600000, 110}, {2000000, 190}, {5000000, 190}};
    for (const Case& c : cases) {
        EnemyData e;
        e.maxHp = c.maxHp;
        e.CaculatePrice();
        EXPECT_EQ(e.price, c.price) << c.maxHp;
    }
    EnemyData e;
    // A range under 0.8 is raised to 0.8; a larger one is left alone.
    e.range = 0.5f;
    e.FixRange();
    EXPECT_FLOAT_EQ(e.range, 0.8f);
    e.range = 2;
    e.FixRange();
    EXPECT_FLOAT_EQ(e.range, 2);
}

TEST_F(ResourcesDataTest, AnEnemyRecordOfAnotherKindIsCaught) {
    // Only the second enemy is altered; price, a field of the enemy record, goes along with the
    // old kind. The first enemy stays intact to show that one wrong record does not affect
    // another.
    Content("enemies.json")[1]["data"]["kind"] = "AttackData";
    Content("enemies.json")[1]["data"].erase("price");
    WritePack();
    Assets::SetRoot(root.string());
    ResourcesData::Install(ContentLoader::Load().resources);
    test::LogSpy spy;
    // The database entry itself is still found; it is the checked cast of its record that gives
    // null and logs.
    EXPECT_EQ(ResourcesData::GetEnemyDatabase(EnemyID::enemy1)->enemyData(), nullptr);
    EXPECT_EQ(spy.Count(LogLevel::Error), 1);
    EXPECT_EQ(ResourcesData::GetEnemyDatabase(EnemyID::enemy0)->enemyData()->price, 25);
}

TEST_F(ResourcesDataTest, MapTextsAndMissions) {
    // A copy and not a reference, so map2 keeps its own stage. The new file is reached only
    // because the manifest's map list is replaced to name it.
    Json map = Content("maps/map2.json");
    map["stage"] = 12;
    Content("ResourcesData.json")["mapDatabases"] = test::J(R"(["maps/map12.json"])");
    files["content/maps/map12.json"] = map;
    WritePack();
    Assets::SetRoot(root.string());
    ResourcesData::Install(ContentLoader::Load().resources);
    // Only the map name and the second mission get a text. The description and the third mission
    // have none, so their keys are expected back.
    shell.texts["name_map12"] = "Frozen Pass";
    shell.texts["stage_mission_2"] = "Lose no lives";
    const MapDatabase* m = ResourcesData::GetMapDatabases(12);
    ASSERT_NE(m, nullptr);
    // The name is put together from the stage number and the looked-up text.
    EXPECT_EQ(m->mapName(), "12. Frozen Pass");
    EXPECT_EQ(m->describe(), "describe_map12");
    std::vector<std::pair<std::string, bool>> missions = m->GetMissionDatas();
    ASSERT_EQ(missions.size(), 3u);
    EXPECT_EQ(missions[1], std::make_pair(std::string("Lose no lives"), true));
    EXPECT_EQ(missions[2].first, "stage_mission_3");
    EXPECT_EQ(ResourcesData::GetItemDatabase(ItemID::stuny)->describe(), "describe_item_stuny");
}

TEST_F(ResourcesDataTest, MapGeometry) {
    Json& geometry = Content("maps/map2.json")["geometry"];
    geometry["roads"][0]["countLand"] = 4;
    // This road names neither a way nor a movement type, yet it is found below among the normal
    // ground roads, so those are what a road gets by default.
    geometry["roads"].push_back(test::J(R"({"name": "Road1", "countLand": 5, "radius": 1.5,
                                            "points": [[-11, -3], [0, -4], [11, -3]]})"));
    LoadSound();
    const MapGeometry& g = ResourcesData::GetMapDatabases(2)->geometry;
    // Both the way and the movement type must match: the same map gives two ground roads, one air
    // road and none for the special way.
    std::vector<const RoadDefinition*> ground = g.GetRoads(WayType::normal, MovementType::road);
    ASSERT_EQ(ground.size(), 2u);
    EXPECT_EQ(ground[1]->name, "Road1") << "roads of a kind in the order listed";
    EXPECT_EQ(MapGeometry::LaneCount(*ground[0]), 3) << "4 lanes asked for give 3";
    EXPECT_EQ(MapGeometry::LaneCount(*ground[1]), 5);
    EXPECT_FLOAT_EQ(ground[1]->radius, 1.5f);
    ASSERT_EQ(g.GetRoads(WayType::normal, MovementType::air).size(), 1u);
    EXPECT_TRUE(g.GetRoads(WayType::special, MovementType::road).empty());
    EXPECT_EQ(g.towerPoints[1].name, "TowerPoint (2)");
    EXPECT_EQ(g.towerPoints[1].position, (Vector2{3, -2}));
    EXPECT_EQ(g.heroStartPoint, (Vector2{9, 0}));
    EXPECT_EQ(g.boundsExtents, (Vector2{12, 9}));
}

TEST_F(ResourcesDataTest, MapGeometryFaults) {
    Json& geometry = Content("maps/map1.json")["geometry"];
    // Three separate mistakes in one map: a tower point name used twice, a start point at y = 9.5
    // and camera extents of 13 by 9.
    geometry["towerPoints"][1]["name"] = "TowerPoint (1)";
    geometry["heroStartPoint"] = test::J("[0, 9.5]");
    geometry["cameraBounds"]["extents"] = test::J("[13, 9]");
    std::vector<ContentFault> faults = Check();
    std::vector<std::string> fields;
    for (const ContentFault& f : faults)
        fields.push_back(f.file + " " + f.field);
    // Comparing the whole list pins the order of the faults and shows that the check goes on after
    // the first one and reports nothing else.
    EXPECT_EQ(fields, (std::vector<std::string>{"content/maps/map1.json geometry.towerPoints[1].name",
                                                "content/maps/map1.json geometry.heroStartPoint",
                                                "content/maps/map1.json geometry.cameraBounds"}));
}

TEST_F(ResourcesDataTest, SpritesByTag) {
    SpriteLibraryAsset sprites;
    sprites.sprites = {"s0", "s1", "s2"};
    // Tags and sprites are matched by index, so "b" at 1 gives "s1". With five tags and three
    // sprites, "e" at 4 points past the sprites and must give nothing.
    sprites.tags = {"a", "b", "c", "d", "e"};
    EXPECT_EQ(sprites.GetSprite("b"), "s1");
    EXPECT_EQ(sprites.GetSprite("e"), std::nullopt) << "the tag is there, its sprite is not";
    EXPECT_EQ(sprites.GetSprite("z"), std::nullopt);
    LoadSound();
    ASSERT_NE(ResourcesData::GetSpriteAssets(), nullptr);
    EXPECT_EQ(ResourcesData::GetSpriteAssets()->GetSprite("B"), "flag_b");
}

// The loaders the settings and stored data rely on keep their counts when
// no pack is loaded (tests of other parts set them by hand).
TEST_F(ResourcesDataTest, CountsFollowThePackOrTheirSetters) {
    // These are the counts in force before a pack is loaded; loading replaces the stage count with
    // the pack's own 2.
    EXPECT_EQ(ResourcesData::GetCountStage(), 60);
    EXPECT_EQ(ResourcesData::GetCountVIPDatabases(), 11);
    LoadSound();
    EXPECT_EQ(ResourcesData::GetCountStage(), 2);
    GameSettings s;
    // With the map opened, the current stage is the number of stages in the pack, so the result
    // depends on the load above.
    s.openMap = true;
    GameSettings::SetInstance(s);
    EXPECT_EQ(GameDatas::StageCurrent(), 2) << "every stage of the pack open";
}

} // namespace
} // namespace lw
